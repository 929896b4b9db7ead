// Copying one file whole, from a file already open.
#pragma once

#include <string>

namespace platform::posix {

// CopyFile from the open descriptor |from|, which it closes.
bool CopyOpenedFile(int from, const std::string& target, bool fail_if_exists);

}  // namespace platform::posix

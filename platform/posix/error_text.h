// The host's text for a failed call, as the error texts of the file operations give it.
#pragma once

#include <string>

namespace platform::posix {

// An errno value of this program's own: a file that the read-only rule keeps.
inline constexpr int kReadOnlyError = 0x7e00;

// The system's text for an errno value.
std::string ErrnoText(int error);

// "<file>: <system's text>".
std::string FileErrorText(const std::string& file, int error);

}  // namespace platform::posix

// Temporary files beside a file about to be written, so that the finished file can be
// renamed into place and its name never holds a partial text.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform::posix {

// Creates a fresh, empty temporary file in the folder of host path |target|, hidden by its
// dot, with permission bits |mode| less the process's mask; returns its descriptor
// (negative on failure, errno set) and its host path in |name|.
int CreateTemporaryBeside(const std::string& target, std::string* name, mode_t mode = 0666);

// Renames host path |from| to |to| unless |to| exists; errno EEXIST when it does.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace platform::posix

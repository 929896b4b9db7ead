// Directory entries from the host's status of a name: the Windows attributes and times a
// listing or a query reports, and the order NTFS would list them in.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/file_system.h"

namespace platform::posix {

// Fills |entry| from the name's own status |own| and, for a link, its target's.
void FillEntry(std::string name, const struct stat& own, const struct stat* target,
               DirEntry* entry);

// The status of |name| in folder |dir_fd| and, when it is a symbolic link that leads
// somewhere, of its target.
bool StatEntry(int dir_fd, const char* name, struct stat* own, struct stat* target,
               bool* has_target);

// NTFS lists names in upper-case order; the same order keeps walks reproducible on every
// host file system.
bool ListedBefore(const DirEntry& a, const DirEntry& b);

}  // namespace platform::posix

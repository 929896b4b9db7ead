// File-system time stamps (100-ns ticks since 1601, UTC) and the host's timespec.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include "platform/file_system.h"

namespace platform::posix {

FileTime FileTimeFromTimespec(const timespec& time);
timespec TimespecFromFileTime(FileTime time);

FileTime CreationTime(const struct stat& st);
FileTime LastWriteTime(const struct stat& st);
FileTime LastAccessTime(const struct stat& st);
timespec LastWriteTimespec(const struct stat& st);

}  // namespace platform::posix

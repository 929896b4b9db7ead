// Small helpers on host file descriptors and status shared by the file and console code.
#pragma once

#include <sys/stat.h>

#include <cstddef>

namespace platform::posix {

// Writes every byte, retrying partial writes and interrupted calls. False on an error.
bool WriteAll(int fd, const char* data, size_t size);

// Windows shows a file without any write permission bit as read-only. access() cannot
// tell when running as root, so the bits decide.
inline bool IsReadOnly(const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace platform::posix

#include "platform/posix/dir_entries.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/ansi_text.h"
#include "platform/posix/file_times.h"
#include "platform/posix/host_io.h"

namespace platform::posix {

void FillEntry(std::string name, const struct stat& own, const struct stat* target,
               DirEntry* entry) {
  const struct stat& info = target != nullptr ? *target : own;
  uint32_t attributes = 0;
  if (S_ISLNK(own.st_mode)) {
    attributes |= kAttrReparsePoint;  // and a folder too when it leads to one
    if (target != nullptr && S_ISDIR(target->st_mode)) attributes |= kAttrDirectory;
  } else if (S_ISDIR(own.st_mode)) {
    attributes |= kAttrDirectory;
  } else if (IsReadOnly(own)) {
    attributes |= kAttrReadOnly;
  }
  if (!name.empty() && name[0] == '.') attributes |= kAttrHidden;
  entry->name = std::move(name);
  entry->attributes = attributes;
  entry->size = S_ISDIR(info.st_mode) ? 0 : static_cast<int64_t>(info.st_size);
  entry->creation = CreationTime(info);
  entry->last_write = LastWriteTime(info);
  entry->last_access = LastAccessTime(info);
}

bool StatEntry(int dir_fd, const char* name, struct stat* own, struct stat* target,
               bool* has_target) {
  if (fstatat(dir_fd, name, own, AT_SYMLINK_NOFOLLOW) != 0) return false;
  *has_target = S_ISLNK(own->st_mode) && fstatat(dir_fd, name, target, 0) == 0;
  return true;
}

bool ListedBefore(const DirEntry& a, const DirEntry& b) {
  const size_t n = std::min(a.name.size(), b.name.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(AnsiUpperChar(a.name[i]));
    const unsigned char y = static_cast<unsigned char>(AnsiUpperChar(b.name[i]));
    if (x != y) return x < y;
  }
  return a.name.size() < b.name.size();
}

}  // namespace platform::posix

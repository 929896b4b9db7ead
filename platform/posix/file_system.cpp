// Queries, listings and whole-file operations on names: existence, attributes, copy,
// delete, folders, time stamps.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "frame/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/error_text.h"
#include "platform/posix/file_times.h"
#include "platform/posix/host_io.h"
#include "platform/posix/wildcard.h"
#include "platform/posix/wine_paths.h"
#include "platform/system.h"

namespace platform {

namespace {

using posix::IsReadOnly;

// Fills |entry| from the name's own status |own| and, for a link, its target's.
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
  entry->creation = posix::CreationTime(info);
  entry->last_write = posix::LastWriteTime(info);
  entry->last_access = posix::LastAccessTime(info);
}

// The status of a name and, when it is a symbolic link that leads somewhere, of its target.
bool StatEntry(int dir_fd, const char* name, struct stat* own, struct stat* target,
               bool* has_target) {
  if (fstatat(dir_fd, name, own, AT_SYMLINK_NOFOLLOW) != 0) return false;
  *has_target = S_ISLNK(own->st_mode) && fstatat(dir_fd, name, target, 0) == 0;
  return true;
}

// NTFS lists names in upper-case order; the same order here keeps walks reproducible on
// every host file system.
bool ListedBefore(const DirEntry& a, const DirEntry& b) {
  const size_t n = std::min(a.name.size(), b.name.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(AnsiUpperChar(a.name[i]));
    const unsigned char y = static_cast<unsigned char>(AnsiUpperChar(b.name[i]));
    if (x != y) return x < y;
  }
  return a.name.size() < b.name.size();
}

// Copies the bytes of |from| into |to|, both open.
bool CopyBytes(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    if (!posix::WriteAll(to, buffer, static_cast<size_t>(got))) return false;
  }
}

}  // namespace

bool FileExists(const std::string& path) {
  // An empty name is no file, as on Windows (it would resolve to the current folder).
  if (path.empty()) return false;
  posix::HostName host(path);
  struct stat st;
  return host.ok() && host.Run([&](const char* name) { return stat(name, &st); }) == 0 &&
         !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  if (path.empty()) return false;
  posix::HostName host(path);
  struct stat st;
  return host.ok() && host.Run([&](const char* name) { return stat(name, &st); }) == 0 &&
         S_ISDIR(st.st_mode);
}

PathKind QueryPath(const std::string& path, std::string* error) {
  if (path.empty()) return PathKind::kNone;
  posix::HostName host(path);
  if (!host.ok()) return PathKind::kNone;
  struct stat st;
  if (host.Run([&](const char* name) { return stat(name, &st); }) == 0)
    return S_ISDIR(st.st_mode) ? PathKind::kDirectory : PathKind::kFile;
  if (errno == ENOENT || errno == ENOTDIR) return PathKind::kNone;
  *error = posix::FileErrorText(path, errno);
  return PathKind::kUnknown;
}

bool FindFiles(const std::string& pattern, std::vector<DirEntry>* entries) {
  entries->clear();
  const std::string full = FullPathName(pattern);
  const size_t split = full.find_last_of('\\');
  const std::string mask = full.substr(split + 1);
  posix::HostName host(full.substr(0, split + 1));
  if (!host.ok()) return false;
  DIR* dir = opendir(host.c_str());
  if (dir == nullptr && host.Retry(errno)) dir = opendir(host.c_str());
  if (dir == nullptr) return false;
  const int dir_fd = dirfd(dir);
  while (dirent* found = readdir(dir)) {
    const std::string_view raw(found->d_name);
    if (raw == "." || raw == "..") continue;
    std::string name = Utf8ToAnsi(found->d_name);
    if (mask.empty() || !posix::MatchesMask(mask, name)) continue;
    struct stat own, target;
    bool has_target;
    if (!StatEntry(dir_fd, found->d_name, &own, &target, &has_target)) continue;
    entries->emplace_back();
    FillEntry(std::move(name), own, has_target ? &target : nullptr, &entries->back());
  }
  closedir(dir);
  std::sort(entries->begin(), entries->end(), ListedBefore);
  return true;
}

bool GetEntry(const std::string& path, DirEntry* entry) {
  posix::HostName host(path, false);
  if (!host.ok()) return false;
  struct stat own, target;
  bool has_target;
  if (!StatEntry(AT_FDCWD, host.c_str(), &own, &target, &has_target) &&
      !(host.Retry(errno) && StatEntry(AT_FDCWD, host.c_str(), &own, &target, &has_target)))
    return false;
  const size_t slash = host.str().find_last_of('/');
  FillEntry(Utf8ToAnsi(host.str().substr(slash + 1)), own, has_target ? &target : nullptr, entry);
  return true;
}

bool CopyFile(const std::string& source, const std::string& target, bool fail_if_exists) {
  posix::HostName from_name(source), to_name(target);
  if (!from_name.ok() || !to_name.ok()) return false;
  const int from = from_name.Run([](const char* name) { return open(name, O_RDONLY | O_CLOEXEC); });
  if (from < 0) return false;
  struct stat source_st;
  if (fstat(from, &source_st) != 0 || !S_ISREG(source_st.st_mode)) {
    close(from);
    return false;
  }
  // The target's folder may hold it in another case. When it holds none, O_EXCL makes sure:
  // a name that appeared meanwhile gets the checks below.
  int to = -1;
  bool created = false;
  if (!to_name.LookUp()) {
    to = open(to_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = to >= 0;
    if (!created && errno != EEXIST) {
      close(from);
      return false;
    }
  }
  if (!created) {
    struct stat target_st;
    const bool existed = stat(to_name.c_str(), &target_st) == 0;
    if (existed) {
      const bool same_file =
          target_st.st_dev == source_st.st_dev && target_st.st_ino == source_st.st_ino;
      if (fail_if_exists || same_file || S_ISDIR(target_st.st_mode) || IsReadOnly(target_st)) {
        close(from);
        return false;
      }
    }
    // O_EXCL keeps fail_if_exists true to its word even if the target appears meanwhile.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (fail_if_exists ? O_EXCL : O_TRUNC);
    to = open(to_name.c_str(), flags, 0666);
    if (to < 0) {
      close(from);
      return false;
    }
    created = !existed;
  }
  if (created) to_name.Created();
  const timespec times[2] = {{0, UTIME_NOW}, posix::LastWriteTimespec(source_st)};
  bool ok =
      CopyBytes(from, to) && fchmod(to, source_st.st_mode & 0777) == 0 && futimens(to, times) == 0;
  close(from);
  if (close(to) != 0) ok = false;
  // A half-written copy would pass for a newer file than its source; it goes.
  if (!ok && unlink(to_name.c_str()) == 0) to_name.Removed();
  return ok;
}

bool DeleteFile(const std::string& path) {
  posix::HostName host(path);
  if (!host.ok()) return false;
  struct stat st;
  if (host.Run([&](const char* name) { return lstat(name, &st); }) != 0) return false;
  if (!S_ISLNK(st.st_mode) && (S_ISDIR(st.st_mode) || IsReadOnly(st))) return false;
  if (unlink(host.c_str()) != 0) return false;
  host.Removed();
  return true;
}

bool RemoveDirectory(const std::string& path) {
  posix::HostName host(path, false);
  if (!host.ok()) return false;
  struct stat st;
  if (host.Run([&](const char* name) { return lstat(name, &st); }) != 0) return false;
  bool removed;
  if (S_ISLNK(st.st_mode)) {
    struct stat target;
    removed =
        stat(host.c_str(), &target) == 0 && S_ISDIR(target.st_mode) && unlink(host.c_str()) == 0;
  } else {
    removed = S_ISDIR(st.st_mode) && rmdir(host.c_str()) == 0;
  }
  if (removed) host.Removed();
  return removed;
}

bool CreateDirectory(const std::string& path) {
  posix::HostName host(path, false);
  if (!host.ok()) return false;
  host.LookUp();  // a folder that holds the name in another case makes mkdir fail
  if (mkdir(host.c_str(), 0777) != 0) return false;
  host.Created();
  return true;
}

bool SetLastWriteTime(const std::string& path, FileTime time) {
  posix::HostName host(path);
  const timespec times[2] = {{0, UTIME_OMIT}, posix::TimespecFromFileTime(time)};
  return host.ok() &&
         host.Run([&](const char* name) { return utimensat(AT_FDCWD, name, times, 0); }) == 0;
}

}  // namespace platform

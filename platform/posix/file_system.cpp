// Queries, listings and whole-file operations on names: existence, attributes, copy,
// delete, folders, time stamps.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/dir_entries.h"
#include "platform/posix/error_text.h"
#include "platform/posix/file_times.h"
#include "platform/posix/host_io.h"
#include "platform/posix/wildcard.h"
#include "platform/posix/wine_paths.h"
#include "platform/system.h"
#include "platform/windows_path.h"

namespace platform {

namespace {

using posix::IsReadOnly;

using posix::FillEntry;
using posix::ListedBefore;
using posix::StatEntry;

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
  return posix::DirectoryExistsOn(posix::WinePrefix(), path);
}

PathKind QueryPath(const std::string& path, std::string* error) {
  if (path.empty()) return PathKind::kNone;
  posix::HostName host(path);
  if (!host.ok()) {
    // No drive of the prefix maps a network share: what it holds cannot be found out here.
    const std::string full = FullPathName(path);
    if (windows_path::ShareLength(full) > 0) {
      *error = path + ": The network path cannot be reached from this build";
      return PathKind::kUnknown;
    }
  }
  struct stat st;
  if (host.ok() && host.Run([&](const char* name) { return stat(name, &st); }) == 0)
    return S_ISDIR(st.st_mode) ? PathKind::kDirectory : PathKind::kFile;
  if (!host.ok() || errno == ENOENT || errno == ENOTDIR) {
    // A drive without a mapping, or mapped to a disk that is unplugged, may hold the name
    // once it is back: that is no proof of absence.
    const std::string drive = posix::MissingDriveText(FullPathName(path));
    if (drive.empty()) return PathKind::kNone;
    *error = path + ": " + drive;
    return PathKind::kUnknown;
  }
  *error = posix::FileErrorText(path, errno);
  return PathKind::kUnknown;
}

std::string HostPathText(const std::string& path) {
  std::string host;
  if (!posix::HostPath(path, &host)) return std::string();
  return Utf8ToAnsi(host);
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

bool FinalFolderPath(const std::string& path, std::string* final_path) {
  std::string host;
  if (!posix::HostPath(path, &host)) return false;
  char* resolved = realpath(host.c_str(), nullptr);
  if (resolved == nullptr) return false;
  struct stat st;
  const bool folder = stat(resolved, &st) == 0 && S_ISDIR(st.st_mode);
  if (folder) *final_path = posix::WindowsPathOfHost(resolved);
  free(resolved);
  return folder;
}

bool DeleteFile(const std::string& path) {
  posix::HostName host(path);
  if (!host.ok()) return false;
  struct stat st;
  if (host.Run([&](const char* name) { return lstat(name, &st); }) != 0) return false;
  if (!S_ISLNK(st.st_mode) && (S_ISDIR(st.st_mode) || IsReadOnly(st))) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : posix::kReadOnlyError;  // for LastFileErrorText
    return false;
  }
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

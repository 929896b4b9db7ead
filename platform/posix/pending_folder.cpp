#include "platform/posix/pending_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ansi_text.h"
#include "platform/posix/code_page.h"
#include "platform/posix/file_copy.h"
#include "platform/posix/temporary_file.h"
#include "platform/posix/wine_paths.h"

namespace platform {

namespace posix {

PosixPendingFolder::PosixPendingFolder(int fd, int parent, std::string temporary,
                                       std::string final_name)
    : fd_(fd),
      parent_(parent),
      temporary_(std::move(temporary)),
      final_name_(std::move(final_name)) {}

PosixPendingFolder::~PosixPendingFolder() {
  close(fd_);
  if (parent_ < 0) return;
  if (!published_) RemoveTreeAt(parent_, temporary_);
  close(parent_);
}

std::unique_ptr<PendingFolder> PosixPendingFolder::CreateFolder(const std::string& name) {
  const auto [it, added] = names_.try_emplace(AnsiUpperCase(name));
  if (added) {
    it->second.host = AnsiToUtf8(name);
    it->second.folder = true;
    if (mkdirat(fd_, it->second.host.c_str(), 0777) != 0) {
      names_.erase(it);
      return nullptr;
    }
  } else if (!it->second.folder) {
    errno = EEXIST;  // a file this run copied here has the name
    return nullptr;
  }
  const int fd =
      openat(fd_, it->second.host.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixPendingFolder>(fd, -1, std::string(), std::string());
}

bool PosixPendingFolder::Publish() {
  if (parent_ < 0 || published_) return true;
  if (renameat2(parent_, temporary_.c_str(), parent_, final_name_.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: the name is checked just before.
    struct stat st;
    if (fstatat(parent_, final_name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT ||
        renameat(parent_, temporary_.c_str(), parent_, final_name_.c_str()) != 0)
      return false;
  }
  published_ = true;
  return true;
}

bool PosixPendingFolder::CopyIn(int from, const std::string& name, bool fail_if_exists) {
  const auto [it, added] = names_.try_emplace(AnsiUpperCase(name));
  if (!added && (fail_if_exists || it->second.folder)) {
    close(from);
    errno = it->second.folder ? EISDIR : EEXIST;
    return false;
  }
  if (added) it->second.host = AnsiToUtf8(name);
  const bool copied = CopyOpenedFileAt(from, fd_, it->second.host, !added);
  if (!copied) names_.erase(it);
  return copied;
}

}  // namespace posix

std::unique_ptr<PendingFolder> CreatePendingFolder(const std::string& path) {
  posix::HostName host(path, false);
  if (!host.ok() || host.LookUp()) return nullptr;
  const std::string& full = host.str();
  const size_t slash = full.find_last_of('/');
  if (slash == std::string::npos || slash + 1 == full.size()) return nullptr;
  const std::string parent_path = slash == 0 ? std::string("/") : full.substr(0, slash);
  const int parent = open(parent_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return nullptr;
  std::string temporary;
  if (!posix::CreateTemporaryFolderIn(parent, &temporary)) {
    close(parent);
    return nullptr;
  }
  const int fd = openat(parent, temporary.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    unlinkat(parent, temporary.c_str(), AT_REMOVEDIR);
    close(parent);
    return nullptr;
  }
  return std::make_unique<posix::PosixPendingFolder>(fd, parent, std::move(temporary),
                                                     full.substr(slash + 1));
}

}  // namespace platform

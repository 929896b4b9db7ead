#include "platform/posix/temporary_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform::posix {

int CreateTemporaryBeside(const std::string& target, std::string* name, mode_t mode) {
  static unsigned counter = 0;
  static const std::string tag = ".~fsl" + std::to_string(getpid()) + "_";
  const std::string folder = target.substr(0, target.find_last_of('/') + 1);
  const std::string stem = folder + tag;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    *name = stem + std::to_string(++counter) + ".tmp";
    const int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

int OpenUnnamedBeside(const std::string& target, mode_t mode) {
  // Without /proc an unnamed file could not be named afterwards.
  static const bool can_link = access("/proc/self/fd", X_OK) == 0;
  if (!can_link) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : target.substr(0, slash);
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

bool LinkUnnamed(int fd, const std::string& name) {
  // The descriptor's entry in /proc names the file for linkat without any privilege.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

int SeenFolder(const FolderTicket& ticket) {
  struct Seen {
    std::string folder;
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;
  };
  static Seen seen;
  if (ticket.folder.empty()) return -1;
  if (seen.fd >= 0 && seen.folder == ticket.folder && seen.dev == ticket.dev &&
      seen.ino == ticket.ino)
    return seen.fd;
  if (seen.fd >= 0) close(seen.fd);
  seen.fd = open(ticket.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st;
  // Only the folder the lookup saw will do: one put in its place since gets no file.
  if (seen.fd >= 0 &&
      (fstat(seen.fd, &st) != 0 || st.st_dev != ticket.dev || st.st_ino != ticket.ino)) {
    close(seen.fd);
    seen.fd = -1;
  }
  seen.folder = ticket.folder;
  seen.dev = ticket.dev;
  seen.ino = ticket.ino;
  return seen.fd;
}

int OpenUnnamedIn(int dir, mode_t mode) {
  static const bool can_link = access("/proc/self/fd", X_OK) == 0;
  if (!can_link) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

bool LinkUnnamedIn(int fd, int dir, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails just as atomically on an existing name.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

}  // namespace platform::posix

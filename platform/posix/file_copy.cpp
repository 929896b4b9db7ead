// Copying one file whole: the bytes in the kernel where it can, the target named only once
// the copy is complete.
#include "platform/posix/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_system.h"
#include "platform/posix/error_text.h"
#include "platform/posix/file_times.h"
#include "platform/posix/host_io.h"
#include "platform/posix/temporary_file.h"
#include "platform/posix/wine_paths.h"

namespace platform {

namespace {

// Copies the bytes of |from| into |to|, both open, by read and write.
bool CopyBytesByReading(int from, int to) {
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

// Copies the |size| bytes that |from| held when it was opened into |to|, in the kernel
// where the file systems allow it: one call for a small file instead of a read, a write and
// a read that finds the end.
bool CopyBytes(int from, int to, off_t size) {
  constexpr size_t kPiece = 1 << 20;
  off_t done = 0;
  while (done < size) {
    const ssize_t got =
        copy_file_range(from, nullptr, to, nullptr, std::min<size_t>(kPiece, size - done), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // Not offered between these two (another file system, an old kernel), or the file
      // shrank: the plain way takes over from where the kernel stopped.
      if (got < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
      return CopyBytesByReading(from, to);
    }
    done += got;
  }
  return true;
}

// The permission bits a new file gets from the mask of the process, read once.
mode_t CreationMask() {
  static const mode_t mask = [] {
    const mode_t m = umask(0);
    umask(m);
    return m;
  }();
  return mask;
}

}  // namespace

bool CopyFile(const std::string& source, const std::string& target, bool fail_if_exists) {
  posix::HostName from_name(source);
  if (!from_name.ok()) return false;
  const int from = from_name.Run([](const char* name) { return open(name, O_RDONLY | O_CLOEXEC); });
  if (from < 0) return false;
  return posix::CopyOpenedFile(from, target, fail_if_exists);
}

}  // namespace platform

namespace platform::posix {

namespace {

// What the target's name holds before the copy.
enum class Target { kAbsent, kReplaceable, kRefused };

// The target's folder may hold it in another case. Only what the name itself is counts:
// a link there is replaced by the copy, and what it leads to is never written. A refusal
// sets errno to say why.
Target ExamineTarget(HostName& to_name, const struct stat& source_st, bool fail_if_exists) {
  struct stat target_st;
  if (!to_name.LookUp() || lstat(to_name.c_str(), &target_st) != 0) return Target::kAbsent;
  const bool link = S_ISLNK(target_st.st_mode);
  const bool same_file =
      !link && target_st.st_dev == source_st.st_dev && target_st.st_ino == source_st.st_ino;
  int refusal = 0;
  if (S_ISDIR(target_st.st_mode)) {
    refusal = EISDIR;
  } else if (fail_if_exists) {
    refusal = EEXIST;
  } else if (same_file) {
    refusal = EINVAL;
  } else if (!link && IsReadOnly(target_st)) {
    refusal = kReadOnlyError;
  }
  if (refusal == 0) return Target::kReplaceable;
  errno = refusal;
  return Target::kRefused;
}

// The folder the lookup has just seen, when it is the target's own, so that it is reached
// by its descriptor rather than its path; negative otherwise.
int SeenTargetFolder(const HostName& to_name) {
  const std::string& host = to_name.str();
  const size_t slash = host.find_last_of('/');
  const FolderTicket& ticket = to_name.ticket();
  const bool own = slash != std::string::npos && slash > 0 &&
                   host.compare(0, slash, ticket.folder) == 0 && ticket.folder.size() == slash;
  return own ? SeenFolder(ticket) : -1;
}

// The file a copy is written into until it takes the target's name: for a new target one
// without a name, linked in place once complete; for an existing one (or where the file
// system offers no unnamed files) a temporary beside it, renamed over it.
struct CopyInProgress {
  int fd = -1;
  bool unnamed = false;
  int dir = -1;           // the target's folder, open, when the unnamed file was made there
  std::string temporary;  // the name of the temporary
};

// Opens the file a copy is written into; its |fd| is negative when none could be made.
CopyInProgress OpenCopy(const HostName& to_name, bool exists, mode_t mode) {
  CopyInProgress copy;
  if (!exists) {
    copy.dir = SeenTargetFolder(to_name);
    copy.fd =
        copy.dir >= 0 ? OpenUnnamedIn(copy.dir, mode) : OpenUnnamedBeside(to_name.str(), mode);
    copy.unnamed = copy.fd >= 0;
  }
  if (!copy.unnamed) copy.fd = CreateTemporaryBeside(to_name.str(), &copy.temporary, mode);
  return copy;
}

// Writes the bytes of |from| into |to|, then the time. The file was made with the source's
// permission bits less the mask, as Wine makes its files; a source without write bits
// gives a copy without them, so the read-only mark goes along. The time is set before the
// file gets its name, so the name never shows a copy that looks newer than its source.
bool WriteCopy(int from, int to, const struct stat& source_st) {
  const timespec times[2] = {{0, UTIME_NOW}, LastWriteTimespec(source_st)};
  return CopyBytes(from, to, source_st.st_size) && futimens(to, times) == 0;
}

// Closes the copy and, when it was |written| whole, gives it the target's name; a temporary
// that does not get the name is removed.
bool NameCopy(const CopyInProgress& copy, const HostName& to_name, bool fail_if_exists,
              bool written) {
  const std::string& host = to_name.str();
  if (copy.unnamed) {
    // Linking never replaces: a target that someone made meanwhile stays, the copy fails.
    const bool ok = written && (copy.dir >= 0 ? LinkUnnamedIn(copy.fd, copy.dir,
                                                              host.substr(host.rfind('/') + 1))
                                              : LinkUnnamed(copy.fd, host));
    const int error = errno;
    close(copy.fd);
    errno = error;
    return ok;
  }
  bool ok = written;
  if (close(copy.fd) != 0 && ok) ok = false;
  // With fail_if_exists a target that appeared meanwhile is still not replaced.
  if (ok) {
    ok = fail_if_exists ? RenameWithoutReplacing(copy.temporary, host)
                        : rename(copy.temporary.c_str(), host.c_str()) == 0;
  }
  if (!ok) {
    const int error = errno;  // why it failed, not how the clean-up went
    unlink(copy.temporary.c_str());
    errno = error;
  }
  return ok;
}

}  // namespace

bool CopyOpenedFile(int from, const std::string& target, bool fail_if_exists) {
  HostName to_name(target);
  struct stat source_st;
  if (!to_name.ok() || fstat(from, &source_st) != 0 || !S_ISREG(source_st.st_mode)) {
    close(from);
    errno = EINVAL;
    return false;
  }
  const Target found = ExamineTarget(to_name, source_st, fail_if_exists);
  if (found == Target::kRefused) {
    close(from);
    return false;
  }
  // A new target is written as a file without a name that gets its name once complete; an
  // existing one is replaced by a complete file renamed over it. Either way the name never
  // holds a partial copy.
  const CopyInProgress copy =
      OpenCopy(to_name, found == Target::kReplaceable, source_st.st_mode & 0777);
  if (copy.fd < 0) {
    close(from);
    return false;
  }
  const bool written = WriteCopy(from, copy.fd, source_st);
  const int error = errno;
  close(from);
  errno = error;
  if (!NameCopy(copy, to_name, fail_if_exists, written)) return false;
  to_name.Created();
  return true;
}

bool CopyOpenedFileAt(int from, int dir, const std::string& name, bool replace) {
  struct stat source_st;
  if (fstat(from, &source_st) != 0 || !S_ISREG(source_st.st_mode)) {
    close(from);
    errno = EINVAL;
    return false;
  }
  if (replace) {
    struct stat target_st;
    int refusal = 0;
    if (fstatat(dir, name.c_str(), &target_st, AT_SYMLINK_NOFOLLOW) != 0) {
      refusal = errno;
    } else if (!S_ISREG(target_st.st_mode)) {
      refusal = S_ISDIR(target_st.st_mode) ? EISDIR : EINVAL;
    } else if (IsReadOnly(target_st)) {
      refusal = kReadOnlyError;
    }
    if (refusal != 0) {
      close(from);
      errno = refusal;
      return false;
    }
  }
  // The folder is this run's own until it is published, so the name is made directly: one
  // call, as a plain copy makes it, where a file seen by others needs two. A new file gets
  // the source's bits less the mask; a replaced one is given them.
  const mode_t mode = source_st.st_mode & 0777;
  const int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | (replace ? O_TRUNC : O_CREAT | O_EXCL);
  const int to = openat(dir, name.c_str(), flags, mode);
  if (to < 0) {
    const int error = errno;
    close(from);
    errno = error;
    return false;
  }
  const timespec times[2] = {{0, UTIME_NOW}, LastWriteTimespec(source_st)};
  bool ok = CopyBytes(from, to, source_st.st_size) &&
            (!replace || fchmod(to, mode & ~CreationMask()) == 0) && futimens(to, times) == 0;
  int error = errno;
  close(from);
  if (close(to) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlinkat(dir, name.c_str(), 0);
    errno = error;
  }
  return ok;
}

}  // namespace platform::posix

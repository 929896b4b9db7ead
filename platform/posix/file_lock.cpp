// Record locks on a lock file. Open file description locks where the system has them (they
// belong to the open file, not to the process, so no other close in the process drops
// them); classic process locks elsewhere. Both conflict with the classic locks the Wine
// server takes on the host file for the Windows build's LockFileEx.
//
// A lock file this user cannot write (another user's, left by a run as root) is opened for
// reading: it then takes a read lock, which keeps out every writer, and beside it a whole-file
// lock, which keeps out the other runs that could only read the file.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/posix/error_text.h"
#include "platform/posix/wine_paths.h"

namespace platform {

namespace {

#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
#else
constexpr int kSetLock = F_SETLK;
#endif

class PosixLockFile : public LockFile {
 public:
  PosixLockFile(int fd, std::string path, bool writable)
      : fd_(fd), path_(std::move(path)), writable_(writable) {}
  ~PosixLockFile() override { close(fd_); }
  PosixLockFile(const PosixLockFile&) = delete;
  PosixLockFile& operator=(const PosixLockFile&) = delete;

  LockResult TryLock(std::string* error) override {
    const LockResult result =
        Result(Retried([this] { return SetLock(writable_ ? F_WRLCK : F_RDLCK); }), error);
    if (result != LockResult::kLocked || writable_) return result;
    const LockResult whole =
        Result(Retried([this] { return flock(fd_, LOCK_EX | LOCK_NB); }), error);
    if (whole != LockResult::kLocked) SetLock(F_UNLCK);
    return whole;
  }

  void Unlock() override {
    if (!writable_) flock(fd_, LOCK_UN);
    SetLock(F_UNLCK);
  }

 private:
  // The first byte, as Windows programs lock it: the range the Wine server locks too.
  int SetLock(short type) const {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return fcntl(fd_, kSetLock, &lock);
  }

  template <typename Call>
  static int Retried(Call call) {
    int result;
    while ((result = call()) != 0 && errno == EINTR) {
    }
    return result;
  }

  LockResult Result(int call_result, std::string* error) const {
    if (call_result == 0) return LockResult::kLocked;
    if (errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK) return LockResult::kBusy;
    *error = posix::FileErrorText(path_, errno);
    return LockResult::kUnavailable;
  }

  int fd_;
  std::string path_;
  bool writable_;  // else it holds a read lock and a whole-file lock
};

}  // namespace

std::unique_ptr<LockFile> OpenLockFile(const std::string& path, std::string* error) {
  posix::HostName host(path);
  if (!host.ok()) {
    *error = posix::FileErrorText(path, ENOENT);
    return nullptr;
  }
  host.LookUp();  // the file may be there in another case
  bool writable = true;
  int fd = open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // Locking needs no right to write: a lock file that is there serves as it is.
    const int denied = errno;
    writable = false;
    fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) errno = denied;  // the folder took no new file
  }
  if (fd < 0) {
    *error = posix::FileErrorText(path, errno);
    return nullptr;
  }
  host.Created();
  return std::make_unique<PosixLockFile>(fd, path, writable);
}

void SleepMilliseconds(int milliseconds) {
  struct timespec wait = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

}  // namespace platform

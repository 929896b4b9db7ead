// Record locks on a lock file. Open file description locks where the system has them (they
// belong to the open file, not to the process, so no other close in the process drops
// them); classic process locks elsewhere. Both conflict with the classic locks the Wine
// server takes on the host file for the Windows build's LockFileEx.
#include "platform/file_lock.h"

#include <fcntl.h>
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
  PosixLockFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixLockFile() override { close(fd_); }
  PosixLockFile(const PosixLockFile&) = delete;
  PosixLockFile& operator=(const PosixLockFile&) = delete;

  LockResult TryLock(std::string* error) override {
    for (;;) {
      if (SetLock(F_WRLCK) == 0) return LockResult::kLocked;
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EACCES) return LockResult::kBusy;
      *error = posix::FileErrorText(path_, errno);
      return LockResult::kUnavailable;
    }
  }

  void Unlock() override { SetLock(F_UNLCK); }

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

  int fd_;
  std::string path_;
};

}  // namespace

std::unique_ptr<LockFile> OpenLockFile(const std::string& path, std::string* error) {
  posix::HostName host(path);
  if (!host.ok()) {
    *error = posix::FileErrorText(path, ENOENT);
    return nullptr;
  }
  host.LookUp();  // the file may be there in another case
  const int fd = open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = posix::FileErrorText(path, errno);
    return nullptr;
  }
  host.Created();
  return std::make_unique<PosixLockFile>(fd, path);
}

void SleepMilliseconds(int milliseconds) {
  struct timespec wait = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

}  // namespace platform

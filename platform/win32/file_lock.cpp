// Locks on a lock file through LockFileEx. Under Wine the server also takes a record lock
// on the host file for it, which the POSIX build's locks respect. A lock file that cannot be
// written (read-only, or another user's) is opened for reading only and locked all the same.
#include "platform/file_lock.h"

#include "platform/win32/long_path.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

class WindowsLockFile : public LockFile {
 public:
  WindowsLockFile(HANDLE file, std::string path) : file_(file), path_(std::move(path)) {}
  WindowsLockFile(const WindowsLockFile&) = delete;
  WindowsLockFile& operator=(const WindowsLockFile&) = delete;

  LockResult TryLock(std::string* error) override {
    OVERLAPPED at = {};  // offset 0: the first byte
    if (LockFileEx(file_.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
      return LockResult::kLocked;
    const DWORD code = GetLastError();
    if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) return LockResult::kBusy;
    *error = win32::FileErrorText(path_, code);
    return LockResult::kUnavailable;
  }

  void Unlock() override {
    OVERLAPPED at = {};
    UnlockFileEx(file_.get(), 0, 1, 0, &at);
  }

 private:
  win32::ScopedHandle file_;  // closing it releases the lock
  std::string path_;
};

}  // namespace

std::unique_ptr<LockFile> OpenLockFile(const std::string& path, std::string* error) {
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = win32::CreateFileAnsi(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShare,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    // LockFileEx needs no right to write: a lock file that is there serves as it is.
    file = win32::CreateFileAnsi(path.c_str(), GENERIC_READ, kShare, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND)
      SetLastError(ERROR_ACCESS_DENIED);  // the folder took no new file
  }
  if (file == INVALID_HANDLE_VALUE) {
    *error = win32::FileErrorText(path, GetLastError());
    return nullptr;
  }
  return std::make_unique<WindowsLockFile>(file, path);
}

void SleepMilliseconds(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace platform

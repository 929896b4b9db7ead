// Exclusive locks between processes, held on a lock file. The system releases a lock when
// its holder ends in any way, so a killed run never leaves one behind. The Windows build
// under Wine and the POSIX build take the same kind of lock on the host file (a record lock
// on its first byte), so that the two exclude each other.
#pragma once

#include <memory>
#include <string>

namespace platform {

enum class LockResult {
  kLocked,       // this process holds the lock now
  kBusy,         // another process holds it
  kUnavailable,  // the file system offers no lock here; |error| says why
};

// An open lock file. Destroying it releases the lock.
class LockFile {
 public:
  virtual ~LockFile() = default;
  // Tries once, without waiting, to take the exclusive lock.
  virtual LockResult TryLock(std::string* error) = 0;
  // Releases the lock this process holds; the file stays open.
  virtual void Unlock() = 0;
};

// Opens |path| for locking, creating it when it is missing (it is never truncated or
// deleted, so every process locks the same file); one this user cannot write is opened for
// reading and locks as well. Null on failure (|error| says why).
std::unique_ptr<LockFile> OpenLockFile(const std::string& path, std::string* error);

// Blocks the calling thread for about |milliseconds|.
void SleepMilliseconds(int milliseconds);

}  // namespace platform

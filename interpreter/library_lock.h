// One run at a time per library: an exclusive lock on a lock file beside scenery.cfg, taken
// before the library is loaded and released after its last save.
#pragma once

#include <memory>
#include <string>

#include "platform/file_lock.h"

class TMessageSink;

class TLibraryLock {
 public:
  // How long a run waits for another one, in seconds, unless FSLUMARA_LOCK_TIMEOUT says
  // otherwise.
  static constexpr int kDefaultTimeout = 60;

  // The lock file that guards |library|.
  static std::string LockFileName(const std::string& library);

  // Takes the lock for |library|. When another run holds it, prints one line through
  // |prog| and waits; when the time runs out, throws EFOpenError naming the library. Where
  // no lock can be had (the folder cannot take the lock file, or the file system has no
  // locks), throws EFOpenError naming the library, the lock file and the reason.
  void Acquire(const std::string& library, TMessageSink* prog);
  // The longest wait, in seconds (FSLUMARA_LOCK_TIMEOUT or kDefaultTimeout to begin with).
  void SetTimeout(int seconds) { timeout_ = seconds; }
  // Releases the lock; nothing when none is held.
  void Release();
  bool Held() const { return held_; }

 private:
  std::unique_ptr<platform::LockFile> file_;
  std::string library_;  // the library |file_| guards
  bool held_ = false;
  int timeout_ = kFromEnvironment;
  static constexpr int kFromEnvironment = -1;  // read when a wait begins

  static int TimeoutFromEnvironment();
};

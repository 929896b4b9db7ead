#include "interpreter/library_lock.h"

#include <chrono>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "platform/ansi_text.h"
#include "platform/system.h"

namespace {

// Short enough that a waiting run starts soon after the other ends, long enough to cost
// nothing while it waits.
constexpr int kPollMilliseconds = 20;

}  // namespace

int TLibraryLock::TimeoutFromEnvironment() {
  int32_t seconds;
  const std::string text = platform::GetEnvironmentVariable("FSLUMARA_LOCK_TIMEOUT");
  if (!text.empty() && TryStrToInt(text, &seconds) && seconds >= 0) return seconds;
  return kDefaultTimeout;
}

namespace {

// Two installers without a lock between them lose each other's changes: no run goes on
// without one.
[[noreturn]] void ThrowNoLock(const std::string& library, const std::string& error) {
  throw EFOpenError("Cannot open file " + QuotedFileName(library) +
                    ". It cannot be locked: " + error);
}

}  // namespace

std::string TLibraryLock::LockFileName(const std::string& library) { return library + ".lock"; }

void TLibraryLock::Acquire(const std::string& library, TMessageSink* prog) {
  if (held_ && library == library_) return;
  Release();
  std::string error;
  if (!file_ || library != library_) {
    library_ = library;
    file_ = platform::OpenLockFile(LockFileName(library), &error);
    if (!file_) ThrowNoLock(library, error);
  }
  platform::LockResult result = file_->TryLock(&error);
  if (result == platform::LockResult::kBusy) {
    prog->WriteMsg(kMsgWaitingForLock, library);
    const int timeout = timeout_ == kFromEnvironment ? TimeoutFromEnvironment() : timeout_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
    while (result == platform::LockResult::kBusy) {
      if (std::chrono::steady_clock::now() >= deadline) {
        throw EFOpenError("Cannot open file " + QuotedFileName(library) +
                          ". Another run kept it busy for " + IntToStr(timeout) + " seconds");
      }
      platform::SleepMilliseconds(kPollMilliseconds);
      result = file_->TryLock(&error);
    }
  }
  if (result != platform::LockResult::kLocked) ThrowNoLock(library, error);
  held_ = true;
}

void TLibraryLock::Release() {
  if (held_) file_->Unlock();
  held_ = false;
}

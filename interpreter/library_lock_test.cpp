#include "interpreter/library_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "frame/testing/capturing_program.h"
#include "platform/file_lock.h"
#include "platform/testing/temp_folder.h"

namespace {

// Another run, as far as the lock can tell: a second open of the lock file holds it.
class TLibraryLockTest : public ::testing::Test {
 protected:
  std::unique_ptr<platform::LockFile> Holder() {
    std::string error;
    auto holder = platform::OpenLockFile(TLibraryLock::LockFileName(library_), &error);
    EXPECT_TRUE(holder) << error;
    return holder;
  }
  platform::LockResult Try(platform::LockFile& file) {
    std::string error;
    return file.TryLock(&error);
  }
  // The message of the error that taking |lock| ends in, or "no error".
  std::string AcquireError(TLibraryLock& lock) {
    try {
      lock.Acquire(library_, &prog_);
    } catch (const EFOpenError& e) {
      return e.Message();
    }
    return "no error";
  }

  TTempWorkingFolder folder_;
  std::string library_ = folder_.WinPath("scenery.cfg");
  TCapturingFrame prog_;
};

TEST_F(TLibraryLockTest, AFreeLockIsTakenSilentlyAndKeepsOthersOutUntilReleased) {
  TLibraryLock lock;
  lock.Acquire(library_, &prog_);
  EXPECT_TRUE(lock.Held());
  EXPECT_EQ(prog_.Take(), "");
  EXPECT_TRUE(folder_.Exists("scenery.cfg.lock"));
  auto other = Holder();
  EXPECT_EQ(Try(*other), platform::LockResult::kBusy);
  lock.Release();
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(Try(*other), platform::LockResult::kLocked);
}

TEST_F(TLibraryLockTest, ABusyLockIsWaitedForOnceAndThenReportedAsAnError) {
  auto other = Holder();
  ASSERT_EQ(Try(*other), platform::LockResult::kLocked);
  TLibraryLock lock;
  lock.SetTimeout(0);
  const std::string error = AcquireError(lock);
  EXPECT_NE(error.find("\"" + library_ + "\""), std::string::npos) << error;
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(prog_.Take(), " Waiting for another run to finish with " + library_ + "...\n");
  // Once the other run is gone the lock is free again, also for the same object.
  other.reset();
  lock.Acquire(library_, &prog_);
  EXPECT_TRUE(lock.Held());
  EXPECT_EQ(prog_.Take(), "");
}

// Left by a run of another user (or marked read-only): the lock works all the same, and
// keeps out a second run that can only read the file too.
TEST_F(TLibraryLockTest, ALockFileThatCannotBeWrittenStillLocks) {
  folder_.WriteFile("scenery.cfg.lock", "");
  std::filesystem::permissions(folder_.HostPath("scenery.cfg.lock"),
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read);
  TLibraryLock lock;
  lock.Acquire(library_, &prog_);
  EXPECT_TRUE(lock.Held());
  auto other = Holder();
  EXPECT_EQ(Try(*other), platform::LockResult::kBusy);
  lock.Release();
  EXPECT_EQ(Try(*other), platform::LockResult::kLocked);
  other.reset();
  std::filesystem::permissions(folder_.HostPath("scenery.cfg.lock"),
                               std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST_F(TLibraryLockTest, NoLockAtAllIsAnErrorNamingTheLibraryAndTheLockFile) {
  library_ = folder_.WinPath("missing\\scenery.cfg");  // no folder to hold the lock file
  TLibraryLock lock;
  const std::string error = AcquireError(lock);
  EXPECT_EQ(error.rfind("Cannot open file " + QuotedFileName(library_) +
                            ". It cannot be locked: " + TLibraryLock::LockFileName(library_) + ": ",
                        0),
            0u)
      << error;
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(prog_.Take(), "");
}

TEST_F(TLibraryLockTest, TakingItAgainForTheSameLibraryKeepsIt) {
  TLibraryLock lock;
  lock.Acquire(library_, &prog_);
  lock.Acquire(library_, &prog_);
  EXPECT_TRUE(lock.Held());
  EXPECT_EQ(Try(*Holder()), platform::LockResult::kBusy);
}

}  // namespace

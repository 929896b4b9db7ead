// Saves and loads that fail at the level of the host system: a file-size limit that stops
// the write half-way, a process killed in the middle of a save, permission bits.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/exceptions.h"
#include "library/scenery_library.h"
#include "library/testing/library_access.h"
#include "library/testing/test_library.h"
#include "platform/testing/temp_folder.h"

namespace {

// Runs |body| in a child process and returns the raw wait status.
int InChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
      code = 98;
    }
    _exit(code);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  return status;
}

std::string OldLibrary() {
  return CfgText({"[General]", "Title=Old", "Description=", "Clean_on_Exit=TRUE", "", "[Area.001]",
                  "Title=A", "Local=A", "Layer=1", "Active=TRUE", "Required=FALSE"});
}

// A library whose text is far larger than the old file.
void FillLarge(TSceneryLibrary& doc) {
  doc.LoadFromText(OldLibrary());
  for (int i = 2; i <= 400; ++i) {
    doc.Sections().Add("Area." + std::to_string(i),
                       new TSceneryArea("Title " + std::to_string(i), "Addon Scenery\\Folder", "",
                                        401 - i, true, false, "", -1));
  }
  doc.SortAreas();
  TSceneryLibraryTestAccess::SetModified(doc, true);
}

bool InLayerOrder(const TSceneryLibrary& doc) {
  if (!SameText(doc.Sections().Strings(0), "General")) return false;
  for (int i = 2; i < doc.Sections().Count(); ++i) {
    if (doc.Layer(i)->FLayer < doc.Layer(i - 1)->FLayer) return false;
  }
  return true;
}

class CrashSafeSave : public testing::Test {
 protected:
  void SetUp() override { target_ = WriteIn(tmp_, "scenery.cfg", OldLibrary()); }
  TTempWorkingFolder tmp_;
  std::string target_;
};

TEST_F(CrashSafeSave, AWriteThatFailsHalfWayRaisesAndLeavesTheOldFile) {
  const int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    TTestLibrary doc;
    FillLarge(doc);
    rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    try {
      doc.SaveToFile(target_);
    } catch (const EFCreateError& e) {
      if (e.Message().find(target_) == std::string::npos) return 11;
      if (!doc.Modified()) return 12;
      if (!InLayerOrder(doc)) return 13;
      return 0;
    }
    return 14;
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), OldLibrary());
  EXPECT_EQ(NamesIn(tmp_), std::vector<std::string>{"scenery.cfg"});
}

TEST_F(CrashSafeSave, AProcessKilledWhileSavingLeavesTheOldFile) {
  const int status = InChild([&] {
    TTestLibrary doc;
    FillLarge(doc);
    rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    doc.SaveToFile(target_);
    return 20;
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), OldLibrary());
}

TEST_F(CrashSafeSave, AReadOnlyLibraryIsRefused) {
  ASSERT_EQ(chmod(tmp_.HostPath("scenery.cfg").c_str(), 0444), 0);
  TTestLibrary doc;
  FillLarge(doc);
  EXPECT_THROW(
      {
        try {
          doc.SaveToFile(target_);
        } catch (const EFCreateError& e) {
          EXPECT_NE(e.Message().find(target_), std::string::npos) << e.Message();
          throw;
        }
      },
      EFCreateError);
  EXPECT_TRUE(doc.Modified());
  EXPECT_TRUE(InLayerOrder(doc));
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), OldLibrary());
  EXPECT_EQ(NamesIn(tmp_), std::vector<std::string>{"scenery.cfg"});
  chmod(tmp_.HostPath("scenery.cfg").c_str(), 0644);
}

TEST_F(CrashSafeSave, TheReplacedFileKeepsItsPermissionBits) {
  ASSERT_EQ(chmod(tmp_.HostPath("scenery.cfg").c_str(), 0640), 0);
  TTestLibrary doc;
  FillLarge(doc);
  TSceneryLibraryTestAccess::SetFileName(doc, target_);
  doc.SaveToFile(target_);
  struct stat st {};
  ASSERT_EQ(stat(tmp_.HostPath("scenery.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_FALSE(doc.Modified());
  doc.SortSections();
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), doc.BuildText());
}

TEST_F(CrashSafeSave, AnUnreadableLibraryRaisesEFOpenErrorAndStaysAsItWas) {
  ASSERT_EQ(chmod(tmp_.HostPath("scenery.cfg").c_str(), 0), 0);
  const int status = InChild([&] {
    // Root reads anything: drop to an ordinary user for the load.
    if (geteuid() == 0 && setuid(65534) != 0) return 30;
    TTestLibrary doc;
    try {
      doc.LoadFromFile(target_);
    } catch (const EFOpenError& e) {
      return e.Message().find(target_) == std::string::npos ? 31 : 0;
    }
    return 32;
  });
  chmod(tmp_.HostPath("scenery.cfg").c_str(), 0644);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), OldLibrary());
}

}  // namespace

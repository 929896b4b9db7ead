#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/file_system.h"
#include "platform/posix/testing/temp_prefix.h"
#include "platform/system.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public posix::testing::TempPrefixTest {
 protected:
  std::vector<std::string> Names(const std::string& host_folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(host_folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  mode_t Mode(const std::string& host) {
    struct stat st;
    EXPECT_EQ(stat(host.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
};

TEST_F(WholeFileTest, ReadWholeFileGivesTheBytesOrTheSystemsReason) {
  std::string big(200000, 'x');
  big[12345] = '\0';
  Write(C("Data/big.bin"), big);
  std::string contents, error;
  ASSERT_TRUE(ReadWholeFile("c:\\data\\BIG.bin", &contents, &error)) << error;
  EXPECT_EQ(contents, big);
  EXPECT_FALSE(ReadWholeFile("C:\\Data\\none.bin", &contents, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadWholeFile("C:\\Data", &contents, &error));
}

TEST_F(WholeFileTest, ReplaceKeepsPermissionBitsAndLeavesNoTemporaryFile) {
  Write(C("Cfg/scenery.cfg"), "old bytes");
  Chmod(C("Cfg/scenery.cfg"), 0640);
  std::string error;
  ASSERT_TRUE(ReplaceFileContents("C:\\cfg\\SCENERY.CFG", "new bytes", &error)) << error;
  EXPECT_EQ(Read(C("Cfg/scenery.cfg")), "new bytes");
  EXPECT_EQ(Mode(C("Cfg/scenery.cfg")), 0640u);
  ASSERT_TRUE(ReplaceFileContents("C:\\Cfg\\new.cfg", "", &error)) << error;
  EXPECT_EQ(Names(C("Cfg")), (std::vector<std::string>{"new.cfg", "scenery.cfg"}));
}

TEST_F(WholeFileTest, ReplaceThroughALinkKeepsTheLink) {
  Write(C("Real/scenery.cfg"), "old");
  fs::create_directories(C("Cfg"));
  fs::create_symlink("../Real/scenery.cfg", C("Cfg/scenery.cfg"));
  std::string error;
  ASSERT_TRUE(ReplaceFileContents("C:\\Cfg\\scenery.cfg", "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(C("Cfg/scenery.cfg")));
  EXPECT_EQ(Read(C("Real/scenery.cfg")), "new");
}

TEST_F(WholeFileTest, ReplaceRefusesAReadOnlyFileAndNamesIt) {
  Write(C("Cfg/scenery.cfg"), "old bytes");
  Chmod(C("Cfg/scenery.cfg"), 0444);
  std::string error;
  EXPECT_FALSE(ReplaceFileContents("C:\\Cfg\\scenery.cfg", "new", &error));
  EXPECT_NE(error.find("C:\\Cfg\\scenery.cfg"), std::string::npos) << error;
  EXPECT_EQ(Read(C("Cfg/scenery.cfg")), "old bytes");
  EXPECT_EQ(Names(C("Cfg")), std::vector<std::string>{"scenery.cfg"});

  EXPECT_FALSE(ReplaceFileContents("C:\\NoFolder\\scenery.cfg", "new", &error));
  EXPECT_NE(error.find("C:\\NoFolder\\scenery.cfg"), std::string::npos) << error;
}

TEST_F(WholeFileTest, RenameReplacesTheTargetAsFoundWithoutCase) {
  Write(C("FS9/NEWSCENERY.CFG"), "pending");
  Write(C("FS9/oldscenery.cfg"), "older");
  std::string error;
  ASSERT_TRUE(RenameFileReplacing("C:\\FS9\\NewScenery.cfg", "C:\\FS9\\OldScenery.cfg", &error))
      << error;
  EXPECT_EQ(Names(C("FS9")), std::vector<std::string>{"oldscenery.cfg"});
  EXPECT_EQ(Read(C("FS9/oldscenery.cfg")), "pending");
  ASSERT_TRUE(RenameFileReplacing("C:\\FS9\\OldScenery.cfg", "C:\\FS9\\scenery.cfg", &error))
      << error;
  EXPECT_EQ(Names(C("FS9")), std::vector<std::string>{"scenery.cfg"});
}

TEST_F(WholeFileTest, RenameRefusesAReadOnlyTargetOrAMissingSource) {
  Write(C("FS9/NewScenery.cfg"), "pending");
  Write(C("FS9/scenery.cfg"), "current");
  Chmod(C("FS9/scenery.cfg"), 0444);
  std::string error;
  EXPECT_FALSE(RenameFileReplacing("C:\\FS9\\NewScenery.cfg", "C:\\FS9\\scenery.cfg", &error));
  EXPECT_NE(error.find("C:\\FS9\\scenery.cfg"), std::string::npos) << error;
  EXPECT_EQ(Read(C("FS9/scenery.cfg")), "current");
  EXPECT_EQ(Read(C("FS9/NewScenery.cfg")), "pending");
  EXPECT_FALSE(RenameFileReplacing("C:\\FS9\\Missing.cfg", "C:\\FS9\\Other.cfg", &error));
  EXPECT_NE(error.find("C:\\FS9\\Missing.cfg"), std::string::npos) << error;
}

// Runs ReplaceFileContents in a child whose file-size limit stops the write half-way.
// Returns the child's wait status; its exit code is 0 when the call reported failure.
int ReplaceUnderSizeLimit(bool ignore_sigxfsz) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, ignore_sigxfsz ? SIG_IGN : SIG_DFL);
    std::string error;
    const bool ok = ReplaceFileContents("C:\\Cfg\\scenery.cfg", std::string(65536, 'n'), &error);
    _exit(!ok && !error.empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST_F(WholeFileTest, AWriteStoppedByTheFileSizeLimitFailsAndKeepsTheOldFile) {
  Write(C("Cfg/scenery.cfg"), "old bytes");
  const int status = ReplaceUnderSizeLimit(true);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the call did not report the failed write";
  EXPECT_EQ(Read(C("Cfg/scenery.cfg")), "old bytes");
  EXPECT_EQ(Names(C("Cfg")), std::vector<std::string>{"scenery.cfg"});
}

TEST_F(WholeFileTest, AProcessKilledWhileWritingLeavesTheOldFile) {
  Write(C("Cfg/scenery.cfg"), "old bytes");
  const int status = ReplaceUnderSizeLimit(false);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(Read(C("Cfg/scenery.cfg")), "old bytes");
}

// A link that leads to itself: every query on its name fails with ELOOP, an error that
// says nothing about whether a file is there.
TEST_F(WholeFileTest, AFailedStatusQueryIsAnErrorNotAMissingFile) {
  Write(C("Cfg/scenery.cfg"), "old bytes");
  std::filesystem::create_symlink("loop.cfg", C("Cfg/loop.cfg"));
  Link(Host("usb"), "dosdevices/d:");  // an unplugged disk: its mount folder is gone
  std::filesystem::create_directories(Host("disk"));
  Link(Host("disk"), "dosdevices/e:");
  struct Case {
    const char* path;
    PathKind kind;
  } cases[] = {
      {"C:\\Cfg\\scenery.cfg", PathKind::kFile},
      {"c:\\cfg", PathKind::kDirectory},
      {"C:\\Cfg\\none.cfg", PathKind::kNone},
      {"C:\\Cfg\\scenery.cfg\\below", PathKind::kNone},  // ENOTDIR
      {"E:\\none.cfg", PathKind::kNone},
      {"Q:\\no drive.cfg", PathKind::kUnknown},  // no mapping: the drive may come back
      {"D:\\Addon\\scenery", PathKind::kUnknown},
      {"d:\\", PathKind::kUnknown},
      {"\\\\server\\share\\scenery", PathKind::kUnknown},  // no drive maps a share
      {"C:\\Cfg\\loop.cfg", PathKind::kUnknown},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(QueryPath(c.path, &error), c.kind) << c.path;
    EXPECT_EQ(error.empty(), c.kind != PathKind::kUnknown) << c.path << ": " << error;
  }
  std::string error;
  QueryPath("d:\\Addon\\scenery", &error);
  EXPECT_EQ(error, "d:\\Addon\\scenery: Drive D: is not there");
  EXPECT_FALSE(ReplaceFileContents("C:\\Cfg\\loop.cfg", "new", &error));
  EXPECT_NE(error.find("loop.cfg"), std::string::npos) << error;
  EXPECT_FALSE(IniWriteString("C:\\Cfg\\loop.cfg", "Main", "LastRun", "now", &error));
  EXPECT_TRUE(std::filesystem::is_symlink(C("Cfg/loop.cfg")));
  EXPECT_EQ(Names(C("Cfg")), (std::vector<std::string>{"loop.cfg", "scenery.cfg"}));
}

TEST_F(WholeFileTest, TemporaryFilesOfDeadOrOldRunsAreRemovedAndNoOthers) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child), live = std::to_string(getppid());
  Write(C("Cfg/scenery.cfg"), "library");
  for (const std::string& name : std::vector<std::string>{
           ".~fsl" + dead + "_1.tmp", ".~fsl" + live + "_2.tmp", ".~fsl" + live + "_3.tmp",
           ".~fsl" + std::to_string(getpid()) + "_4.tmp", "~fsl" + dead + "_5.tmp",
           ".~fsl" + dead + ".tmp", ".~fsl" + dead + "_6.tmp.old", "other.tmp"})
    Write(C("Cfg/" + name), "x");
  std::filesystem::create_directory(C("Cfg/.~fsl" + dead + "_7.tmp"));
  // More than an hour old: its process id may have been given to another process since.
  std::filesystem::last_write_time(
      C("Cfg/.~fsl" + live + "_3.tmp"),
      std::filesystem::file_time_type::clock::now() - std::chrono::minutes(61));

  RemoveStaleTemporaryFiles("C:\\Cfg\\scenery.cfg");
  std::vector<std::string> kept = {".~fsl" + dead + "_6.tmp.old",
                                   ".~fsl" + dead + "_7.tmp",
                                   ".~fsl" + dead + ".tmp",
                                   ".~fsl" + live + "_2.tmp",
                                   ".~fsl" + std::to_string(getpid()) + "_4.tmp",
                                   "other.tmp",
                                   "scenery.cfg",
                                   "~fsl" + dead + "_5.tmp"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(C("Cfg")), kept);
}

}  // namespace
}  // namespace platform

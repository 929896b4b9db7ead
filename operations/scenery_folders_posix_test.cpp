// What the folder commands do with read-only files, symbolic links and permission bits,
// which only the host's own tools can set up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frame/exceptions.h"
#include "frame/message_numbers.h"
#include "frame/testing/capturing_program.h"
#include "library/scenery_area.h"
#include "library/testing/library_access.h"
#include "library/testing/test_library.h"
#include "operations/configurator.h"
#include "operations/folder_copy.h"
#include "operations/folder_deletion.h"
#include "operations/folder_progress.h"
#include "operations/folder_walk.h"
#include "operations/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using fsl_test::MakeFolder;
using fsl_test::TTempFolder;
using fsl_test::WriteFile;

class TBareConfigurator : public TConfigurator {
 public:
  explicit TBareConfigurator(TMessageSink* prog) : TConfigurator(prog) {}
};

class SceneryFoldersPosixTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(root + "FSX");
    MakeFolder(root + "FSX\\Addon Scenery");
    TSceneryLibraryTestAccess::SetSimFolder(lib.Library(), root + "FSX\\");
    MakeFolder(root + "ProgramData");
    TSceneryLibraryTestAccess::SetFileName(lib.Library(), root + "ProgramData\\scenery.cfg");
    WriteFile(lib.Library().FileName(), "[General]\r\n");
    lib.Library().Sections().Add("General",
                                 new TSceneryArea("FS", "General", "", -1, false, true, "", -1));
    // Each entry shows its number and its arguments: "<91:path:>".
    std::string table;
    for (int i = 0; i < kMessageCount; ++i) table += "\"<" + std::to_string(i) + ":%s:%s>\",";
    prog.SetMessages(table);
  }
  void AddArea(int32_t layer, const std::string& local) {
    lib.Library().Sections().Add("Area.00" + std::to_string(layer),
                                 new TSceneryArea("Area", local, "", layer, true, false, "", -1));
  }
  fs::path Host(const std::string& relative) const { return tmp.HostPath(relative); }
  // What the error that ended the copy says; empty when it ended without one.
  std::string CopyError(const std::string& source, const std::string& target, int mode) {
    try {
      lib.CopySceneryFiles(source, target, mode);
    } catch (const EFileOperationError& e) {
      return e.Message();
    }
    return std::string();
  }

  TTempFolder tmp;
  const std::string root = tmp.Path();
  const std::string addon = root + "FSX\\Addon Scenery\\";
  TCapturingFrame prog;
  TBareConfigurator lib{&prog};
};

TEST_F(SceneryFoldersPosixTest, RemoveKeepsAReadOnlyFileAndTheFoldersAboveIt) {
  const std::string gone = addon + "Gone\\";
  MakeFolder(gone);
  WriteFile(gone + "a.bgl", "");
  MakeFolder(gone + "locked");
  WriteFile(gone + "locked\\other.bgl", "");
  MakeFolder(gone + "locked\\deeper");
  WriteFile(gone + "locked\\deeper\\ro.bgl", "");
  MakeFolder(gone + "free");
  WriteFile(gone + "free\\x.bgl", "");
  const fs::path read_only = Host("FSX/Addon Scenery/Gone/locked/deeper/ro.bgl");
  fs::permissions(read_only, fs::perms::owner_read | fs::perms::group_read);
  AddArea(1, "Addon Scenery\\Gone");

  // The read-only file is kept, and named: the run ends as after an error of the system.
  EXPECT_THROW(lib.RemoveSceneryFiles(1), EFileOperationError);

  // Every file handled has its dot. The helper threads' dots and the file's line come in
  // the order the threads take, but the line of dots is ended before the run's report.
  std::string output = prog.Take();
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(output.back(), '\n') << output;
  std::erase(output, '\n');
  EXPECT_EQ(output, "...");
  EXPECT_EQ(prog.errors, "<" + std::to_string(kMsgNotDeleted) + ":" + gone +
                             "locked\\deeper\\ro.bgl:>: The file is read-only\n");
  EXPECT_TRUE(platform::FileExists(gone + "locked\\deeper\\ro.bgl"));
  EXPECT_FALSE(platform::FileExists(gone + "locked\\other.bgl"));
  EXPECT_FALSE(platform::FileExists(gone + "a.bgl"));
  EXPECT_FALSE(platform::DirectoryExists(gone + "free"));
}

// Large enough that its folders and the files of each are removed side by side.
TEST_F(SceneryFoldersPosixTest, RemoveOfAWideTreeKeepsEveryRuleAndCountsEveryFile) {
  const std::string gone = addon + "Wide\\";
  MakeFolder(gone);
  int files = 0;
  for (int f = 0; f < 16; ++f) {
    const std::string folder = gone + "folder" + std::to_string(f) + "\\";
    MakeFolder(folder);
    MakeFolder(folder + "inner");
    for (int n = 0; n < 60; ++n, files += 2) {
      WriteFile(folder + "file" + std::to_string(n) + ".bgl", "x");
      WriteFile(folder + "inner\\file" + std::to_string(n) + ".bmp", "y");
    }
  }
  fs::permissions(Host("FSX/Addon Scenery/Wide/folder7/inner/file30.bmp"), fs::perms::owner_read);
  MakeFolder(gone + "folder3\\.hidden");
  WriteFile(gone + "folder3\\.hidden\\keep.txt", "keep");
  MakeFolder(root + "Shared");
  WriteFile(root + "Shared\\shared.bmp", "keep");
  fs::create_directory_symlink(Host("Shared"), Host("FSX/Addon Scenery/Wide/folder5/texture"));
  AddArea(1, "Addon Scenery\\Wide");

  EXPECT_THROW(lib.RemoveSceneryFiles(1), EFileOperationError);

  // Every file but the read-only one, one dot each; that one is named, once, from
  // whichever helper met it.
  std::string dots = prog.Take();
  // A line end before the file's line, and one after the dots that followed it, if any: the
  // report starts a line of its own.
  ASSERT_FALSE(dots.empty());
  EXPECT_EQ(dots.back(), '\n');
  EXPECT_LE(std::count(dots.begin(), dots.end(), '\n'), 2);
  std::erase(dots, '\n');
  EXPECT_EQ(dots, std::string(files - 1, '.'));
  EXPECT_EQ(prog.errors, "<" + std::to_string(kMsgNotDeleted) + ":" + gone +
                             "folder7\\inner\\file30.bmp:>: The file is read-only\n");
  std::vector<std::string> left;
  for (const auto& e : fs::recursive_directory_iterator(Host("FSX/Addon Scenery")))
    left.push_back(fs::relative(e.path(), Host("FSX/Addon Scenery")).generic_string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"Wide", "Wide/folder3", "Wide/folder3/.hidden",
                                      "Wide/folder3/.hidden/keep.txt", "Wide/folder7",
                                      "Wide/folder7/inner", "Wide/folder7/inner/file30.bmp"}));
  EXPECT_EQ(ReadBytes(root + "Shared\\shared.bmp"), "keep");
}

TEST_F(SceneryFoldersPosixTest, RemoveTakesLinksAwayButNotWhatTheyPointTo) {
  MakeFolder(root + "Shared");
  WriteFile(root + "Shared\\shared.bmp", "keep");
  MakeFolder(root + "Real");
  WriteFile(root + "Real\\real.bgl", "keep");
  MakeFolder(addon + "Gone");
  WriteFile(addon + "Gone\\a.bgl", "");
  fs::create_directory_symlink(Host("Shared"), Host("FSX/Addon Scenery/Gone/texture"));
  fs::create_directory_symlink(Host("Real"), Host("FSX/Addon Scenery/Linked"));
  AddArea(1, "Addon Scenery\\Gone");
  AddArea(2, "Addon Scenery\\Linked");

  lib.RemoveSceneryFiles(1);
  lib.RemoveSceneryFiles(2);

  EXPECT_EQ(prog.Take(), ".");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("FSX/Addon Scenery/Gone"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("FSX/Addon Scenery/Linked"))));
  EXPECT_EQ(ReadBytes(root + "Shared\\shared.bmp"), "keep");
  EXPECT_EQ(ReadBytes(root + "Real\\real.bgl"), "keep");
}

TEST_F(SceneryFoldersPosixTest, CopyNeitherFollowsNorEmptiesLinkedFolders) {
  MakeFolder(root + "Shared");
  WriteFile(root + "Shared\\shared.bmp", "keep");
  MakeFolder(root + "src");
  WriteFile(root + "src\\a.bgl", "a");
  fs::create_directory_symlink(Host("Shared"), Host("src/texture"));
  MakeFolder(root + "dst");
  fs::create_directory_symlink(Host("Shared"), Host("dst/texture"));

  lib.CopySceneryFiles(root + "src", root + "dst", cmReplace);

  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(ReadBytes(root + "dst\\a.bgl"), "a");
  EXPECT_EQ(ReadBytes(root + "Shared\\shared.bmp"), "keep");

  lib.CopySceneryFiles(root + "src", root + "fresh", cmOverwrite);
  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("fresh/texture"))));
}

// Copies get the source's bits less the mask, as the files Wine makes do, into a new
// folder, over an existing file and beside it; a source without write bits stays so.
TEST_F(SceneryFoldersPosixTest, CopiesFollowTheMaskAndKeepTheReadOnlyMark) {
  MakeFolder(root + "src");
  WriteFile(root + "src\\run.sh", "#!/bin/sh\n");
  WriteFile(root + "src\\ro.bgl", "ro");
  fs::permissions(Host("src/run.sh"), fs::perms::owner_all | fs::perms::group_all |
                                          fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(Host("src/ro.bgl"), fs::perms::owner_read | fs::perms::group_read);
  MakeFolder(root + "old");
  WriteFile(root + "old\\run.sh", "old");
  const mode_t mask = umask(027);

  lib.CopySceneryFiles(root + "src", root + "new", cmOverwrite);
  lib.CopySceneryFiles(root + "src", root + "old", cmOverwrite);
  umask(mask);

  const fs::perms masked = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
  for (const char* folder : {"new", "old"}) {
    EXPECT_EQ(fs::status(Host(std::string(folder) + "/run.sh")).permissions(), masked) << folder;
    EXPECT_EQ(fs::status(Host(std::string(folder) + "/ro.bgl")).permissions(),
              fs::perms::owner_read | fs::perms::group_read)
        << folder;
  }
}

// Every file that could not be copied is named with the system's reason; the copy ends as
// after an error of the system.
TEST_F(SceneryFoldersPosixTest, ANewFolderThatMissesAFileIsNotLeftAtAll) {
  // Names that differ only in case are one name to the program: the folder cannot be made
  // beside the file, so its file is not copied.
  MakeFolder(root + "clash");
  WriteFile(root + "clash\\x.bgl", "x");
  fs::create_directory(Host("clash/X.BGL"));
  std::ofstream(Host("clash/X.BGL/y.bgl")) << "y";

  const std::string line = "<" + std::to_string(kMsgNotCopied) + ":" + root +
                           "clash\\X.BGL\\y.bgl:" + root + "deep\\new\\X.BGL\\y.bgl>: File exists";
  EXPECT_EQ(CopyError(root + "clash", root + "deep\\new", cmOverwrite),
            "<" + std::to_string(kMsgFilesNotHandled) + ":1:" + line + ">");
  EXPECT_EQ(prog.errors, line + "\n");
  // Neither the folder nor the one above it that the copy made.
  EXPECT_FALSE(fs::exists(Host("deep")));
}

TEST_F(SceneryFoldersPosixTest, AReadOnlyTargetIsKeptAndNamedAndTheOthersAreCopied) {
  MakeFolder(root + "src");
  MakeFolder(root + "src\\sub");
  WriteFile(root + "src\\a.bgl", "a");
  WriteFile(root + "src\\sub\\b.bgl", "b");
  WriteFile(root + "src\\sub\\c.bgl", "c");
  MakeFolder(root + "dst");
  MakeFolder(root + "dst\\sub");
  WriteFile(root + "dst\\sub\\b.bgl", "old");
  fs::permissions(Host("dst/sub/b.bgl"), fs::perms::owner_read);

  const std::string line = "<" + std::to_string(kMsgNotCopied) + ":" + root +
                           "src\\sub\\b.bgl:" + root + "dst\\sub\\b.bgl>: The file is read-only";
  EXPECT_EQ(CopyError(root + "src", root + "dst", cmOverwrite),
            "<" + std::to_string(kMsgFilesNotHandled) + ":1:" + line + ">");
  // The line of dots ends before the file's line.
  EXPECT_EQ(prog.Take(), ".\n.\n");
  EXPECT_EQ(prog.errors, line + "\n");
  EXPECT_EQ(ReadBytes(root + "dst\\sub\\c.bgl"), "c");
  EXPECT_EQ(ReadBytes(root + "dst\\sub\\b.bgl"), "old");
}

TEST_F(SceneryFoldersPosixTest, ModeZeroKeepsEveryExistingFileInSilence) {
  MakeFolder(root + "src");
  WriteFile(root + "src\\a.bgl", "a");
  WriteFile(root + "src\\b.bgl", "b");
  MakeFolder(root + "dst");
  WriteFile(root + "dst\\a.bgl", "old");
  fs::permissions(Host("dst/a.bgl"), fs::perms::owner_read);

  EXPECT_EQ(CopyError(root + "src", root + "dst", cmKeepExisting), "");
  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(prog.errors, "");
}

TEST_F(SceneryFoldersPosixTest, LinksAreResolvedBeforeAFolderIsJudged) {
  MakeFolder(root + "src");
  WriteFile(root + "src\\a.bgl", "a");
  fs::create_directory_symlink(Host("src"), Host("lnk"));
  fs::create_directory_symlink(Host("FSX"), Host("FSX/Addon Scenery/ToSim"));
  fs::create_directory_symlink(Host("ProgramData"), Host("FSX/Addon Scenery/ToLibrary"));
  WriteFile(root + "FSX\\fsx.exe", "");

  // A destination reached through a link to the source is inside the source.
  lib.CopySceneryFiles(root + "src", root + "lnk\\x", cmOverwrite);
  EXPECT_EQ(prog.Take(), " <" + std::to_string(kMsgFoldersOverlap) + "::>\n");
  lib.CopySceneryFiles(root + "lnk\\", root + "src\\x", cmOverwrite);
  EXPECT_EQ(prog.Take(), " <" + std::to_string(kMsgFoldersOverlap) + "::>\n");
  EXPECT_FALSE(fs::exists(Host("src/x")));

  // Links that lead to the simulator or to the library's folder are refused as those.
  lib.CopySceneryFiles(root + "src", addon + "ToLibrary", cmReplace);
  EXPECT_EQ(prog.Take(), " <" + std::to_string(kMsgCopyRefused) + ":" + root +
                             "ProgramData:holds the scenery library>\n");
  AddArea(1, "Addon Scenery\\ToSim");
  lib.RemoveSceneryFiles(1);
  EXPECT_EQ(prog.Take(),
            " <" + std::to_string(kMsgRemovalRefused) + ":" + root + "FSX:holds the simulator>\n");
  EXPECT_TRUE(fs::exists(Host("FSX/fsx.exe")));
  EXPECT_TRUE(fs::exists(Host("ProgramData/scenery.cfg")));
}

// Swaps a sub-folder of the tree for a link to a folder outside it once the walk has
// listed the folder above it, as another process could.
class TSwappingDeletion : public TFolderDeletion {
 public:
  using TFolderDeletion::TFolderDeletion;
  void FileFound(platform::Folder& current, const std::string& folder,
                 const platform::DirEntry& entry) override {
    if (swap) {
      swap();
      swap = nullptr;
    }
    TFolderDeletion::FileFound(current, folder, entry);
  }
  std::function<void()> swap;
};

TEST_F(SceneryFoldersPosixTest, AFolderSwappedForALinkDuringTheWalkIsNotEntered) {
  const std::string gone = addon + "Gone\\";
  MakeFolder(gone);
  WriteFile(gone + "a.bgl", "");
  MakeFolder(gone + "sub");
  WriteFile(gone + "sub\\b.bgl", "");
  MakeFolder(root + "Outside");
  WriteFile(root + "Outside\\precious.txt", "keep");
  const TFolderWalk walk;
  for (const bool remove_folders : {true, false}) {
    TFolderProgress progress(&prog);
    const TDeletionJob job{.walk = walk, .progress = progress, .remove_folders = remove_folders};
    TSwappingDeletion deletion(job);
    deletion.swap = [&] {
      fs::rename(Host("FSX/Addon Scenery/Gone/sub"), Host("moved"));
      fs::create_directory_symlink(Host("Outside"), Host("FSX/Addon Scenery/Gone/sub"));
    };
    deletion.Run(gone);
    EXPECT_EQ(ReadBytes(root + "Outside\\precious.txt"), "keep") << remove_folders;
    EXPECT_FALSE(fs::exists(Host("FSX/Addon Scenery/Gone/a.bgl"))) << remove_folders;
    fs::remove(Host("FSX/Addon Scenery/Gone/sub"));
    fs::rename(Host("moved"), Host("FSX/Addon Scenery/Gone/sub"));
    WriteFile(gone + "a.bgl", "");
  }
  prog.Take();
}

TEST_F(SceneryFoldersPosixTest, CopyReplacesALinkedTargetAndNeverWritesThroughIt) {
  MakeFolder(root + "src");
  WriteFile(root + "src\\a.bgl", "new");
  MakeFolder(root + "dst");
  WriteFile(root + "victim.txt", "old");
  fs::create_symlink(Host("victim.txt"), Host("dst/a.bgl"));

  lib.CopySceneryFiles(root + "src", root + "dst", cmOverwrite);

  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(ReadBytes(root + "victim.txt"), "old");
  EXPECT_FALSE(fs::is_symlink(Host("dst/a.bgl")));
  EXPECT_EQ(ReadBytes(root + "dst\\a.bgl"), "new");
}

TEST_F(SceneryFoldersPosixTest, NamesTheCodePageCannotHoldAreNotCopied) {
  MakeFolder(root + "src");
  WriteFile(root + "src\\plain.bgl", "plain");
  std::ofstream(Host("src") / "\xE6\x97\xA5\xE6\x9C\xAC.bgl") << "one";
  std::ofstream(Host("src") / "\xE4\xB8\xAD\xE6\x96\x87.bgl") << "two";

  lib.CopySceneryFiles(root + "src", root + "dst", cmOverwrite);

  EXPECT_EQ(prog.Take(), ".\n");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Host("dst"))) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"plain.bgl"});
}

TEST_F(SceneryFoldersPosixTest, ABackupIsNeverReadOnlyAndGoesWhenTheInsertionIsNotSaved) {
  MakeFolder(addon + "Field");
  MakeFolder(addon + "Field\\scenery");
  fs::permissions(Host("ProgramData/scenery.cfg"), fs::perms::owner_read);
  const std::string backup = lib.BackupFileName("Field");

  ASSERT_TRUE(lib.InsertSceneryLayer("Addon Scenery\\Field", "Field"));
  platform::DirEntry entry;
  ASSERT_TRUE(platform::GetEntry(backup, &entry));
  EXPECT_FALSE(entry.attributes & platform::kAttrReadOnly);
  EXPECT_THROW(lib.SaveToFile(std::string()), std::exception);
  EXPECT_FALSE(platform::FileExists(backup));

  // Once the library can be written, the same title installs and its backup stays.
  fs::permissions(Host("ProgramData/scenery.cfg"), fs::perms::owner_read | fs::perms::owner_write);
  while (lib.Library().Sections().Count() > 1) lib.Library().Sections().Delete(1);
  ASSERT_TRUE(lib.InsertSceneryLayer("Addon Scenery\\Field", "Field"));
  lib.SaveToFile(std::string());
  EXPECT_TRUE(platform::FileExists(backup));
}

}  // namespace

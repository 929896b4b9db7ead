#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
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
#include "operations/folder_paths.h"
#include "operations/folder_progress.h"
#include "operations/folder_walk.h"
#include "operations/testing/temp_folder.h"
#include "platform/ansi_text.h"

namespace {

using fsl_test::kDay;
using fsl_test::kSomeTime;
using fsl_test::LastWriteTime;
using fsl_test::MakeFolder;
using fsl_test::TTempFolder;
using fsl_test::WriteFile;

class TBareConfigurator : public TConfigurator {
 public:
  explicit TBareConfigurator(TMessageSink* prog) : TConfigurator(prog) {}
};

const char kCfgOnDisk[] = "[General]\r\nTitle=FS\r\nClean_on_Exit=TRUE\r\n";

// A message table whose entry N reads "#N first|second": a test sees which message was
// printed with what, whatever its words.
std::string NumberedMessages() {
  std::string table;
  for (int i = 0; i < kMessageCount; ++i) table += "\"#" + std::to_string(i) + " %s|%s\",";
  return table;
}

// The line that message |message| makes in that table.
std::string Said(int message, const std::string& arg, const std::string& arg2 = std::string()) {
  return " #" + std::to_string(message) + " " + arg + "|" + arg2 + "\n";
}

// A simulator folder and a scenery.cfg in a temporary tree, with a library in memory that
// the tests fill area by area.
class SceneryFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(sim);
    MakeFolder(sim + "Addon Scenery");
    MakeFolder(root + "ProgramData");
    TSceneryLibraryTestAccess::SetSimFolder(lib.Library(), sim);
    TSceneryLibraryTestAccess::SetFileName(lib.Library(), root + "ProgramData\\scenery.cfg");
    WriteFile(lib.Library().FileName(), kCfgOnDisk);
    lib.Library().Sections().Add("General",
                                 new TSceneryArea("FS", "General", "", -1, false, true, "", -1));
    prog.SetMessages(NumberedMessages());
  }

  void AddArea(int32_t layer, const std::string& local, bool required = false,
               const std::string& title = "Area") {
    lib.Library().Sections().Add(TConfigurator::AreaSectionName(layer),
                                 new TSceneryArea(title, local, "", layer, true, required, "", -1));
    lib.Library().SetMaxAreaNumber(std::max(lib.Library().MaxAreaNumber(), layer));
  }

  // A folder below the simulator that InsertLayer accepts.
  void MakeSceneryFolder(const std::string& relative) {
    MakeFolder(sim + relative);
    MakeFolder(sim + relative + "\\scenery");
  }

  // Field inserted with its backup and saved, as an installer leaves it.
  void InstallField() {
    MakeSceneryFolder("Addon Scenery\\Field");
    ASSERT_TRUE(lib.InsertSceneryLayer("Addon Scenery\\Field", "Field"));
    lib.SaveToFile(std::string());
  }

  // The names in the folder of scenery.cfg.
  std::vector<std::string> CfgFolderNames() {
    std::vector<platform::DirEntry> entries;
    platform::FindFiles(root + "ProgramData\\*", &entries);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& e : entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
  }

  TTempFolder tmp;
  const std::string root = tmp.Path();
  const std::string sim = root + "FSX\\";
  TCapturingFrame prog;
  TBareConfigurator lib{&prog};
};

// --- "-c" -------------------------------------------------------------------------------

TEST_F(SceneryFoldersTest, RelativeSourceIsTakenFromTheCurrentFolderWhereItWasFound) {
  // The temporary folder is the current folder; the simulator has no "Here".
  MakeFolder(root + "Here");
  MakeFolder(root + "Here\\scenery");
  WriteFile(root + "Here\\scenery\\a.bgl", "SRC", kSomeTime);

  lib.CopySceneryFiles("Here", "Addon Scenery\\Here", cmOverwrite);

  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(ReadBytes(sim + "Addon Scenery\\Here\\scenery\\a.bgl"), "SRC");
  EXPECT_FALSE(platform::DirectoryExists(sim + "Here"));
}

TEST_F(SceneryFoldersTest, CopyModesAgainstAbsentOlderEqualAndNewerTargets) {
  struct Case {
    int mode;
    // Contents afterwards of absent, older, equal, newer, extra, sub\extra.
    std::vector<std::string> contents;
    int dots;
  };
  const std::string gone = "<unreadable>";
  const Case cases[] = {
      {0, {"SRC", "DST", "DST", "DST", "DST", "DST"}, 1},
      {1, {"SRC", "SRC", "SRC", "SRC", "DST", "DST"}, 4},
      {2, {"SRC", "SRC", "SRC", "DST", "DST", "DST"}, 3},
      // Five deletions, then four copies.
      {3, {"SRC", "SRC", "SRC", "SRC", gone, gone}, 9},
  };
  const std::vector<std::string> names = {"absent.bin", "older.bin", "equal.bin",
                                          "newer.bin",  "extra.bin", "sub\\extra.bin"};
  for (const Case& c : cases) {
    const std::string src = root + "src" + std::to_string(c.mode) + "\\";
    const std::string dst = root + "dst" + std::to_string(c.mode) + "\\";
    MakeFolder(src);
    for (int i = 0; i < 4; ++i) WriteFile(src + names[i], "SRC", kSomeTime);
    MakeFolder(dst);
    MakeFolder(dst + "sub");
    WriteFile(dst + "older.bin", "DST", kSomeTime - kDay);
    WriteFile(dst + "equal.bin", "DST", kSomeTime);
    WriteFile(dst + "newer.bin", "DST", kSomeTime + kDay);
    WriteFile(dst + "extra.bin", "DST", kSomeTime);
    WriteFile(dst + "sub\\extra.bin", "DST", kSomeTime);

    lib.CopySceneryFiles(src, dst, c.mode);

    EXPECT_EQ(prog.Take(), std::string(c.dots, '.') + "\n") << "mode " << c.mode;
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(ReadBytes(dst + names[i]), c.contents[i]) << "mode " << c.mode << " " << names[i];
      if (c.contents[i] == "SRC") {
        EXPECT_EQ(LastWriteTime(dst + names[i]), kSomeTime) << "copy keeps the source's time";
      }
    }
    if (c.mode == 0 || c.mode == 2) {
      EXPECT_EQ(LastWriteTime(dst + "newer.bin"), kSomeTime + kDay);
    }
    EXPECT_TRUE(platform::DirectoryExists(dst + "sub")) << "folders stay in mode " << c.mode;
    EXPECT_EQ(ReadBytes(src + "older.bin"), "SRC");
  }
}

TEST_F(SceneryFoldersTest, CopyBuildsTheWholeTreeBelowAMissingRelativeDestination) {
  const std::string src = root + "Download\\";
  MakeFolder(src);
  MakeFolder(src + "scenery");
  WriteFile(src + "scenery\\field.bgl", "bgl");
  MakeFolder(src + "texture");
  MakeFolder(src + "texture\\empty");
  WriteFile(src + "texture\\grass.bmp", "bmp");
  MakeFolder(src + "notes");

  // Relative to the simulator folder; neither "New" nor "Deep" exists yet.
  lib.CopySceneryFiles(src, "Addon Scenery\\New\\Deep", cmOverwrite);

  const std::string dst = sim + "Addon Scenery\\New\\Deep\\";
  EXPECT_EQ(prog.Take(), "..\n");
  EXPECT_EQ(ReadBytes(dst + "scenery\\field.bgl"), "bgl");
  EXPECT_EQ(ReadBytes(dst + "texture\\grass.bmp"), "bmp");
  EXPECT_TRUE(platform::DirectoryExists(dst + "texture\\empty"));
  EXPECT_TRUE(platform::DirectoryExists(dst + "notes"));
}

// Runs |hook| once, when the copy walk reports its first file.
class THookedCopy : public TFolderCopy {
 public:
  using TFolderCopy::TFolderCopy;
  void FileFound(platform::Folder& current, const std::string& folder,
                 const platform::DirEntry& entry) override {
    if (hook) {
      hook();
      hook = nullptr;
    }
    TFolderCopy::FileFound(current, folder, entry);
  }
  std::function<void()> hook;
};

TEST_F(SceneryFoldersTest, ANewDestinationShowsOnlyOnceItsWholeTreeIsCopied) {
  const std::string src = root + "src\\", dst = root + "dst\\";
  MakeFolder(src);
  MakeFolder(src + "sub");
  WriteFile(src + "a.bgl", "a");
  WriteFile(src + "sub\\b.bgl", "b");
  const TFolderWalk walk;
  TFolderProgress progress(&prog);
  THookedCopy copy(walk, progress, src, dst, cmOverwrite);
  bool seen_during_copy = true;
  std::vector<platform::DirEntry> beside;
  copy.hook = [&] { seen_during_copy = platform::DirectoryExists(dst); };
  copy.Run();
  EXPECT_FALSE(seen_during_copy);
  EXPECT_EQ(ReadBytes(dst + "a.bgl"), "a");
  EXPECT_EQ(ReadBytes(dst + "sub\\b.bgl"), "b");
  // Nothing is left beside it under a temporary name.
  platform::FindFiles(root + "*", &beside);
  for (const auto& e : beside) EXPECT_FALSE(platform::IsTemporaryName(e.name)) << e.name;
}

TEST_F(SceneryFoldersTest, ADestinationMadeByAnotherRunMeanwhileGetsTheFilesByTheMode) {
  struct Case {
    int mode;
    const char* theirs_after;  // their a.bgl after the copy
  };
  for (const Case c : {Case{cmKeepExisting, "theirs"}, Case{cmOverwrite, "a"}}) {
    const std::string own = root + "race" + std::to_string(c.mode) + "\\";
    const std::string src = own + "src\\", dst = own + "dst\\";
    MakeFolder(own);
    MakeFolder(src);
    MakeFolder(src + "sub");
    WriteFile(src + "a.bgl", "a");
    WriteFile(src + "sub\\b.bgl", "b");
    const TFolderWalk walk;
    TFolderProgress progress(&prog);
    THookedCopy copy(walk, progress, src, dst, c.mode);
    copy.hook = [&] {
      MakeFolder(dst);
      WriteFile(dst + "a.bgl", "theirs");
    };
    copy.Run();
    EXPECT_EQ(ReadBytes(dst + "a.bgl"), c.theirs_after) << c.mode;
    EXPECT_EQ(ReadBytes(dst + "sub\\b.bgl"), "b") << c.mode;
    // Each file counted once, though the walk went twice.
    EXPECT_EQ(prog.Take(), "..") << c.mode;
    std::vector<platform::DirEntry> beside;
    platform::FindFiles(own + "*", &beside);
    EXPECT_EQ(beside.size(), 2u) << c.mode;
  }
}

TEST_F(SceneryFoldersTest, CopyRefusesAnEmptyOrOverlappingDestination) {
  const std::string src = root + "src\\";
  MakeFolder(src);
  MakeFolder(src + "sub");
  const std::string marker = "fsl_copy_marker_" + std::to_string(std::random_device()()) + ".txt";
  WriteFile(src + marker, "SRC");
  MakeFolder(root + "src2");

  const std::string overlap = Said(kMsgFoldersOverlap, "");
  struct Case {
    std::string destination;
    int mode;
    std::string output;
  };
  const Case cases[] = {
      {"", cmOverwrite, Said(kMsgNoDestination, "")},
      {AnsiUpperCase(src), cmReplace, overlap},
      {root + "src", cmReplace, overlap},
      {root + "other\\..\\src\\", cmReplace, overlap},
      {src + "sub\\copy", cmOverwrite, overlap},
      {root, cmReplace, overlap},
  };
  for (const Case& c : cases) {
    lib.CopySceneryFiles(src, c.destination, c.mode);
    EXPECT_EQ(prog.Take(), c.output) << "to " << c.destination;
    EXPECT_EQ(ReadBytes(src + marker), "SRC") << "to " << c.destination;
  }
  // An empty source, the root of the current drive, is refused as such.
  lib.CopySceneryFiles("", root + "fromroot", cmOverwrite);
  EXPECT_EQ(prog.Take(), Said(kMsgNoSource, ""));
  EXPECT_FALSE(platform::DirectoryExists(root + "fromroot"));
  EXPECT_FALSE(platform::DirectoryExists(src + "sub\\copy"));
  // Had the empty destination been taken, the file would be in the drive's root.
  EXPECT_FALSE(platform::FileExists("\\" + marker));
  platform::DeleteFile("\\" + marker);

  // A sibling that merely shares the name's beginning is no overlap.
  lib.CopySceneryFiles(src, root + "src2", cmOverwrite);
  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(ReadBytes(root + "src2\\" + marker), "SRC");
}

TEST_F(SceneryFoldersTest, ReplaceRefusesDestinationsThatHoldTheSimulatorOrTheLibrary) {
  const std::string src = root + "src2\\";
  MakeFolder(src);
  WriteFile(src + "new.bgl", "new");
  WriteFile(sim + "fsx.exe", "exe");
  WriteFile(sim + "Addon Scenery\\a.txt", "a");
  struct Case {
    std::string destination;
    std::string shown;  // the resolved folder the message names
    std::string reason;
  };
  const Case cases[] = {
      {root + "programdata\\", root + "ProgramData", "holds the scenery library"},
      {root + "ProgramData\\Sub\\..", root + "ProgramData", "holds the scenery library"},
      {sim, ExcludeTrailingDelimiter(sim), "holds the simulator"},
      {sim + "Scenery\\..", ExcludeTrailingDelimiter(sim), "holds the simulator"},
      {"Addon Scenery\\", sim + "Addon Scenery", "is the Addon Scenery folder"},
      {sim + "ADDON SCENERY\\.", sim + "Addon Scenery", "is the Addon Scenery folder"},
  };
  for (const Case& c : cases) {
    lib.CopySceneryFiles(src, c.destination, cmReplace);
    EXPECT_EQ(prog.Take(), Said(kMsgCopyRefused, c.shown, c.reason)) << c.destination;
    EXPECT_EQ(ReadBytes(lib.Library().FileName()), kCfgOnDisk) << c.destination;
    EXPECT_EQ(ReadBytes(sim + "fsx.exe"), "exe") << c.destination;
    EXPECT_EQ(ReadBytes(sim + "Addon Scenery\\a.txt"), "a") << c.destination;
    EXPECT_FALSE(platform::FileExists(sim + "Addon Scenery\\new.bgl")) << c.destination;
  }
  // Copying without deleting stays allowed there.
  lib.CopySceneryFiles(src, "Addon Scenery", cmOverwrite);
  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(ReadBytes(sim + "Addon Scenery\\a.txt"), "a");
}

// --- "-r" -------------------------------------------------------------------------------

TEST_F(SceneryFoldersTest, RemoveEmptiesAndRemovesARelativeAreaFolder) {
  const std::string gone = sim + "Addon Scenery\\Gone\\";
  MakeSceneryFolder("Addon Scenery\\Gone");
  WriteFile(gone + "scenery\\a.bgl", "");
  WriteFile(gone + "readme.txt", "");
  MakeFolder(gone + "texture");
  MakeFolder(gone + "texture\\empty");
  WriteFile(gone + "texture\\t.bmp", "");
  MakeSceneryFolder("Addon Scenery\\Keep");
  WriteFile(sim + "Addon Scenery\\Keep\\scenery\\k.bgl", "");
  AddArea(1, "Addon Scenery\\Keep");
  AddArea(2, "Addon Scenery\\Gone");
  lib.Library().SetFoundLayer(2);

  lib.RemoveSceneryFiles(-1);

  EXPECT_EQ(prog.Take(), "...") << "one dot per file and no line end";
  EXPECT_FALSE(platform::DirectoryExists(gone));
  EXPECT_EQ(ReadBytes(sim + "Addon Scenery\\Keep\\scenery\\k.bgl"), "");
  ASSERT_EQ(lib.Library().Sections().Count(), 3);
  EXPECT_EQ(lib.Library().Layer(2)->FLocal, "Addon Scenery\\Gone");
  EXPECT_FALSE(lib.Library().Modified());
}

TEST_F(SceneryFoldersTest, RemoveLeavesProtectedAndUnsafeFoldersAlone) {
  MakeSceneryFolder("Addon Scenery\\Base");
  WriteFile(sim + "Addon Scenery\\Base\\scenery\\b.bgl", "");
  WriteFile(sim + "Addon Scenery\\a.txt", "");
  WriteFile(sim + "fsx.exe", "");
  WriteFile(root + "beside.txt", "");

  // The silent cases are the ones that find no area; every other refusal says in one line
  // which folder it kept and why.
  const std::string holds_sim = "holds the simulator";
  const std::string addon = "is the Addon Scenery folder";
  struct Case {
    std::string local;
    bool required;
    int32_t argument;    // the layer is always 1
    std::string reason;  // empty: nothing is printed
  };
  const Case cases[] = {
      {"Addon scenery", false, 1, "the Addon Scenery area"},
      {"Addon Scenery\\Base", true, 1, "required"},
      {"Addon Scenery\\Base", false, 7, ""},   // no such layer
      {"Addon Scenery\\Base", false, -1, ""},  // nothing found before
      {"ADDON SCENERY\\", false, 1, addon},
      {"Addon Scenery\\.", false, 1, addon},
      {"addon scenery\\Base\\..", false, 1, addon},
      {sim + "Addon Scenery", false, 1, addon},
      {"", false, 1, "is the root of a drive"},
      {".", false, 1, holds_sim},
      {"Scenery\\..", false, 1, holds_sim},
      {sim, false, 1, holds_sim},
      {ExcludeTrailingDelimiter(sim), false, 1, holds_sim},
      {"..", false, 1, holds_sim},
      {"..\\ProgramData", false, 1, "holds the scenery library"},
      {root + "PROGRAMDATA\\", false, 1, "holds the scenery library"},
  };
  for (const Case& c : cases) {
    while (lib.Library().Sections().Count() > 1) lib.Library().Sections().Delete(1);
    AddArea(1, c.local, c.required);
    lib.Library().SetFoundLayer(-1);
    lib.RemoveSceneryFiles(c.argument);
    const std::string output = prog.Take();
    if (c.reason.empty()) {
      EXPECT_EQ(output, "") << "'" << c.local << "'";
    } else if (c.reason == "required") {
      EXPECT_EQ(output, Said(kMsgAreaRequired, "Area"));
    } else if (c.reason == "the Addon Scenery area") {
      EXPECT_EQ(output, Said(kMsgAddonFolderNotRemoved, c.local));
    } else {
      const std::string head = " #" + std::to_string(kMsgRemovalRefused) + " ";
      const std::string tail = "|" + c.reason + "\n";
      EXPECT_TRUE(StartsText(head, output) && output.size() > head.size() + tail.size() &&
                  output.compare(output.size() - tail.size(), tail.size(), tail) == 0)
          << "'" << c.local << "': " << output;
    }
    EXPECT_TRUE(platform::FileExists(sim + "Addon Scenery\\Base\\scenery\\b.bgl")) << c.local;
    EXPECT_TRUE(platform::FileExists(sim + "Addon Scenery\\a.txt")) << c.local;
    EXPECT_TRUE(platform::FileExists(sim + "fsx.exe")) << c.local;
    EXPECT_TRUE(platform::FileExists(root + "beside.txt")) << c.local;
    EXPECT_TRUE(platform::FileExists(lib.Library().FileName())) << c.local;
  }
}

TEST(FolderPathsTest, DriveRootsAndNesting) {
  struct RootCase {
    const char* path;
    bool root;
  };
  const RootCase roots[] = {
      {"C:\\", true},
      {"C:", true},
      {"\\", true},
      {"\\\\srv\\share\\", true},
      {"\\\\srv\\share", true},
      {"C:\\FSX\\", false},
      {"\\\\srv\\share\\FSX\\", false},
  };
  for (const RootCase& c : roots) EXPECT_EQ(IsDriveRoot(c.path), c.root) << c.path;

  EXPECT_TRUE(IsSameOrBelow("c:\\fsx\\addon scenery\\", "C:\\FSX"));
  EXPECT_TRUE(IsSameOrBelow("C:\\FSX", "c:\\fsx\\"));
  EXPECT_FALSE(IsSameOrBelow("C:\\FSX2\\", "C:\\FSX\\"));
  EXPECT_FALSE(IsSameOrBelow("C:\\", "C:\\FSX\\"));
}

// --- "-i+" and "-i-" ----------------------------------------------------------------------

TEST_F(SceneryFoldersTest, BackupNameLiesBesideSceneryCfg) {
  const std::string dir = root + "ProgramData\\";
  struct Case {
    const char* title;
    const char* name;
  };
  const Case cases[] = {
      {"My Scenery", "scenery_CFG_Before_My_Scenery.cfg"},
      {"a\\b/c:d*e?f\"g<h>i|j", "scenery_CFG_Before_a_b_c_d_e_f_g_h_i_j.cfg"},
      {"tab\tend\x01", "scenery_CFG_Before_tab_end_.cfg"},
      {"Z\xFCrich-Kloten (LSZH)", "scenery_CFG_Before_Z\xFCrich-Kloten_(LSZH).cfg"},
  };
  for (const Case& c : cases) EXPECT_EQ(lib.BackupFileName(c.title), dir + c.name) << c.title;
}

TEST_F(SceneryFoldersTest, InsertTakesABackupOnceAndRemoveDeletesIt) {
  MakeSceneryFolder("Addon Scenery\\Field");
  MakeSceneryFolder("Addon Scenery\\Field2");
  const std::string backup = root + "ProgramData\\scenery_CFG_Before_My_Field.cfg";

  ASSERT_TRUE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Field", "My Field"));
  EXPECT_EQ(ReadBytes(backup), kCfgOnDisk);
  EXPECT_EQ(lib.Library().Sections().Count(), 2);
  EXPECT_TRUE(lib.Library().Modified());

  EXPECT_EQ(prog.Take(), "");

  // The backup of that title exists: a second install is refused before the library, with
  // one line that names the backup and the title.
  std::string messages;
  for (int i = 0; i < kMsgBackupExists; ++i) messages += "\"\",";
  prog.SetMessages(messages + "\"Backup %s exists: '%s'\"");
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  EXPECT_FALSE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Field2", "My Field"));
  EXPECT_EQ(prog.Take(), " Backup " + backup + " exists: 'My Field'\n");
  EXPECT_EQ(lib.Library().Sections().Count(), 2);
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(ReadBytes(backup), kCfgOnDisk);

  // The backup stays the restore point until the library without the area is saved.
  EXPECT_TRUE(lib.RemoveSceneryLayer("My Field"));
  EXPECT_EQ(lib.Library().Sections().Count(), 1);
  EXPECT_TRUE(platform::FileExists(backup));
  lib.SaveToFile(std::string());
  EXPECT_FALSE(platform::FileExists(backup));
  EXPECT_EQ(prog.Take(), "");
}

// A backup that cannot be made is an error that ends the run, never a quiet refusal: the
// installer would take the scenery for registered.
TEST_F(SceneryFoldersTest, InsertWhoseBackupCannotBeMadeFailsAndChangesNothing) {
  MakeSceneryFolder("Addon Scenery\\Field");
  ASSERT_TRUE(platform::DeleteFile(lib.Library().FileName()));  // gone since it was loaded
  try {
    lib.InsertSceneryLayer(sim + "Addon Scenery\\Field", "My Field");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    const std::string text = e.Message();
    EXPECT_NE(text.find("scenery_CFG_Before_My_Field.cfg"), std::string::npos) << text;
    EXPECT_NE(text.find(lib.Library().FileName() + ": "), std::string::npos) << text;
  }
  EXPECT_EQ(lib.Library().Sections().Count(), 1);
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_TRUE(CfgFolderNames().empty());
  EXPECT_EQ(prog.Take(), "");
}

TEST_F(SceneryFoldersTest, InsertOfAKnownFolderDeletesItsBackupAndSavesNothing) {
  MakeSceneryFolder("Addon Scenery\\Old");
  AddArea(1, "Addon Scenery\\Old");
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);

  EXPECT_FALSE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Old", "Old again"));
  EXPECT_EQ(prog.Take(), Said(kMsgFolderInLibrary, "Addon Scenery\\Old", "Area"));
  EXPECT_EQ(lib.Library().Sections().Count(), 2);
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(CfgFolderNames(), std::vector<std::string>{"scenery.cfg"});

  // What an earlier command of the same batch changed is still saved afterwards.
  TSceneryLibraryTestAccess::SetModified(lib.Library(), true);
  EXPECT_FALSE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Old", "Old again"));
  EXPECT_TRUE(lib.Library().Modified());
  EXPECT_EQ(CfgFolderNames(), std::vector<std::string>{"scenery.cfg"});
}

TEST_F(SceneryFoldersTest, RemoveLayerTouchesOnlyItsOwnBackup) {
  MakeSceneryFolder("Addon Scenery\\Other");
  ASSERT_TRUE(lib.InsertSceneryLayer("Addon Scenery\\Other", "Other"));
  AddArea(5, "Addon Scenery\\Manual", false, "Manual");
  const std::vector<std::string> names = {"scenery.cfg", "scenery_CFG_Before_Other.cfg"};

  EXPECT_FALSE(lib.RemoveSceneryLayer("Nobody"));
  EXPECT_EQ(prog.Take(), Said(kMsgNoAreaTitled, "Nobody"));
  EXPECT_EQ(lib.Library().Sections().Count(), 3);
  EXPECT_EQ(CfgFolderNames(), names);

  // Installed without a backup: the layer goes, and no backup is left behind.
  EXPECT_TRUE(lib.RemoveSceneryLayer("Manual"));
  EXPECT_EQ(lib.Library().Sections().Count(), 2);
  EXPECT_EQ(CfgFolderNames(), names);
}

TEST_F(SceneryFoldersTest, TitleThatNoFileNameCanHoldStillGetsItsBackup) {
  MakeSceneryFolder("Addon Scenery\\Paris");
  const std::string title = "Europe/Paris: \"Orly\"";

  ASSERT_TRUE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Paris", title));
  EXPECT_EQ(CfgFolderNames(), (std::vector<std::string>{
                                  "scenery.cfg", "scenery_CFG_Before_Europe_Paris___Orly_.cfg"}));
  EXPECT_EQ(lib.Library().Layer(1)->FTitle, title);

  EXPECT_TRUE(lib.RemoveSceneryLayer(title));
  lib.SaveToFile(std::string());
  EXPECT_EQ(CfgFolderNames(), std::vector<std::string>{"scenery.cfg"});
}

}  // namespace

namespace {

// Every refusal of an insertion names its reason in one line and leaves no trace: no area,
// no mark, no backup.
TEST_F(SceneryFoldersTest, EachRefusedInsertionSaysWhy) {
  MakeFolder(sim + "Addon Scenery\\Bare");  // no scenery folder inside
  MakeSceneryFolder("Addon Scenery\\Field");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string path;
    std::string line;
  };
  const Case cases[] = {
      {"already in the library", [&] { AddArea(1, "Addon Scenery\\Field", false, "Field One"); },
       sim + "Addon Scenery\\.\\Field",
       Said(kMsgFolderInLibrary, "Addon Scenery\\Field", "Field One")},
      {"no scenery folder", [] {}, sim + "Addon Scenery\\Bare",
       Said(kMsgNoSceneryFolder, "Addon Scenery\\Bare", "New")},
      {"the simulator's own folder", [] {}, sim,
       Said(kMsgSimulatorFolderItself, root + "FSX", "New")},
      {"the entry limit",
       [&] {
         for (int32_t n = 1; n <= 999; ++n) AddArea(n, "Addon Scenery\\A" + std::to_string(n));
       },
       sim + "Addon Scenery\\Field", Said(kMsgLibraryFull, "999", "New")},
      {"no layer number left", [&] { AddArea(INT32_MAX, "Addon Scenery\\Top"); },
       sim + "Addon Scenery\\Field", Said(kMsgNoLayerNumber, "2147483648", "New")},
  };
  for (const Case& c : cases) {
    while (lib.Library().Sections().Count() > 1) lib.Library().Sections().Delete(1);
    lib.Library().SetMaxAreaNumber(0);
    c.arrange();
    const int count = lib.Library().Sections().Count();
    TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
    EXPECT_FALSE(lib.InsertSceneryLayer(c.path, "New")) << c.what;
    EXPECT_EQ(prog.Take(), c.line) << c.what;
    EXPECT_EQ(lib.Library().Sections().Count(), count) << c.what;
    EXPECT_FALSE(lib.Library().Modified()) << c.what;
    EXPECT_EQ(CfgFolderNames(), std::vector<std::string>{"scenery.cfg"}) << c.what;
    // "-i" makes the same checks and says the same.
    EXPECT_EQ(lib.InsertLayer(c.path, "New", -1), -1) << c.what;
    EXPECT_EQ(prog.Take(), c.line) << c.what;
  }
  EXPECT_EQ(lib.InsertLayer(sim + "Addon Scenery\\Field", "New", 0), -1);
  EXPECT_EQ(prog.Take(), Said(kMsgNoLayerNumber, "0", "New"));
}

// A backup whose area is gone (deleted by hand, or a run killed between an uninstaller's
// steps) no longer blocks its title.
TEST_F(SceneryFoldersTest, AStaleBackupIsReplacedByTheNextInsertionOfItsTitle) {
  MakeSceneryFolder("Addon Scenery\\Field");
  const std::string backup = lib.BackupFileName("My Field");
  WriteFile(backup, "stale");

  // A refused insertion leaves the stale backup as it is.
  EXPECT_FALSE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Nowhere", "My Field"));
  EXPECT_EQ(prog.Take(), Said(kMsgNoSceneryFolder, "Addon Scenery\\Nowhere", "My Field"));
  EXPECT_EQ(ReadBytes(backup), "stale");

  ASSERT_TRUE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Field", "My Field"));
  EXPECT_EQ(prog.Take(), Said(kMsgStaleBackupReplaced, backup, "My Field"));
  EXPECT_EQ(ReadBytes(backup), kCfgOnDisk);
  EXPECT_EQ(lib.Library().Sections().Count(), 2);

  // Now it has its area again; so has a title that shares its file name.
  EXPECT_FALSE(lib.InsertSceneryLayer(sim + "Addon Scenery\\Field", "My_Field"));
  EXPECT_EQ(prog.Take(), Said(kMsgBackupExists, backup, "My_Field"));
}

TEST_F(SceneryFoldersTest, RemovingATitleWithOnlyItsBackupLeftDeletesTheBackup) {
  const std::string backup = lib.BackupFileName("Gone");
  AddArea(1, "Addon Scenery\\Base", true, "Base");

  // Nothing of the title at all, and a required area: refused, with the reason.
  EXPECT_FALSE(lib.RemoveSceneryLayer("Gone"));
  EXPECT_EQ(prog.Take(), Said(kMsgNoAreaTitled, "Gone"));
  EXPECT_FALSE(lib.RemoveSceneryLayer("Base"));
  EXPECT_EQ(prog.Take(), Said(kMsgAreaRequired, "Base"));
  EXPECT_EQ(lib.Library().Sections().Count(), 2);

  // The library on disk is the one in memory: the stale backup goes at once.
  WriteFile(backup, "stale");
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  EXPECT_TRUE(lib.RemoveSceneryLayer("Gone"));
  EXPECT_EQ(prog.Take(), Said(kMsgStaleBackupDeleted, backup));
  EXPECT_FALSE(platform::FileExists(backup));

  // An earlier command of the batch changed the library: the area may still be on disk, so
  // the backup goes only with the save.
  WriteFile(backup, "stale");
  TSceneryLibraryTestAccess::SetModified(lib.Library(), true);
  EXPECT_TRUE(lib.RemoveSceneryLayer("Gone"));
  EXPECT_EQ(prog.Take(), "");
  EXPECT_TRUE(platform::FileExists(backup));
  lib.SaveToFile(std::string());
  EXPECT_EQ(prog.Take(), Said(kMsgStaleBackupDeleted, backup));
  EXPECT_FALSE(platform::FileExists(backup));
}

// The backup is the restore point until the library without the area is on disk: when the
// save fails, both stay.
TEST_F(SceneryFoldersTest, RemovalKeepsTheBackupWhenTheSaveFails) {
  ASSERT_NO_FATAL_FAILURE(InstallField());
  const std::string backup = lib.BackupFileName("Field");
  const std::string saved = ReadBytes(lib.Library().FileName());

  ASSERT_TRUE(lib.RemoveSceneryLayer("Field"));
  const std::string cfg = lib.Library().FileName();
  TSceneryLibraryTestAccess::SetFileName(lib.Library(),
                                         root + "Gone\\scenery.cfg");  // a save that cannot be made
  EXPECT_THROW(lib.SaveToFile(std::string()), std::exception);
  EXPECT_TRUE(platform::FileExists(backup));
  EXPECT_EQ(ReadBytes(cfg), saved);

  // The doomed backup is forgotten with the failed save: a later save keeps it.
  TSceneryLibraryTestAccess::SetFileName(lib.Library(), cfg);
  lib.SaveToFile(std::string());
  EXPECT_TRUE(platform::FileExists(backup));
}

// A removal earlier in a batch whose area a later command brought back keeps its backup.
TEST_F(SceneryFoldersTest, ABackupWhoseAreaCameBackBeforeTheSaveStays) {
  ASSERT_NO_FATAL_FAILURE(InstallField());
  const std::string backup = lib.BackupFileName("Field");
  const std::string saved = ReadBytes(lib.Library().FileName());

  ASSERT_TRUE(lib.RemoveSceneryLayer("Field"));
  lib.Library().LoadFromText(saved);  // as "-ca" of a configuration that holds the area
  lib.SaveToFile(std::string());
  EXPECT_TRUE(platform::FileExists(backup));
  EXPECT_EQ(prog.Take(), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "discovery/fs_registry.h"
#include "discovery/testing/fake_registry.h"
#include "frame/ansi_text.h"
#include "frame/testing/temp_folder.h"
#include "library/scenery_library.h"
#include "library/testing/test_library.h"
#include "platform/file_system.h"

namespace {

using platform::RegistryRoot;

const char kFs9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFsxKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
const char kShellFolders[] =
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

class SceneryLocate : public testing::Test {
 protected:
  void TearDown() override { TFSRegistry::UseRegistryForTesting(nullptr); }

  void Install(bool fs9, bool fsx, const std::string& common_app_data = "C:\\ProgramData",
               const std::string& fs9_path = "C:\\FS9", const std::string& fsx_path = "C:\\FSX\\") {
    TFakeRegistry reg;
    if (fs9) reg.SetText(RegistryRoot::kCurrentUser, kFs9Key, "AppPath", fs9_path);
    if (fsx) reg.SetText(RegistryRoot::kCurrentUser, kFsxKey, "AppPath", fsx_path);
    if (!common_app_data.empty()) {
      reg.SetText(RegistryRoot::kLocalMachine, kShellFolders, "Common AppData", common_app_data);
    }
    TFSRegistry::UseRegistryForTesting([reg] { return std::make_unique<TFakeRegistry>(reg); });
  }
};

TEST_F(SceneryLocate, ChoosesTheLibraryOfTheRequestedSimulator) {
  struct Case {
    const char* what;
    bool fs9, fsx;
    int32_t choice;
    const char* path;
    const char* sim_folder;
  };
  const Case cases[] = {
      {"nothing installed", false, false, -1, "", "unchanged"},
      {"FSX asked, only FS9", true, false, 10, "", "unchanged"},
      {"FS9 asked, only FSX", false, true, 9, "", "unchanged"},
      {"default, both", true, true, -1, "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg",
       "C:\\FSX\\"},
      {"FSX asked, both", true, true, 10, "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg",
       "C:\\FSX\\"},
      {"FS9 asked, both", true, true, 9, "C:\\FS9\\scenery.cfg", "C:\\FS9\\"},
      {"default, only FS9", true, false, -1, "C:\\FS9\\scenery.cfg", "C:\\FS9\\"},
      {"another number counts as default", true, true, 7,
       "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg", "C:\\FSX\\"},
  };
  for (const Case& c : cases) {
    Install(c.fs9, c.fsx);
    TTestLumara doc;
    doc.FSimFolder = "unchanged";
    EXPECT_EQ(doc.LocateSceneryCfg(c.choice), c.path) << c.what;
    EXPECT_EQ(doc.FSimFolder, c.sim_folder) << c.what;
  }
}

TEST_F(SceneryLocate, WithoutCommonAppDataTheFsxPathStartsAtTheRoot) {
  Install(false, true, "");
  TTestLumara doc;
  EXPECT_EQ(doc.LocateSceneryCfg(-1), "\\Microsoft\\FSX\\scenery.cfg");
  EXPECT_EQ(doc.FSimFolder, "C:\\FSX\\");
}

TEST_F(SceneryLocate, CreationLoadsTheLibraryWhenItExists) {
  TTempWorkingFolder tmp;
  WriteIn(tmp, "scenery.cfg",
          CfgText({"[General]", "Title=FS9", "Clean_on_Exit=TRUE", "[Area.004]", "Local=x",
                   "Layer=1", "Active=1", "Required=0"}));
  Install(true, false, "C:\\ProgramData", ExcludeTrailingDelimiter(tmp.WinPath()));
  TFSLumara doc(9);
  EXPECT_EQ(doc.FCfgFileName, tmp.WinPath("scenery.cfg"));
  EXPECT_EQ(doc.FSimFolder, tmp.WinPath());
  ASSERT_EQ(doc.FSections.Count(), 2);
  EXPECT_EQ(doc.Layer(0)->FTitle, "FS9");
  EXPECT_EQ(doc.FMaxAreaNumber, 4);
  EXPECT_FALSE(doc.FModified);
  EXPECT_EQ(doc.FFoundLayer, 0);
}

TEST_F(SceneryLocate, CreationPrefersFsxWhenBothAreInstalled) {
  TTempWorkingFolder tmp;
  WriteIn(tmp, "scenery.cfg", CfgText({"[General]", "Title=FS9", "Clean_on_Exit=TRUE"}));
  ASSERT_TRUE(platform::CreateDirectory(tmp.WinPath("Microsoft")));
  ASSERT_TRUE(platform::CreateDirectory(tmp.WinPath("Microsoft\\FSX")));
  const std::string fsx_cfg = tmp.WinPath("Microsoft\\FSX\\scenery.cfg");
  WriteIn(tmp, "Microsoft\\FSX\\scenery.cfg",
          CfgText({"[General]", "Title=FSX", "Clean_on_Exit=TRUE"}));
  Install(true, true, ExcludeTrailingDelimiter(tmp.WinPath()),
          ExcludeTrailingDelimiter(tmp.WinPath()), "C:\\FSX");

  TFSLumara doc(-1);
  EXPECT_EQ(doc.FCfgFileName, fsx_cfg);
  ASSERT_EQ(doc.FSections.Count(), 1);
  EXPECT_EQ(doc.Layer(0)->FTitle, "FSX");
}

TEST_F(SceneryLocate, CreationWithoutALibraryLeavesTheDocumentEmpty) {
  TTempWorkingFolder tmp;
  struct Case {
    bool fs9, fsx;
    int32_t choice;
  };
  // FS9 asked with only FSX; FSX whose library file does not exist.
  for (const Case& c : {Case{false, true, 9}, Case{false, true, -1}}) {
    Install(c.fs9, c.fsx, ExcludeTrailingDelimiter(tmp.WinPath()));
    TFSLumara doc(c.choice);
    EXPECT_EQ(doc.FCfgFileName, "");
    EXPECT_EQ(doc.FSections.Count(), 0);
    EXPECT_EQ(doc.FLoadWarnings, 0);
    EXPECT_FALSE(doc.FModified);
  }
}

}  // namespace

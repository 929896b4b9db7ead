#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "discovery/simulator_registry.h"
#include "discovery/testing/fake_registry.h"
#include "library/library_location.h"
#include "library/scenery_library.h"
#include "library/testing/test_library.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/testing/temp_folder.h"

namespace {

using platform::RegistryRoot;

const char kFs9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFsxKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
const char kShellFolders[] =
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

class SceneryLocate : public testing::Test {
 protected:
  void SetUp() override {
    // The default choice passes over a simulator whose folder is not there.
    ASSERT_TRUE(platform::CreateDirectory(sims_.WinPath("FS9")));
    ASSERT_TRUE(platform::CreateDirectory(sims_.WinPath("FSX")));
  }

  // An empty folder stands for the fixture's own, which is there.
  void Install(bool fs9, bool fsx, const std::string& common_app_data = "C:\\ProgramData",
               std::string fs9_path = std::string(), std::string fsx_path = std::string()) {
    if (fs9_path.empty()) fs9_path = fs9_;
    if (fsx_path.empty()) fsx_path = fsx_ + "\\";
    TFakeRegistry reg;
    if (fs9) reg.SetText(RegistryRoot::kCurrentUser, kFs9Key, "AppPath", fs9_path);
    if (fsx) reg.SetText(RegistryRoot::kCurrentUser, kFsxKey, "AppPath", fsx_path);
    if (!common_app_data.empty()) {
      reg.SetText(RegistryRoot::kLocalMachine, kShellFolders, "Common AppData", common_app_data);
    }
    Use(reg);
  }

  // The lookups of the test go to a registry probed from |reg|.
  void Use(const TFakeRegistry& reg) {
    registry_ = std::make_unique<TSimulatorRegistry>(std::make_unique<TFakeRegistry>(reg));
    installed_ = registry_->Probe();
  }
  TLibraryLocation Locate(int32_t choice) { return LocateLibrary(*registry_, installed_, choice); }

  std::unique_ptr<TSimulatorRegistry> registry_;
  TInstalledSimulators installed_;
  TTempWorkingFolder sims_;
  const std::string fs9_ = sims_.WinPath("FS9");  // as registered: without its delimiter
  const std::string fsx_ = sims_.WinPath("FSX");
};

TEST_F(SceneryLocate, ChoosesTheLibraryOfTheRequestedSimulator) {
  struct Case {
    const char* what;
    bool fs9, fsx;
    int32_t choice;
    std::string path;
    std::string sim_folder;
  };
  const std::string fsx_cfg = "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg";
  const Case cases[] = {
      {"nothing installed", false, false, -1, "", ""},
      {"FSX asked, only FS9", true, false, 10, "", ""},
      {"FS9 asked, only FSX", false, true, 9, "", ""},
      {"default, both", true, true, -1, fsx_cfg, fsx_ + "\\"},
      {"FSX asked, both", true, true, 10, fsx_cfg, fsx_ + "\\"},
      {"FS9 asked, both", true, true, 9, fs9_ + "\\scenery.cfg", fs9_ + "\\"},
      {"default, only FS9", true, false, -1, fs9_ + "\\scenery.cfg", fs9_ + "\\"},
      {"another number counts as default", true, true, 7, fsx_cfg, fsx_ + "\\"},
  };
  for (const Case& c : cases) {
    Install(c.fs9, c.fsx);
    const TLibraryLocation where = Locate(c.choice);
    EXPECT_EQ(where.FFile, c.path) << c.what;
    EXPECT_EQ(where.FSimFolder, c.sim_folder) << c.what;
    EXPECT_TRUE(where.FPassedOver.empty()) << c.what;
  }
}

// A registration left behind by an uninstall: the default choice passes over it and says
// which one; a forced version is taken as it is.
TEST_F(SceneryLocate, TheDefaultChoicePassesOverASimulatorWhoseFolderIsGone) {
  const std::string gone = sims_.WinPath("Uninstalled\\");
  Install(true, true, "C:\\ProgramData", fs9_, gone);
  EXPECT_EQ(installed_.FFolderMissing.count(), 1u);
  EXPECT_TRUE(installed_.FFolderMissing.test(10));
  TLibraryLocation where = Locate(-1);
  EXPECT_EQ(where.FFile, fs9_ + "\\scenery.cfg");
  EXPECT_EQ(where.FPassedOver, std::vector<int32_t>{10});

  where = Locate(10);
  EXPECT_EQ(where.FFile, "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg");
  EXPECT_EQ(where.FSimFolder, gone);
  EXPECT_EQ(where.FSimVersion, 10);
  EXPECT_TRUE(where.FPassedOver.empty());

  // None left: no library, and each one passed over is named.
  Install(true, true, "C:\\ProgramData", sims_.WinPath("NoFS9"), gone);
  where = Locate(-1);
  EXPECT_EQ(where.FFile, "");
  EXPECT_EQ(where.FSimVersion, 0);
  EXPECT_EQ(where.FPassedOver, (std::vector<int32_t>{10, 9}));
}

TEST_F(SceneryLocate, WithoutCommonAppDataTheFsxPathStartsAtTheRoot) {
  Install(false, true, "");
  const TLibraryLocation where = Locate(-1);
  EXPECT_EQ(where.FFile, "\\Microsoft\\FSX\\scenery.cfg");
  EXPECT_EQ(where.FSimFolder, fsx_ + "\\");
}

TEST_F(SceneryLocate, LoadingTakesTheLocatedLibrary) {
  TTempWorkingFolder tmp;
  WriteIn(tmp, "scenery.cfg",
          CfgText({"[General]", "Title=FS9", "Clean_on_Exit=TRUE", "[Area.004]", "Local=x",
                   "Layer=1", "Active=1", "Required=0"}));
  Install(true, false, "C:\\ProgramData", ExcludeTrailingDelimiter(tmp.WinPath()));
  TSceneryLibrary doc;
  doc.Load(Locate(9));
  EXPECT_EQ(doc.SimVersion(), 9);
  EXPECT_EQ(doc.FileName(), tmp.WinPath("scenery.cfg"));
  EXPECT_EQ(doc.SimFolder(), tmp.WinPath());
  ASSERT_EQ(doc.Sections().Count(), 2);
  EXPECT_EQ(doc.Layer(0)->FTitle, "FS9");
  EXPECT_EQ(doc.MaxAreaNumber(), 4);
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(doc.FoundLayer(), 0);
}

TEST_F(SceneryLocate, TheDefaultChoiceLoadsFsxWhenBothAreInstalled) {
  TTempWorkingFolder tmp;
  WriteIn(tmp, "scenery.cfg", CfgText({"[General]", "Title=FS9", "Clean_on_Exit=TRUE"}));
  ASSERT_TRUE(platform::CreateDirectory(tmp.WinPath("Microsoft")));
  ASSERT_TRUE(platform::CreateDirectory(tmp.WinPath("Microsoft\\FSX")));
  const std::string fsx_cfg = tmp.WinPath("Microsoft\\FSX\\scenery.cfg");
  WriteIn(tmp, "Microsoft\\FSX\\scenery.cfg",
          CfgText({"[General]", "Title=FSX", "Clean_on_Exit=TRUE"}));
  Install(true, true, ExcludeTrailingDelimiter(tmp.WinPath()),
          ExcludeTrailingDelimiter(tmp.WinPath()), fsx_);

  TSceneryLibrary doc;
  doc.Load(Locate(-1));
  EXPECT_EQ(doc.FileName(), fsx_cfg);
  ASSERT_EQ(doc.Sections().Count(), 1);
  EXPECT_EQ(doc.Layer(0)->FTitle, "FSX");
}

// The other simulators: each one's folder from its key, its library below the common (or,
// for Prepar3D v2, the roaming) application data.
TEST_F(SceneryLocate, FindsTheLibraryOfEveryOtherSimulator) {
  TTempWorkingFolder tmp;
  const std::string common = ExcludeTrailingDelimiter(tmp.WinPath("common"));
  const std::string roaming = ExcludeTrailingDelimiter(tmp.WinPath("roaming"));
  const std::string se = ExcludeTrailingDelimiter(tmp.WinPath("SE"));
  ASSERT_TRUE(platform::CreateDirectory(se));
  TFakeRegistry reg;
  reg.SetText(RegistryRoot::kLocalMachine, kShellFolders, "Common AppData", common);
  reg.SetText(RegistryRoot::kCurrentUser, kShellFolders, "AppData", roaming);
  reg.SetText(RegistryRoot::kCurrentUser,
              "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0",
              "AppPath", se);
  reg.SetText(RegistryRoot::kLocalMachine, "\\Software\\LockheedMartin\\Prepar3D", "AppPath",
              "C:\\P1\\");
  for (int v = 2; v <= 6; ++v) {
    reg.SetText(RegistryRoot::kCurrentUser,
                "\\Software\\Lockheed Martin\\Prepar3D v" + std::to_string(v), "AppPath",
                "C:\\P" + std::to_string(v));
  }
  Use(reg);
  struct Case {
    int32_t choice;
    std::string path, sim_folder;
  };
  const Case cases[] = {
      {-1, common + "\\Microsoft\\FSX-SE\\scenery.cfg", se + "\\"},
      {11, common + "\\Microsoft\\FSX-SE\\scenery.cfg", se + "\\"},
      {21, common + "\\Lockheed Martin\\Prepar3D\\scenery.cfg", "C:\\P1\\"},
      // v2 without a library in either place: the common one is named.
      {22, common + "\\Lockheed Martin\\Prepar3D v2\\scenery.cfg", "C:\\P2\\"},
      {24, common + "\\Lockheed Martin\\Prepar3D v4\\scenery.cfg", "C:\\P4\\"},
      {26, common + "\\Lockheed Martin\\Prepar3D v6\\scenery.cfg", "C:\\P6\\"},
      {10, "", ""},
  };
  for (const Case& c : cases) {
    const TLibraryLocation where = Locate(c.choice);
    EXPECT_EQ(where.FFile, c.path) << c.choice;
    EXPECT_EQ(where.FSimFolder, c.sim_folder) << c.choice;
    EXPECT_EQ(where.FSimVersion, c.path.empty() ? 0 : c.choice == -1 ? 11 : c.choice);
  }

  // Prepar3D v2's library in the roaming folder is found there; one in the common folder
  // comes first.
  const std::string v2 = "\\Lockheed Martin\\Prepar3D v2\\scenery.cfg";
  std::filesystem::create_directories(tmp.HostPath("roaming/Lockheed Martin/Prepar3D v2"));
  WriteIn(tmp, "roaming" + v2, CfgText({"[General]", "Title=v2", "Clean_on_Exit=TRUE"}));
  EXPECT_EQ(Locate(22).FFile, roaming + v2);
  std::filesystem::create_directories(tmp.HostPath("common/Lockheed Martin/Prepar3D v2"));
  WriteIn(tmp, "common" + v2, CfgText({"[General]", "Title=v2", "Clean_on_Exit=TRUE"}));
  EXPECT_EQ(Locate(22).FFile, common + v2);
}

}  // namespace

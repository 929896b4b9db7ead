#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/message_numbers.h"
#include "frame/testing/capturing_program.h"
#include "library/testing/library_access.h"
#include "operations/configurator.h"
#include "operations/testing/temp_folder.h"
#include "platform/file_system.h"

namespace {

using fsl_test::MakeFolder;
using fsl_test::TTempFolder;

class TBareConfigurator : public TConfigurator {
 public:
  explicit TBareConfigurator(TMessageSink* prog) : TConfigurator(prog) {
    Library().Sections().Add("General",
                             new TSceneryArea("Scenery", "General", "", -1, false, true, "", -1));
  }
};

// A library in a throwaway simulator folder whose areas' folders are made as asked.
class SceneryCheckTest : public ::testing::Test {
 protected:
  enum TFolder { fdScenery, fdNoScenery, fdMissing };

  void SetUp() override {
    std::string messages;
    for (int i = 0; i < kMessageCount; ++i) {
      if (i == kMsgLoadWarnings)
        messages += "\"Duplicate layer=nnn or area.nnn detected during loading!\",";
      else if (i == kMsgCheckUnknown)
        messages += "\" - cannot look: %s\",";
      else if (i == kMsgCheckUnknownKept)
        messages += "\" - cannot look, kept: %s\",";
      else
        messages += "\"m" + std::to_string(i) + "\",";
    }
    prog.SetMessages(messages);
    TSceneryLibraryTestAccess::SetSimFolder(lib.Library(), temp.Path());
    MakeFolder(temp.Path() + "Addon Scenery");
  }

  // Area.nnn for |area_number| with folder Addon Scenery\<folder_name>.
  void Add(int32_t area_number, int32_t layer, const std::string& folder_name, TFolder folder,
           bool required = false) {
    const std::string local = "Addon Scenery\\" + folder_name;
    if (folder != fdMissing) MakeFolder(temp.Path() + local);
    if (folder == fdScenery) MakeFolder(temp.Path() + local + "\\scenery");
    lib.Library().Sections().Add(TConfigurator::AreaSectionName(area_number),
                                 new TSceneryArea("", local, "", layer, true, required, "", -1));
    if (area_number > lib.Library().MaxAreaNumber()) lib.Library().SetMaxAreaNumber(area_number);
  }

  std::string Describe() const {
    std::string text;
    for (int i = 1; i < lib.Library().Sections().Count(); ++i) {
      if (!text.empty()) text += ' ';
      text += lib.Library().Sections().Strings(i) + ":" +
              std::to_string(lib.Library().Layer(i)->FLayer);
    }
    return text;
  }

  TTempFolder temp;
  TCapturingFrame prog;
  TBareConfigurator lib{&prog};
};

TEST_F(SceneryCheckTest, SoundLibraryGivesOneLineOfDots) {
  Add(1, 1, "A", fdScenery);
  // An absolute folder is tested where it points.
  MakeFolder(temp.Path() + "Elsewhere");
  MakeFolder(temp.Path() + "Elsewhere\\scenery");
  lib.Library().Sections().Add(
      "Area.002", new TSceneryArea("", temp.Path() + "Elsewhere", "", 2, true, false, "", -1));
  lib.CheckSceneryCfg(true);
  EXPECT_EQ(prog.Take(), "...\n");
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(lib.Library().Sections().Count(), 3);
}

TEST_F(SceneryCheckTest, ReportsWithoutRepairing) {
  Add(4, -1, "D", fdMissing);
  Add(3, 0, "C", fdScenery);
  Add(1, 1, "A", fdScenery);
  Add(2, 2, "B", fdNoScenery);
  Add(5, 3, "E", fdScenery);
  lib.CheckSceneryCfg(false);
  EXPECT_EQ(prog.Take(),
            ".\n"
            " [Area.004] - Addon Scenery\\D - negative layer!\n"
            " [Area.003] - Addon Scenery\\C - negative layer!\n"
            ".\n"
            " [Area.002] - Addon Scenery\\B - path not found!\n"
            ".\n");
  EXPECT_EQ(Describe(), "Area.004:-1 Area.003:0 Area.001:1 Area.002:2 Area.005:3");
  EXPECT_FALSE(lib.Library().Modified());
}

TEST_F(SceneryCheckTest, RepairRemovesFailingAreasButKeepsRequiredOnes) {
  Add(1, 1, "A", fdScenery);
  Add(2, 2, "B", fdMissing);
  Add(3, 3, "C", fdNoScenery);
  Add(4, 4, "D", fdScenery);
  Add(5, 5, "E", fdMissing, true);
  Add(6, 6, "F", fdMissing);
  lib.CheckSceneryCfg(true);
  EXPECT_EQ(prog.Take(),
            "..\n"
            " [Area.002] - Addon Scenery\\B - path not found!\n"
            " [Area.003] - Addon Scenery\\C - path not found!\n"
            ".\n"
            " [Area.005] - Addon Scenery\\E - path not found!\n"
            " [Area.006] - Addon Scenery\\F - path not found!\n");
  EXPECT_EQ(Describe(), "Area.001:1 Area.004:2 Area.005:3");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 5);
  EXPECT_TRUE(lib.Library().Modified());

  // The required area is reported again on the next check.
  lib.CheckSceneryCfg(true);
  EXPECT_EQ(prog.Take(), "...\n [Area.005] - Addon Scenery\\E - path not found!\n");
}

// A share that no server answers for: its folder may be there or not. The check names it
// with the system's reason, goes on, and never removes it.
TEST_F(SceneryCheckTest, AFolderOfUnknownStateIsReportedAndKept) {
  Add(1, 1, "A", fdScenery);
  lib.Library().Sections().Add(
      "Area.002", new TSceneryArea("", "\\\\server\\share", "", 2, true, false, "", -1));
  Add(3, 3, "C", fdMissing);
  Add(4, 4, "D", fdScenery);
  lib.Library().SetMaxAreaNumber(4);
  const std::string share = " [Area.002] - \\\\server\\share - cannot look";
  const std::string reason = ": \\\\server\\share\\scenery: ";
  for (const bool repair : {false, true}) {
    lib.CheckSceneryCfg(repair);
    const std::string output = prog.Take();
    std::string head = "..\n" + share;
    head += repair ? ", kept" : "";
    head += reason;
    ASSERT_EQ(output.substr(0, head.size()), head) << output;
    const size_t reason_end = output.find('\n', head.size());
    ASSERT_NE(reason_end, std::string::npos);
    EXPECT_GT(reason_end, head.size()) << "no reason given";
    EXPECT_EQ(output.substr(reason_end), "\n [Area.003] - Addon Scenery\\C - path not found!\n.\n");
  }
  EXPECT_EQ(Describe(), "Area.001:1 Area.002:2 Area.004:3");
  EXPECT_TRUE(lib.Library().Modified());
}

TEST_F(SceneryCheckTest, RepairOfAreasWithoutLayerNumberRenumbersNothing) {
  Add(1, -1, "A", fdScenery);
  Add(2, 0, "B", fdScenery);
  Add(3, 1, "C", fdScenery);
  Add(4, 2, "D", fdScenery);
  lib.CheckSceneryCfg(true);
  EXPECT_EQ(Describe(), "Area.003:1 Area.004:2");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 4);
}

TEST_F(SceneryCheckTest, ReportsLoadFindingsFirst) {
  Add(1, 1, "A", fdScenery);
  TSceneryLibraryTestAccess::SetLoadWarnings(lib.Library(), lwDuplicateLayers);
  lib.CheckSceneryCfg(false);
  EXPECT_EQ(prog.Take(), " Duplicate layer=nnn or area.nnn detected during loading!\n..\n");
  EXPECT_EQ(lib.Library().LoadWarnings(), lwDuplicateLayers);
  EXPECT_FALSE(lib.Library().Modified());
}

// The shipped FSX library in a simulator folder without any scenery: every area fails, and
// only the required ones stay, numbered without gaps, in a library that saves and loads.
TEST_F(SceneryCheckTest, RepairOfTheShippedLibraryKeepsTheRequiredAreas) {
  const char* root = std::getenv("FSL_SHARED_FIXTURES");
  if (root == nullptr || !platform::DirectoryExists(std::string(root) + "\\real")) {
    GTEST_SKIP() << "the shared real libraries are not there";
  }
  lib.LoadFromFile(std::string(root) + "\\real\\fsx-default-scenery.cfg");
  ASSERT_EQ(lib.Library().Sections().Count(), 121);
  std::vector<std::string> required;
  for (int i = 1; i < lib.Library().Sections().Count(); ++i) {
    if (lib.Library().Layer(i)->FRequired) required.push_back(lib.Library().Sections().Strings(i));
  }
  ASSERT_FALSE(required.empty());

  lib.CheckSceneryCfg(true);
  const std::string output = prog.Take();
  size_t reported = 0;
  for (size_t p = output.find(" - path not found!"); p != std::string::npos;
       p = output.find(" - path not found!", p + 1)) {
    ++reported;
  }
  EXPECT_EQ(reported, 120u);
  ASSERT_EQ(lib.Library().Sections().Count(), static_cast<int>(required.size()) + 1);
  for (int i = 1; i < lib.Library().Sections().Count(); ++i) {
    EXPECT_EQ(lib.Library().Sections().Strings(i), required[i - 1]);
    EXPECT_EQ(lib.Library().Layer(i)->FLayer, i);
  }
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 119);  // Area.120, Addon Scenery, went last

  const std::string saved = temp.Path() + "scenery.cfg";
  lib.SaveToFile(saved);
  lib.LoadFromFile(saved);
  EXPECT_EQ(lib.Library().Sections().Count(), static_cast<int>(required.size()) + 1);
  EXPECT_EQ(lib.Library().LoadWarnings(), 0);
}

}  // namespace

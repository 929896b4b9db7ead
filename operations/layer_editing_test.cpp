#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "library/testing/library_access.h"
#include "operations/configurator.h"
#include "operations/testing/temp_folder.h"
#include "platform/ansi_text.h"

namespace {

using fsl_test::MakeFolder;
using fsl_test::TTempFolder;

// A thousand inserts, folder tests included: about 0.2 s optimized, 0.5 s unoptimized and
// 1 s with sanitizers here. The budgets leave room for a small machine busy with other
// tests; a search that grows with the square of the library still blows through them.
#ifdef NDEBUG
constexpr int64_t kBatchBudgetMs = 3000;
#else
constexpr int64_t kBatchBudgetMs = 15000;
#endif

// A configurator over a library built in memory: [General] and nothing else at first.
class TBareConfigurator : public TConfigurator {
 public:
  TBareConfigurator() : TConfigurator(nullptr) {
    Library().Sections().Add("General",
                             new TSceneryArea("Scenery", "General", "", -1, false, true, "", -1));
  }

  // An area named Area.nnn for |area_number|, titled like its section so that a test can
  // see whether name and record still go together.
  TSceneryArea* Add(int32_t area_number, int32_t layer, const std::string& local,
                    bool active = true, bool required = false) {
    const std::string name = AreaSectionName(area_number);
    auto* area = new TSceneryArea(name, local, "", layer, active, required, "", -1);
    Library().Sections().Add(name, area);
    if (area_number > Library().MaxAreaNumber()) Library().SetMaxAreaNumber(area_number);
    return area;
  }

  // Areas numbered 1, 2, ... in list order, holding the given layers, folder Addon
  // Scenery\L<layer>.
  void AddLayers(const std::vector<int32_t>& layers) {
    for (int32_t layer : layers) {
      Add(Library().Sections().Count(), layer, "Addon Scenery\\L" + std::to_string(layer));
    }
  }

  // The areas in list order as "name:layer", with "(title)" after a record that is no longer
  // with its own section name.
  std::string Describe() const {
    std::string text;
    for (int i = 1; i < Library().Sections().Count(); ++i) {
      if (!text.empty()) text += ' ';
      text += Library().Sections().Strings(i) + ":" + std::to_string(Library().Layer(i)->FLayer);
      if (Library().Layer(i)->FTitle != Library().Sections().Strings(i))
        text += "(" + Library().Layer(i)->FTitle + ")";
    }
    return text;
  }
};

struct TMoveCase {
  std::vector<int32_t> layers;
  bool up;
  int32_t layer;
  const char* expected;
};

TEST(MoveLayer, SwapsWithTheNearestNeighbourInTheProbedRange) {
  const TMoveCase cases[] = {
      {{3, 4, 5}, false, 5, "Area.001:3 Area.003:4 Area.002:5"},
      // 4 and 3 are probed in vain.
      {{1, 2, 5}, false, 5, "Area.001:1 Area.003:2 Area.002:5"},
      {{1, 2, 5}, false, 1, "Area.001:1 Area.002:2 Area.003:5"},
      {{2, 3}, false, 2, "Area.001:2 Area.002:3"},
      {{1, 2, 5}, false, 4, "Area.001:1 Area.002:2 Area.003:5"},
      {{1, 2000000000}, false, 2000000000, "Area.002:1 Area.001:2000000000"},
      {{1, 3, 4}, true, 1, "Area.002:1 Area.001:3 Area.003:4"},
      // Beyond the first probe only numbers below the entry count (4) are tried.
      {{1, 2, 5}, true, 2, "Area.001:1 Area.002:2 Area.003:5"},
      {{4, 5}, true, 4, "Area.002:4 Area.001:5"},
      {{1, 2, 3}, true, 3, "Area.001:1 Area.002:2 Area.003:3"},
      {{1, 2, 3}, true, 7, "Area.001:1 Area.002:2 Area.003:3"},
  };
  for (const TMoveCase& c : cases) {
    TBareConfigurator lib;
    lib.AddLayers(c.layers);
    const std::string before = lib.Describe();
    if (c.up) {
      lib.MoveLayerUp(c.layer);
    } else {
      lib.MoveLayerDown(c.layer);
    }
    const std::string what = before + (c.up ? " up " : " down ") + std::to_string(c.layer);
    EXPECT_EQ(lib.Describe(), c.expected) << what;
    EXPECT_EQ(lib.Library().Modified(), before != c.expected) << what;
  }
}

TEST(MoveLayer, MinusOneMovesTheFoundLayerOnce) {
  TBareConfigurator lib;
  lib.AddLayers({3, 4, 5});
  ASSERT_EQ(lib.FindLayerByPath("Addon Scenery\\L5", false), 5);
  lib.MoveLayerDown(-1);
  EXPECT_EQ(lib.Describe(), "Area.001:3 Area.003:4 Area.002:5");
  EXPECT_EQ(lib.Library().FoundLayer(), -1);
  lib.MoveLayerUp(-1);
  EXPECT_EQ(lib.Describe(), "Area.001:3 Area.003:4 Area.002:5");
}

TEST(MoveLayer, RequiredAreasMoveToo) {
  TBareConfigurator lib;
  lib.Add(1, 1, "Scenery\\Base", true, true);
  lib.Add(2, 2, "Addon Scenery\\A");
  lib.MoveLayerUp(1);
  EXPECT_EQ(lib.Describe(), "Area.002:1 Area.001:2");
}

class InsertLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TSceneryLibraryTestAccess::SetSimFolder(lib.Library(), temp.Path());
    MakeFolder(temp.Path() + "Addon Scenery");
    for (const char* name : {"My Field", "Paris", "Rome"}) MakeScenery(name);
    MakeFolder(temp.Path() + "Addon Scenery\\Empty");
  }

  // Addon Scenery\<name> with its scenery folder.
  void MakeScenery(const std::string& name) {
    MakeFolder(temp.Path() + "Addon Scenery\\" + name);
    MakeFolder(temp.Path() + "Addon Scenery\\" + name + "\\scenery");
  }

  TTempFolder temp;
  TBareConfigurator lib;
};

TEST_F(InsertLayerTest, GivenLayerTakesThePlaceOfItsHolder) {
  lib.AddLayers({1, 2, 3, 4, 5});
  EXPECT_EQ(lib.InsertLayer(temp.Path() + "Addon Scenery\\Paris", "Paris", 3), 3);
  EXPECT_EQ(lib.Describe(),
            "Area.001:1 Area.002:2 Area.006:3(Paris) Area.003:4 Area.004:5 Area.005:6");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 6);
  EXPECT_TRUE(lib.Library().Modified());
  const TSceneryArea* area = lib.Library().Layer(3);
  EXPECT_EQ(area->FLocal, "Addon Scenery\\Paris");
  EXPECT_TRUE(area->FActive);
  EXPECT_FALSE(area->FRequired);
  EXPECT_EQ(area->FRemote, "");
  EXPECT_EQ(area->FExclude, "");
  EXPECT_EQ(area->FGroupNum, -1);
}

TEST_F(InsertLayerTest, NumberNobodyHoldsIsAppended) {
  lib.AddLayers({1, 2});
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", 9), 9);
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.002:2 Area.003:9(Paris)");
}

TEST_F(InsertLayerTest, DefaultPositionIsAfterTheLastEntry) {
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", -1), 1);
  EXPECT_EQ(lib.Describe(), "Area.001:1(Paris)");
  lib.Add(7, 4, "Scenery\\World");
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Rome", "Rome", -1), 5);
  EXPECT_EQ(lib.Describe(), "Area.001:1(Paris) Area.007:4 Area.008:5(Rome)");
}

TEST_F(InsertLayerTest, PathIsStoredRelativeToTheSimulatorFolder) {
  // The simulator folder in another letter case, and a trailing delimiter.
  EXPECT_EQ(lib.InsertLayer(AnsiUpperCase(temp.Path()) + "Addon Scenery\\Paris\\", "x", -1), 1);
  EXPECT_EQ(lib.Library().Layer(1)->FLocal, "Addon Scenery\\Paris");
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Rome\\", "y", -1), 2);
  EXPECT_EQ(lib.Library().Layer(2)->FLocal, "Addon Scenery\\Rome");
}

TEST_F(InsertLayerTest, TitleEqualToThePathLosesAddonScenery) {
  struct {
    const char* path;
    const char* title;
    const char* expected;
  } cases[] = {
      {"Addon Scenery\\My Field", "Addon Scenery\\My Field", "My Field"},
      {"Addon Scenery\\Paris", "ADDON SCENERY\\PARIS", "PARIS"},
      {"Addon Scenery\\Rome", "Addon Scenery\\Paris", "Addon Scenery\\Paris"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(lib.InsertLayer(c.path, c.title, -1), -1) << c.path;
    EXPECT_EQ(lib.Library().Layer(lib.Library().Sections().Count() - 1)->FTitle, c.expected)
        << c.path;
  }
}

TEST_F(InsertLayerTest, RejectionsLeaveTheLibraryAlone) {
  lib.AddLayers({1, 2});
  ASSERT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", -1), 3);
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  lib.Library().SetFoundLayer(2);
  const std::string before = lib.Describe();
  const struct {
    std::string path;
    int32_t layer;
  } cases[] = {
      {"addon scenery\\PARIS", -1},                 // the same folder
      {temp.Path() + "Addon Scenery\\paris\\", 2},  // ... written in full
      {"", -1},
      {"Addon Scenery\\Empty", -1},  // no scenery folder
      {"Addon Scenery\\Nowhere", -1},
      {temp.Path(), -1},  // the simulator folder itself
      // Layer 0 and below would be saved without the area's keys.
      {"Addon Scenery\\Rome", 0},
      {"Addon Scenery\\Rome", -5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lib.InsertLayer(c.path, "t", c.layer), -1) << c.path << " " << c.layer;
  }
  EXPECT_EQ(lib.Describe(), before);
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 3);
  EXPECT_EQ(lib.Library().FoundLayer(), 2);
}

TEST_F(InsertLayerTest, LibraryOfAThousandEntriesTakesNoMore) {
  for (int i = 1; i < 999; ++i) lib.Add(i, i, "Scenery\\" + std::to_string(i));
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", -1), 999);
  ASSERT_EQ(lib.Library().Sections().Count(), 1000);
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Rome", "Rome", -1), -1);
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Rome", "Rome", 1), -1);
  EXPECT_EQ(lib.Library().Sections().Count(), 1000);
}

TEST_F(InsertLayerTest, AreaNumberGivenBackByADeleteIsUsedAgain) {
  lib.AddLayers({1, 2, 3});
  ASSERT_TRUE(lib.DeleteLayer(3));
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 2);
  ASSERT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", -1), 3);
  EXPECT_EQ(lib.Library().Sections().Strings(3), "Area.003");
}

// No insert may wrap a layer number at the top of the 32-bit range.
TEST_F(InsertLayerTest, ALayerNumberThatWouldPassTheRangeIsRejected) {
  lib.Add(1, 1, "Scenery\\World");
  lib.Add(2, INT32_MAX, "Addon Scenery\\Top");
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  const std::string before = lib.Describe();
  for (int32_t layer : {-1, 5, INT32_MAX}) {
    EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", layer), -1) << layer;
  }
  EXPECT_EQ(lib.Describe(), before);
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 2);
  // Below the top, with nobody at or above the number that would have to move past it.
  lib.Library().Layer(2)->FLayer = INT32_MAX - 1;
  EXPECT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", -1), INT32_MAX);
}

// Section names hold three digits: past Area.999 a new area takes the lowest free number.
TEST_F(InsertLayerTest, PastAreaNineHundredNinetyNineTheLowestFreeNumberIsTaken) {
  lib.Add(1, 1, "Scenery\\World");
  lib.Add(3, 2, "Scenery\\Three");
  lib.Add(999, 3, "Scenery\\Last");
  ASSERT_EQ(lib.InsertLayer("Addon Scenery\\Paris", "Paris", -1), 4);
  EXPECT_EQ(lib.Library().Sections().Strings(4), "Area.002");
  ASSERT_EQ(lib.InsertLayer("Addon Scenery\\Rome", "Rome", 1), 1);
  EXPECT_EQ(lib.Library().Sections().Strings(1), "Area.004");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 999);
}

// One folder spelt several ways is one folder: only the first spelling is inserted, and
// what is stored is the folded form.
TEST_F(InsertLayerTest, OtherSpellingsOfAFolderAreDuplicates) {
  ASSERT_EQ(lib.InsertLayer(temp.Path() + "Addon Scenery\\.\\Paris.\\", "Paris", -1), 1);
  EXPECT_EQ(lib.Library().Layer(1)->FLocal, "Addon Scenery\\Paris");
  lib.Add(7, 2, "Addon Scenery\\.\\Rome ");  // as a hand-edited library may hold it
  for (const std::string& path :
       {temp.Path() + "Addon Scenery\\Paris.", temp.Path() + "Addon Scenery\\Paris ",
        temp.Path() + "Addon Scenery\\..\\Addon Scenery\\Paris",
        temp.Path() + "Addon Scenery\\Rome", std::string("Addon Scenery\\.\\Paris"),
        std::string("Addon Scenery//Rome"), "\\\\.\\" + temp.Path() + "Addon Scenery\\Paris"}) {
    EXPECT_EQ(lib.InsertLayer(path, "again", -1), -1) << path;
  }
  EXPECT_EQ(lib.Library().Sections().Count(), 3);
}

TEST_F(InsertLayerTest, ABatchUpToTheLimitIsFast) {
  std::vector<std::string> paths;
  for (int i = 0; i < 1000; ++i) {
    std::string name = "P";
    name += std::to_string(i);
    MakeScenery(name);
    paths.push_back(temp.Path() + "Addon Scenery\\" + name);
  }
  int inserted = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    // Every other one goes to the front, so that all the others have to move up.
    if (lib.InsertLayer(paths[i], "t", i % 2 == 0 ? -1 : 1) != -1) ++inserted;
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(inserted, 999);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), kBatchBudgetMs);
  for (int i = 1; i < lib.Library().Sections().Count(); ++i)
    ASSERT_EQ(lib.Library().Layer(i)->FLayer, i);
}

// Five areas, layers 1 to 5 in sections Area.001 to Area.005.
class LayerLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { lib.AddLayers({1, 2, 3, 4, 5}); }
  TBareConfigurator lib;
};

TEST_F(LayerLibraryTest, DeleteLayerClosesTheGap) {
  EXPECT_TRUE(lib.DeleteLayer(2));
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.003:2 Area.004:3 Area.005:4");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 5);
  EXPECT_TRUE(lib.Library().Modified());
}

TEST_F(LayerLibraryTest, DeleteLayerRefusesMissingAndRequiredAreas) {
  lib.Library().Layer(3)->FRequired = true;
  EXPECT_FALSE(lib.DeleteLayer(3));
  EXPECT_FALSE(lib.DeleteLayer(6));
  EXPECT_FALSE(lib.DeleteLayer(-1));  // nothing found yet: the found layer is 0
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.002:2 Area.003:3 Area.004:4 Area.005:5");
  EXPECT_FALSE(lib.Library().Modified());
}

TEST_F(LayerLibraryTest, DeleteFoundLayerOnlyOnce) {
  ASSERT_EQ(lib.FindLayerByPath("Addon Scenery\\L4\\", false), 4);
  EXPECT_TRUE(lib.DeleteLayer(-1));
  EXPECT_FALSE(lib.DeleteLayer(-1));
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.002:2 Area.003:3 Area.005:4");
}

TEST_F(LayerLibraryTest, DeletingAnAreaWithoutLayerNumberKeepsTheOthers) {
  lib.Add(6, 0, "Addon Scenery\\Zero", false);
  EXPECT_TRUE(lib.DeleteLayer(0));
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.002:2 Area.003:3 Area.004:4 Area.005:5");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 5);
}

TEST_F(LayerLibraryTest, DeleteLayerByTitle) {
  lib.Library().SetFoundLayer(4);
  EXPECT_TRUE(lib.DeleteLayerByTitle("area.003"));
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.002:2 Area.004:3 Area.005:4");
  EXPECT_EQ(lib.Library().FoundLayer(), -1);

  lib.Library().Layer(1)->FRequired = true;
  lib.Library().SetFoundLayer(4);
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  EXPECT_FALSE(lib.DeleteLayerByTitle("Area.001"));
  EXPECT_FALSE(lib.DeleteLayerByTitle("Scenery"));  // [General]'s title
  EXPECT_FALSE(lib.DeleteLayerByTitle("Area.009"));
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.002:2 Area.004:3 Area.005:4");
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(lib.Library().FoundLayer(), -1);
}

TEST_F(LayerLibraryTest, DeleteByTitleOfTheHighestAreaGivesItsNumberBack) {
  EXPECT_TRUE(lib.DeleteLayerByTitle("Area.005"));
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 4);
}

TEST_F(LayerLibraryTest, DeleteInactiveLayers) {
  lib.Library().Layer(2)->FActive = false;
  lib.Library().Layer(4)->FActive = false;
  lib.Library().Layer(5)->FActive = false;
  lib.Library().Layer(5)->FRequired = true;
  lib.Add(6, 0, "Addon Scenery\\Zero", false);
  lib.DeleteInactiveLayers();
  EXPECT_EQ(lib.Describe(), "Area.001:1 Area.003:2 Area.005:3");
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 5);
  EXPECT_TRUE(lib.Library().Modified());
  EXPECT_EQ(lib.Library().Sections().Strings(0), "General");

  lib.Library().Layer(3)->FActive = false;
  lib.Library().Layer(3)->FRequired = false;
  lib.DeleteInactiveLayers();
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 3);
}

TEST_F(LayerLibraryTest, DeleteInactiveLayersWithNothingInactive) {
  lib.DeleteInactiveLayers();
  EXPECT_EQ(lib.Library().Sections().Count(), 6);
  EXPECT_FALSE(lib.Library().Modified());
}

TEST_F(LayerLibraryTest, ToggleLayer) {
  lib.ToggleLayer(2);
  EXPECT_FALSE(lib.Library().Layer(2)->FActive);
  EXPECT_TRUE(lib.Library().Modified());
  lib.ToggleLayer(2);
  EXPECT_TRUE(lib.Library().Layer(2)->FActive);

  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  lib.Library().Layer(3)->FRequired = true;
  lib.ToggleLayer(3);
  lib.ToggleLayer(9);
  lib.ToggleLayer(-1);
  EXPECT_TRUE(lib.Library().Layer(3)->FActive);
  EXPECT_FALSE(lib.Library().Modified());

  ASSERT_EQ(lib.FindLayerByTitle("Area.004", false), 4);
  lib.ToggleLayer(-1);
  EXPECT_FALSE(lib.Library().Layer(4)->FActive);
}

TEST_F(LayerLibraryTest, SortLayersNumbersAndNamesByPosition) {
  lib.MoveLayerDown(3);
  lib.Library().Layer(1)->FLayer = 10;  // out of order numbers are renumbered in list order
  TSceneryLibraryTestAccess::SetLoadWarnings(lib.Library(),
                                             lwDuplicateLayers | lwDuplicateSections);
  lib.Library().SetMaxAreaNumber(9);
  lib.SortLayers();
  std::string names;
  for (int i = 1; i < lib.Library().Sections().Count(); ++i) {
    EXPECT_EQ(lib.Library().Layer(i)->FLayer, i);
    names += lib.Library().Sections().Strings(i) + "=" + lib.Library().Layer(i)->FTitle + " ";
  }
  EXPECT_EQ(names,
            "Area.001=Area.001 Area.002=Area.003 Area.003=Area.002 Area.004=Area.004 "
            "Area.005=Area.005 ");
  EXPECT_EQ(lib.Library().Sections().Strings(0), "General");
  EXPECT_EQ(lib.Library().LoadWarnings(), 0);
  EXPECT_EQ(lib.Library().MaxAreaNumber(), 9);
  EXPECT_TRUE(lib.Library().Modified());
}

TEST(SetSceneryActive, MatchesFoldersBelowAddonSceneryOrContainingTheText) {
  TBareConfigurator lib;
  const char* locals[] = {
      "Addon Scenery\\Paris",        "addon scenery\\Rome", "Addon Scenery",
      "C:\\FS\\Addon Scenery\\Oslo", "Scenery\\World",      "Addon Scenery\\Required",
      "Addon SceneryX\\Paris",
  };
  for (int i = 0; i < 7; ++i) lib.Add(i + 1, i + 1, locals[i], true, i == 5);
  auto flags = [&lib] {
    std::string s;
    for (int i = 0; i < lib.Library().Sections().Count(); ++i)
      s += lib.Library().Layer(i)->FActive ? '1' : '0';
    return s;
  };

  lib.SetAddonSceneryActive(false);
  EXPECT_EQ(flags(), "00011111");
  EXPECT_TRUE(lib.Library().Modified());

  // A match marks the library modified even when the flag already had the value.
  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  lib.SetAddonSceneryActive(false);
  EXPECT_TRUE(lib.Library().Modified());

  lib.SetNamedSceneryActive("PARIS", true);
  EXPECT_EQ(flags(), "01011111");
  lib.SetNamedSceneryActive("scenery", false);
  EXPECT_EQ(flags(), "00000010");

  TSceneryLibraryTestAccess::SetModified(lib.Library(), false);
  lib.SetNamedSceneryActive("Nowhere", true);
  EXPECT_FALSE(lib.Library().Modified());
  EXPECT_EQ(flags(), "00000010");
}

}  // namespace

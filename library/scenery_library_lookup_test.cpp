#include <gtest/gtest.h>

#include "library/scenery_library.h"
#include "library/testing/library_access.h"
#include "library/testing/test_library.h"

namespace {

class SceneryLookup : public testing::Test {
 protected:
  void SetUp() override {
    doc_.LoadFromText(CfgText({
        "[General]",
        "Title=Shared",
        "Description=",
        "Clean_on_Exit=TRUE",
        "[Area.001]",
        "Title=World",
        "Local=Scenery\\World",
        "Layer=1",
        "Active=TRUE",
        "Required=TRUE",
        "[Area.002]",
        "Title=Addon",
        "Local=Addon Scenery\\KSEA",
        "Layer=7",
        "Active=FALSE",
        "Required=FALSE",
        "[Area.003]",
        "Title=Twin",
        "Local=B",
        "Layer=9",
        "Active=FALSE",
        "Required=FALSE",
        "[Area.004]",
        "Title=Twin",
        "Local=A",
        "Layer=3",
        "Active=FALSE",
        "Required=FALSE",
        "[Area.005]",
        "Title=NoLayer",
        "Local=N",
        "Active=FALSE",
        "Required=FALSE",
    }));
    doc_.SetFoundLayer(0);
  }
  TTestLibrary doc_;
};

TEST_F(SceneryLookup, IndexOfLayerAlwaysClearsTheFoundLayer) {
  // Layer order: General, NoLayer(-1), World(1), Twin A(3), Addon(7), Twin B(9).
  struct Case {
    int32_t layer;
    int index;
  };
  const Case cases[] = {{1, 2}, {7, 4}, {9, 5}, {-1, -1}, {2, -1}, {0, -1}};
  for (const Case& c : cases) {
    doc_.SetFoundLayer(7);
    EXPECT_EQ(doc_.IndexOfLayer(c.layer), c.index) << c.layer;
    EXPECT_EQ(doc_.FoundLayer(), -1) << c.layer;
  }
}

TEST_F(SceneryLookup, LocalAndTitleCompareWholeTextWithoutCase) {
  EXPECT_EQ(doc_.IndexOfLocal("addon scenery\\ksea"), 4);
  EXPECT_EQ(doc_.IndexOfLocal("Addon Scenery\\KSEA\\"), -1);
  EXPECT_EQ(doc_.IndexOfLocal("Addon Scenery"), -1);
  EXPECT_EQ(doc_.IndexOfLocal("General"), -1);
  EXPECT_EQ(doc_.IndexOfTitle("WORLD"), 2);
  // General carries the title, no area does.
  EXPECT_EQ(doc_.IndexOfTitle("Shared"), -1);
  // The earlier in the list, which is the lower layer.
  EXPECT_EQ(doc_.IndexOfTitle("twin"), 3);
}

TEST_F(SceneryLookup, FindLayerByPath) {
  struct Case {
    const char* path;
    int32_t layer;
  };
  const Case cases[] = {{"Addon Scenery\\KSEA", 7},
                        {"ADDON SCENERY\\ksea\\", 7},
                        {"Addon Scenery\\KSEA\\\\", -1},
                        {"missing", -1},
                        {"N", -1},
                        {"", -1}};
  for (const Case& c : cases) {
    doc_.SetFoundLayer(5);
    EXPECT_EQ(doc_.FindLayerByPath(c.path, false), c.layer) << c.path;
    EXPECT_EQ(doc_.FoundLayer(), c.layer) << c.path;
  }
  EXPECT_FALSE(doc_.Layer(4)->FActive);
  EXPECT_FALSE(doc_.Modified());
}

TEST_F(SceneryLookup, FindWithActivationSetsTheFlagAndKeepsTheLayer) {
  EXPECT_EQ(doc_.FindLayerByPath("addon scenery\\ksea\\", true), 7);
  EXPECT_TRUE(doc_.Layer(4)->FActive);
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(doc_.FoundLayer(), 7);

  EXPECT_EQ(doc_.FindLayerByTitle("TWIN", true), 3);
  EXPECT_TRUE(doc_.Layer(3)->FActive);
  EXPECT_FALSE(doc_.Layer(5)->FActive);
  EXPECT_EQ(doc_.FoundLayer(), 3);
}

TEST_F(SceneryLookup, AnAreaWithoutLayerIsNotFoundNorActivated) {
  EXPECT_EQ(doc_.FindLayerByTitle("NoLayer", true), -1);
  EXPECT_FALSE(doc_.Layer(1)->FActive);
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(doc_.FindLayerByTitle("Shared", false), -1);
  EXPECT_EQ(doc_.FoundLayer(), -1);
}

TEST_F(SceneryLookup, ActivateLayer) {
  doc_.ActivateLayer(1);  // active and required already: still marks the change
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(doc_.FoundLayer(), -1);

  TSceneryLibraryTestAccess::SetModified(doc_, false);
  for (int32_t layer : {-1, 4}) {
    doc_.SetFoundLayer(7);
    doc_.ActivateLayer(layer);
    EXPECT_FALSE(doc_.Modified()) << layer;
    EXPECT_EQ(doc_.FoundLayer(), -1) << layer;
  }
  doc_.ActivateLayer(9);
  EXPECT_TRUE(doc_.Layer(5)->FActive);
  EXPECT_TRUE(doc_.Modified());
}

TEST_F(SceneryLookup, AFoundLayerIsClearedByTheNextLookupByNumber) {
  ASSERT_EQ(doc_.FindLayerByPath("Addon Scenery\\KSEA", false), 7);
  doc_.IndexOfLayer(7);
  EXPECT_EQ(doc_.FoundLayer(), -1);
}

TEST(SceneryLookupEmpty, NothingIsFoundInAnEmptyOrGeneralOnlyLibrary) {
  TTestLibrary doc;
  EXPECT_EQ(doc.FoundLayer(), 0);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(doc.IndexOfLayer(-1), -1);
    EXPECT_EQ(doc.IndexOfLocal("General"), -1);
    EXPECT_EQ(doc.IndexOfTitle("G"), -1);
    EXPECT_EQ(doc.FindLayerByPath("General", true), -1);
    EXPECT_EQ(doc.FindLayerByTitle("G", true), -1);
    EXPECT_FALSE(doc.Modified());
    doc.LoadFromText(CfgText({"[General]", "Title=G", "Clean_on_Exit=TRUE"}));
  }
}

}  // namespace

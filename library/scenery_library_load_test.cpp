#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frame/exceptions.h"
#include "library/scenery_library.h"
#include "library/testing/library_access.h"
#include "library/testing/test_library.h"
#include "platform/testing/temp_folder.h"

namespace {

const std::vector<std::string> kGeneral = {"[General]", "Title=FS World", "Description=Data",
                                           "Clean_on_Exit=TRUE"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::vector<std::string> Area(const std::string& name, const std::string& layer,
                              const std::string& title = "T") {
  return {"[" + name + "]", "Title=" + title, "Local=Scenery\\" + name,
          "Layer=" + layer, "Active=TRUE",    "Required=FALSE"};
}

std::vector<std::string> Names(const TSceneryLibrary& doc) {
  std::vector<std::string> names;
  names.reserve(doc.Sections().Count());
  for (int i = 0; i < doc.Sections().Count(); ++i) names.push_back(doc.Sections().Strings(i));
  return names;
}

TEST(SceneryLoad, BuildsGeneralFirstAndAreasInLayerOrder) {
  TTestLibrary doc;
  TSceneryLibraryTestAccess::SetModified(doc, true);
  doc.LoadFromText(CfgText(With(With(With({"[Area.002]", "Title=Second", "Local=Scenery\\B",
                                           "Remote=R", "Layer=1", "Active=FALSE", "Required=TRUE",
                                           "Exclude=E", "GroupNum=4", "Texture_ID=9", "Unknown=1"},
                                          Area("Area.001", "2", "First")),
                                     {"[GENERAL]", "Title=FS World", "Description=Data",
                                      "Clean_on_Exit=False", "Local=ignored", "Layer=5"}),
                                Area("Area.003", "0"))));
  EXPECT_EQ(Rows(doc), (std::vector<TLayerRow>{
                           {"GENERAL", "FS World", "General", "Data", "", -1, -1, false, true},
                           {"Area.003", "T", "Scenery\\Area.003", "", "", 0, -1, true, false},
                           {"Area.002", "Second", "Scenery\\B", "R", "E", 1, 4, false, true},
                           {"Area.001", "First", "Scenery\\Area.001", "", "", 2, -1, true, false},
                       }));
  EXPECT_EQ(doc.MaxAreaNumber(), 3);
  EXPECT_EQ(doc.LoadWarnings(), 0);
  EXPECT_FALSE(doc.Modified());
}

TEST(SceneryLoad, FlagValues) {
  struct Case {
    const char* value;
    bool expected;
  };
  const Case cases[] = {{"TRUE", true}, {"true", true}, {"1", true},      {"-1", true},
                        {"2.5", true},  {"1e3", true},  {"FALSE", false}, {"fAlSe", false},
                        {"0", false},   {"0.0", false}, {"-0", false}};
  for (const Case& c : cases) {
    TTestLibrary doc;
    doc.LoadFromText(CfgText(With(kGeneral, {"[Area.001]", std::string("Active=") + c.value,
                                             std::string("Required=") + c.value})));
    ASSERT_EQ(doc.Sections().Count(), 2) << c.value;
    EXPECT_EQ(doc.Layer(1)->FActive, c.expected) << c.value;
    EXPECT_EQ(doc.Layer(1)->FRequired, c.expected) << c.value;
  }
}

TEST(SceneryLoad, IntegerValuesAndDefaults) {
  TTestLibrary doc;
  doc.LoadFromText(CfgText(With(kGeneral, {
                                              "[Area.001]",
                                              "Layer=x7",
                                              "GroupNum=",
                                              "Active=1",
                                              "Required=0",
                                              "[Area.002]",
                                              "Layer=-5",
                                              "GroupNum=-2",
                                              "Active=1",
                                              "Required=0",
                                              "[Area.003]",
                                              "Layer=0",
                                              "Active=1",
                                              "Required=0",
                                          })));
  ASSERT_EQ(doc.Sections().Count(), 4);
  // Unreadable layers read -1 and sort before 0, but after real negative numbers.
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"General", "Area.002", "Area.001", "Area.003"}));
  EXPECT_EQ(doc.Layer(1)->FGroupNum, -2);
  EXPECT_EQ(doc.Layer(2)->FLayer, -1);
  EXPECT_EQ(doc.Layer(2)->FGroupNum, -1);
  EXPECT_EQ(doc.Layer(3)->FExclude, "");
  EXPECT_EQ(doc.Layer(3)->FTitle, "");
  EXPECT_EQ(doc.Layer(3)->FLocal, "");
}

TEST(SceneryLoad, AreaNumbersComeFromCharactersSixToEight) {
  struct Case {
    std::vector<std::string> names;
    int32_t max;
  };
  const Case cases[] = {
      {{"Area.007"}, 7},    {{"Area.7"}, 7},
      {{"Area.1000"}, 100}, {{"Area.042", "Area.1234", "Area.009"}, 123},
      {{"Area.-05"}, 0},    {{"xxxxx12"}, 12},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = kGeneral;
    for (const std::string& name : c.names) lines = With(lines, Area(name, "1"));
    TTestLibrary doc;
    doc.LoadFromText(CfgText(lines));
    EXPECT_EQ(doc.MaxAreaNumber(), c.max) << c.names[0];
  }
}

TEST(SceneryLoad, DuplicateFindings) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int32_t warnings;
  };
  const Case cases[] = {
      {"same name twice", With(With(kGeneral, Area("Area.003", "1")), Area("Area.003", "2")),
       lwDuplicateSections},
      {"names differing in case",
       With(With(kGeneral, Area("Area.003", "1")), Area("AREA.003", "2")), 0},
      {"same layer, far apart in the file",
       With(With(With(kGeneral, Area("Area.001", "5")), Area("Area.002", "6")),
            Area("Area.003", "5")),
       lwDuplicateLayers},
      {"two unreadable layers", With(With(kGeneral, Area("Area.001", "")), Area("Area.002", "abc")),
       lwDuplicateLayers},
      {"two unreadable layers with a second General between them",
       With(With(With(kGeneral, Area("Area.001", "")), {"[general]", "Clean_on_Exit=0"}),
            Area("Area.002", "")),
       lwDuplicateLayers},
      {"both", With(With(kGeneral, Area("Area.001", "5")), Area("Area.001", "5")),
       lwDuplicateSections | lwDuplicateLayers},
  };
  for (const Case& c : cases) {
    TTestLibrary doc;
    doc.LoadFromText(CfgText(c.lines));
    EXPECT_EQ(doc.LoadWarnings(), c.warnings) << c.what;
  }
}

TEST(SceneryLoad, RepeatedSectionsReplaceEarlierWarningsOtherwiseTheyStay) {
  TTestLibrary doc;
  TSceneryLibraryTestAccess::SetLoadWarnings(doc, lwDuplicateLayers);
  doc.LoadFromText(CfgText(With(With(kGeneral, Area("Area.001", "1")), Area("Area.001", "2"))));
  EXPECT_EQ(doc.LoadWarnings(), lwDuplicateSections);
  doc.LoadFromText(CfgText(With(kGeneral, Area("Area.001", "1"))));
  EXPECT_EQ(doc.LoadWarnings(), lwDuplicateSections);
}

struct FailureCase {
  const char* what;
  std::string text;
  const char* error_class;
  const char* message_part;
};

const FailureCase kFailures[] = {
    {"a flag yes", CfgText(With(kGeneral, {"[Area.001]", "Active=yes", "Required=TRUE"})),
     "EConvertError", "'yes' is not a valid boolean value"},
    {"Active is read before Required",
     CfgText(With(kGeneral, {"[Area.001]", "Required=no", "Active=yes"})), "EConvertError",
     "'yes'"},
    {"an empty Active", CfgText(With(kGeneral, {"[Area.001]", "Active=", "Required=TRUE"})),
     "EConvertError", "'' is not a valid boolean value"},
    {"a missing Required", CfgText(With(kGeneral, {"[Area.001]", "Active=TRUE"})), "EConvertError",
     "'' is not a valid boolean value"},
    {"General without Clean_on_Exit", CfgText({"[General]", "Title=x"}), "EConvertError",
     "boolean"},
    {"a section named Scenery",
     CfgText(With(kGeneral, {"[Scenery]", "Active=TRUE", "Required=TRUE"})), "EConvertError",
     "Scenery"},
    {"text before the first header", "Title=x\r\n" + CfgText(kGeneral), "EConvertError", "boolean"},
    {"text before the first header with flags",
     CfgText({"note", "Active=TRUE", "Required=TRUE"}) + CfgText(kGeneral), "EConvertError",
     "integer"},
    {"no General", CfgText(Area("Area.001", "1")), "EListError", ""},
    {"an empty file", "", "EListError", ""},
};

class SceneryLoadFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SceneryLoadFailure, RaisesAndLeavesTheFileAlone) {
  const FailureCase& c = GetParam();
  TTempWorkingFolder tmp;
  const std::string path = WriteIn(tmp, "scenery.cfg", c.text);
  TTestLibrary doc;
  try {
    doc.LoadFromFile(path);
    FAIL() << c.what << ": no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.ClassName(), c.error_class) << c.what;
    EXPECT_NE(e.Message().find(c.message_part), std::string::npos) << c.what << ": " << e.Message();
  }
  EXPECT_EQ(ReadBytes(tmp.WinPath("scenery.cfg")), c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(All, SceneryLoadFailure, testing::ValuesIn(kFailures));

TEST(SceneryLoad, AMissingFileHasNoGeneralSection) {
  TTempWorkingFolder tmp;
  TTestLibrary doc;
  EXPECT_THROW(doc.LoadFromFile(tmp.WinPath("none.cfg")), EListError);
}

TEST(SceneryLoad, LoadingAnotherFileReplacesTheLibraryButNotItsLocation) {
  TTempWorkingFolder tmp;
  TTestLibrary doc;
  TSceneryLibraryTestAccess::SetFileName(doc, "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg");
  TSceneryLibraryTestAccess::SetSimFolder(doc, "C:\\FSX\\");
  doc.SetFoundLayer(7);
  doc.LoadFromText(CfgText(With(With(kGeneral, Area("Area.001", "1")), Area("Area.002", "2"))));
  TSceneryLibraryTestAccess::SetModified(doc, true);

  doc.LoadFromFile(
      WriteIn(tmp, "saved.cfg", CfgText(With(kGeneral, Area("Area.009", "4", "Saved")))));
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"General", "Area.009"}));
  EXPECT_EQ(doc.Layer(1)->FTitle, "Saved");
  EXPECT_EQ(doc.MaxAreaNumber(), 9);
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(doc.FileName(), "C:\\ProgramData\\Microsoft\\FSX\\scenery.cfg");
  EXPECT_EQ(doc.SimFolder(), "C:\\FSX\\");
  EXPECT_EQ(doc.FoundLayer(), 7);
}

TEST(SceneryLoad, Utf8MarkedFileGivesAnsiTitles) {
  TTempWorkingFolder tmp;
  TTestLibrary doc;
  doc.LoadFromFile(
      WriteIn(tmp, "scenery.cfg",
              "\xEF\xBB\xBF" + CfgText(With(kGeneral, Area("Area.001", "1", "Z\xC3\xBCrich")))));
  EXPECT_EQ(doc.Layer(1)->FTitle, "Z\xFCrich");
}

TEST(SceneryLayerOrder, CompareLayerNumbers) {
  TStringList list(true);
  list.Add("none");
  list.Add("a", new TSceneryArea("", "", "", 5, true, true, "", -1));
  list.Add("b", new TSceneryArea("", "", "", 2, true, true, "", -1));
  list.Add("max", new TSceneryArea("", "", "", INT32_MAX, true, true, "", -1));
  list.Add("min", new TSceneryArea("", "", "", INT32_MIN, true, true, "", -1));
  EXPECT_EQ(TSceneryLibrary::CompareLayerNumbers(list, 1, 2), 3);
  EXPECT_EQ(TSceneryLibrary::CompareLayerNumbers(list, 2, 1), -3);
  EXPECT_EQ(TSceneryLibrary::CompareLayerNumbers(list, 0, 1), 0);
  EXPECT_EQ(TSceneryLibrary::CompareLayerNumbers(list, 1, 0), 0);
  EXPECT_GT(TSceneryLibrary::CompareLayerNumbers(list, 3, 4), 0);
  EXPECT_LT(TSceneryLibrary::CompareLayerNumbers(list, 4, 3), 0);
}

TEST(SceneryLayerOrder, ExtremeLayerNumbersSortCorrectly) {
  TTestLibrary doc;
  doc.LoadFromText(CfgText(
      With(With(With(kGeneral, Area("Area.001", "2147483647")), Area("Area.002", "-2147483648")),
           Area("Area.003", "1"))));
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"General", "Area.002", "Area.003", "Area.001"}));
}

TEST(SceneryLayerOrder, SortAreasNeedsGeneral) {
  TTestLibrary doc;
  doc.Sections().Add("Area.002", new TSceneryArea("", "", "", 2, true, true, "", -1));
  doc.Sections().Add("general", new TSceneryArea("", "General", "", -1, true, true, "", -1));
  doc.Sections().Add("Area.001", new TSceneryArea("", "", "", 1, true, true, "", -1));
  doc.SortAreas();
  EXPECT_EQ(Names(doc), (std::vector<std::string>{"general", "Area.001", "Area.002"}));
  EXPECT_FALSE(doc.IsArea(0));
  EXPECT_TRUE(doc.IsArea(1));

  doc.Sections().Delete(0);
  EXPECT_THROW(doc.SortAreas(), EListError);
}

}  // namespace

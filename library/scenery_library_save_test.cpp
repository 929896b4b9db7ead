#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/exceptions.h"
#include "library/scenery_library.h"
#include "library/testing/library_access.h"
#include "library/testing/test_library.h"
#include "platform/testing/temp_folder.h"

namespace {

std::vector<std::string> Names(const TSceneryLibrary& doc) {
  std::vector<std::string> names;
  names.reserve(doc.Sections().Count());
  for (int i = 0; i < doc.Sections().Count(); ++i) names.push_back(doc.Sections().Strings(i));
  return names;
}

void AddArea(TSceneryLibrary& doc, const std::string& name, const std::string& title,
             const std::string& local, int32_t layer, bool active = true, bool required = false,
             const std::string& remote = "", const std::string& exclude = "", int32_t group = -1) {
  doc.Sections().Add(
      name, new TSceneryArea(title, local, remote, layer, active, required, exclude, group));
}

void AddGeneral(TSceneryLibrary& doc, const std::string& name = "General") {
  doc.Sections().Add(name, new TSceneryArea("FS World", "General", "Data", -1, true, true, "", -1));
}

TEST(SceneryText, KeysOfEveryKindOfEntry) {
  TTestLibrary doc;
  AddGeneral(doc);
  AddArea(doc, "Area.001", "Default Terrain", "Scenery\\World", 1, true, true);
  AddArea(doc, "Area.002", "Cased", "scenery\\world", 2, false, false);
  AddArea(doc, "Area.003", "Full", "Addon Scenery", 3, true, false, "R", "E", -2);
  AddArea(doc, "Area.004", "Group zero", "G", 4, true, false, "", "", 0);
  AddArea(doc, "Area.005", "", "No layer", -1, false, true);
  AddArea(doc, "Area.006", "Layer zero", "", 0, true, false);
  EXPECT_EQ(doc.BuildText(),
            CfgText({
                "[General]",
                "Title=FS World",
                "Description=Data",
                "Clean_on_Exit=TRUE",
                "",
                "[Area.001]",
                "Title=Default Terrain",
                "Texture_ID=1",
                "Local=Scenery\\World",
                "Layer=1",
                "Active=TRUE",
                "Required=TRUE",
                "",
                "[Area.002]",
                "Title=Cased",
                "Local=scenery\\world",
                "Layer=2",
                "Active=FALSE",
                "Required=FALSE",
                "",
                "[Area.003]",
                "Title=Full",
                "Local=Addon Scenery",
                "Layer=3",
                "Active=TRUE",
                "Required=FALSE",
                "Remote=R",
                "Exclude=E",
                "GroupNum=-2",
                "",
                "[Area.004]",
                "Title=Group zero",
                "Local=G",
                "Layer=4",
                "Active=TRUE",
                "Required=FALSE",
                "GroupNum=0",
                "",
                // Areas without a layer or a folder keep all their keys, so the file loads again.
                "[Area.005]",
                "Title=",
                "Local=No layer",
                "Layer=-1",
                "Active=FALSE",
                "Required=TRUE",
                "",
                "[Area.006]",
                "Title=Layer zero",
                "Local=",
                "Layer=0",
                "Active=TRUE",
                "Required=FALSE",
                "",
            }));
}

TEST(SceneryText, GeneralAloneAndNoSections) {
  TTestLibrary doc;
  EXPECT_EQ(doc.BuildText(), "");
  AddGeneral(doc, "GENERAL");
  doc.Layer(0)->FActive = false;
  EXPECT_EQ(doc.BuildText(), CfgText({"[GENERAL]", "Title=FS World", "Description=Data",
                                      "Clean_on_Exit=FALSE", ""}));
}

TEST(SceneryText, ValuesTheReaderWouldAlterAreQuoted) {
  struct Case {
    std::string title;
    std::string line;
  };
  const Case cases[] = {
      {" lead", "Title=\" lead\""}, {"trail\t", "Title=\"trail\t\""},
      {"\"q\"", "Title=\"\"q\"\""}, {"'q'", "Title=\"'q'\""},
      {"\"", "Title=\""},           {"\"x'", "Title=\"x'"},
      {"a\"b\"", "Title=a\"b\""},   {"", "Title="},
  };
  for (const Case& c : cases) {
    TTestLibrary doc;
    AddGeneral(doc);
    AddArea(doc, "Area.001", c.title, "L", 1);
    std::string text = doc.BuildText();
    EXPECT_NE(text.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.title;

    TTestLibrary again;
    again.LoadFromText(text);
    ASSERT_EQ(again.Sections().Count(), 2);
    EXPECT_EQ(again.Layer(1)->FTitle, c.title);
  }
}

class ScenerySave : public testing::Test {
 protected:
  TTempWorkingFolder tmp_;
  TTestLibrary doc_;
};

TEST_F(ScenerySave, WritesInNameOrderWithoutCommentsMarkOrUnknownKeys) {
  const std::string source = "\xEF\xBB\xBF" + CfgText({"[Area.010]",
                                                       "Title = \"Z\xC3\xBCrich\" ; note",
                                                       "Local=A",
                                                       "Layer=1",
                                                       "Active=TRUE",
                                                       "Required=FALSE",
                                                       "Texture_ID=1",
                                                       "# comment",
                                                       "",
                                                       "",
                                                       "[General] ; head",
                                                       "Title=G",
                                                       "Description=D",
                                                       "Clean_on_Exit=FALSE",
                                                       "Extra=1",
                                                       "[Area.002]",
                                                       "Title=Two",
                                                       "Local=B",
                                                       "Layer=2",
                                                       "Active=FALSE",
                                                       "Required=TRUE",
                                                       "Exclude=",
                                                       "GroupNum=-1"});
  doc_.LoadFromFile(WriteIn(tmp_, "scenery.cfg", source));
  TSceneryLibraryTestAccess::SetFileName(doc_, tmp_.WinPath("scenery.cfg"));
  TSceneryLibraryTestAccess::SetModified(doc_, true);

  doc_.SaveToFile("");
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), CfgText({
                                                        "[General]",
                                                        "Title=G",
                                                        "Description=D",
                                                        "Clean_on_Exit=FALSE",
                                                        "",
                                                        "[Area.002]",
                                                        "Title=Two",
                                                        "Local=B",
                                                        "Layer=2",
                                                        "Active=FALSE",
                                                        "Required=TRUE",
                                                        "",
                                                        "[Area.010]",
                                                        "Title=Z\xFCrich",
                                                        "Local=A",
                                                        "Layer=1",
                                                        "Active=TRUE",
                                                        "Required=FALSE",
                                                        "",
                                                    }));
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(Names(doc_), (std::vector<std::string>{"General", "Area.010", "Area.002"}));
}

TEST_F(ScenerySave, SavedTextLoadsToTheSameRecords) {
  AddArea(doc_, "Area.003", "Three", "C", 3, true, false, "R", "E", 5);
  AddGeneral(doc_);
  AddArea(doc_, "Area.001", "One", "Scenery\\World", 1, true, true);
  AddArea(doc_, "Area.002", "", "", -1, false, false);

  doc_.SaveToFile(tmp_.WinPath("copy.cfg"));
  // Back in layer order, whatever order the list had before.
  EXPECT_EQ(Names(doc_), (std::vector<std::string>{"General", "Area.002", "Area.001", "Area.003"}));
  TTestLibrary again;
  again.LoadFromFile(tmp_.WinPath("copy.cfg"));
  EXPECT_EQ(Rows(again), Rows(doc_));
  EXPECT_EQ(again.MaxAreaNumber(), 3);
}

// The copy does not hold the changes for the library's own file: they are still to be saved.
TEST_F(ScenerySave, SavingElsewhereKeepsTheMarkAndLeavesTheLibraryFile) {
  const std::string original = CfgText({"[General]", "Title=G", "Description=", "Clean_on_Exit=1"});
  doc_.LoadFromFile(WriteIn(tmp_, "scenery.cfg", original));
  TSceneryLibraryTestAccess::SetFileName(doc_, tmp_.WinPath("scenery.cfg"));
  doc_.Layer(0)->FTitle = "Changed";
  TSceneryLibraryTestAccess::SetModified(doc_, true);

  doc_.SaveToFile(tmp_.WinPath("other.cfg"));
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), original);
  EXPECT_EQ(ReadBytes(tmp_.WinPath("other.cfg")),
            CfgText({"[General]", "Title=Changed", "Description=", "Clean_on_Exit=TRUE", ""}));
}

TEST_F(ScenerySave, EqualNamesAreEachWrittenAsTheirOwnSection) {
  doc_.LoadFromText(CfgText({
      "[General]", "Title=G", "Description=D", "Clean_on_Exit=TRUE", "[Area.003]", "Title=First",
      "Local=A",   "Layer=3", "Active=TRUE",   "Required=FALSE",     "[AREA.003]", "Title=Cased",
      "Local=B",   "Layer=1", "Active=FALSE",  "Required=FALSE",     "[Area.003]", "Title=Second",
      "Local=C",   "Layer=2", "Active=TRUE",   "Required=TRUE",
  }));
  ASSERT_EQ(doc_.LoadWarnings(), lwDuplicateSections);
  const auto before = Rows(doc_);

  doc_.SaveToFile(tmp_.WinPath("dup.cfg"));
  const std::string text = ReadBytes(tmp_.WinPath("dup.cfg"));
  // Name order keeps the layer order among equal names.
  const size_t cased = text.find("[AREA.003]\r\nTitle=Cased\r\n");
  const size_t second = text.find("[Area.003]\r\nTitle=Second\r\n");
  const size_t first = text.find("[Area.003]\r\nTitle=First\r\n");
  ASSERT_NE(cased, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(cased, second);
  EXPECT_LT(second, first);

  TTestLibrary again;
  again.LoadFromFile(tmp_.WinPath("dup.cfg"));
  EXPECT_EQ(Rows(again), before);
  EXPECT_EQ(again.LoadWarnings(), lwDuplicateSections);
}

TEST_F(ScenerySave, AFailedWriteRaisesAndKeepsTheMarkAndLayerOrder) {
  AddGeneral(doc_);
  AddArea(doc_, "Area.001", "One", "A", 2);
  AddArea(doc_, "Area.002", "Two", "B", 1);
  TSceneryLibraryTestAccess::SetModified(doc_, true);
  const std::string target = tmp_.WinPath("missing\\scenery.cfg");
  try {
    doc_.SaveToFile(target);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_NE(e.Message().find(target), std::string::npos) << e.Message();
  }
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(Names(doc_), (std::vector<std::string>{"General", "Area.002", "Area.001"}));
  EXPECT_TRUE(NamesIn(tmp_).empty());
}

TEST_F(ScenerySave, SortSectionsPutsGeneralFirstAndTheRestByName) {
  AddArea(doc_, "area.010", "", "", 1);
  AddArea(doc_, "Area.002", "", "", 2);
  AddArea(doc_, "Foo", "", "", 3);
  AddGeneral(doc_, "gENERAL");
  AddArea(doc_, "Area.001", "", "", 4);
  doc_.SortSections();
  EXPECT_EQ(Names(doc_),
            (std::vector<std::string>{"gENERAL", "Area.001", "Area.002", "area.010", "Foo"}));
}

}  // namespace

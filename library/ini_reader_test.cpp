#include "library/ini_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_helpers.h"
#include "library/testing/test_library.h"
#include "platform/testing/temp_folder.h"

namespace {

using namespace std::string_literals;

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The parsed content, one line per section or entry: "[name]", "K text", "K text | comment"
// for key entries, "N text" for entries with an empty text (non-key entries, and key lines
// that were all comment).
std::vector<std::string> Dump(const TIniReader& ini) {
  std::vector<std::string> out;
  for (int s = 0; s < ini.SectionCount(); ++s) {
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about "x" + std::string.
    std::string heading = "[";
    heading += ini.SectionName(s);
    out.push_back(heading + "]");
    const TStringList& keys = ini.KeyList(s);
    for (int i = 0; i < keys.Count(); ++i) {
      const TStringObj* obj = keys.ObjectAs<TStringObj>(i);
      if (keys.Strings(i).empty()) {
        out.push_back("N " + (obj ? obj->FText : std::string()));
      } else {
        out.push_back("K " + keys.Strings(i) + (obj ? " | " + obj->FText : std::string()));
      }
    }
  }
  return out;
}

std::vector<std::string> Parse(const std::string& text, bool convert_utf8 = true) {
  TIniReader ini(std::string(), convert_utf8);
  ini.LoadFromText(text);
  return Dump(ini);
}

using Dumped = std::vector<std::string>;

struct LineCase {
  const char* what;
  std::vector<std::string> lines;
  Dumped expected;
};

class LineRules : public testing::TestWithParam<LineCase> {};

TEST_P(LineRules, ParseIntoSectionsAndEntries) {
  const LineCase& c = GetParam();
  EXPECT_EQ(Parse(Lines(c.lines)), c.expected) << c.what;
}

// The reader for lookups must find what the full reader finds: the same sections, and for
// every key name of a section the same value.
void ExpectSameValues(const std::string& text) {
  TIniReader ini(std::string(), true);
  ini.LoadFromText(text);
  const TIniValues values(text, true);
  ASSERT_EQ(values.SectionCount(), ini.SectionCount());
  EXPECT_EQ(values.HasDuplicateSections(), ini.HasDuplicateSections());
  for (int s = 0; s < ini.SectionCount(); ++s) {
    EXPECT_EQ(values.SectionName(s), ini.SectionName(s));
    const TStringList& keys = ini.KeyList(s);
    std::vector<std::string> names;
    for (int i = 0; i < keys.Count() && names.size() < 32; ++i) names.push_back(keys.Name(i));
    names.emplace_back("Title");
    std::vector<std::string_view> wanted(names.begin(), names.end());
    std::vector<std::string_view> expected(wanted.size());
    std::vector<std::string_view> found(wanted.size());
    const int count = static_cast<int>(std::min<size_t>(wanted.size(), 32));
    ini.ReadValues(s, wanted.data(), count, expected.data());
    values.ReadValues(s, wanted.data(), count, found.data());
    EXPECT_EQ(found, expected) << "section " << s;
  }
}

TEST_P(LineRules, TheValueReaderReadsTheSame) { ExpectSameValues(Lines(GetParam().lines)); }

TEST(IniReaderText, TheValueReaderReadsTheSameMarksAndLineEnds) {
  for (const std::string& text :
       {"\xEF\xBB\xBF[A]\r\nTitle=\xC3\xA9t\xC3\xA9\r\n"s, "[A]\ra=1\nb=2\0[B]\r\nc=3"s,
        "a=1\r\n[a]\r\n[A]\r\nT=1\r\nt=2"s, ""s}) {
    ExpectSameValues(text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, LineRules,
    testing::Values(LineCase{"text after ] is the section's first entry",
                             {"[Area.001] ; main  ", "Title=x"},
                             {"[Area.001]", "N ; main", "K Title=x"}},
                    LineCase{"a key after ] stays a non-key entry", {"[A]x=1"}, {"[A]", "N x=1"}},
                    LineCase{"blanks inside the brackets belong to the name",
                             {"  [ Area 1 ]  "},
                             {"[ Area 1 ]"}},
                    LineCase{"the first ] closes the name", {"[a]b]"}, {"[a]", "N b]"}},
                    LineCase{"[] and an unclosed [ are no headers",
                             {"[S]", "[]", "[x=1", "[open"},
                             {"[S]", "N []", "K [x=1", "N [open"}},
                    LineCase{"repeated headers make repeated sections",
                             {"[A]", "k=1", "[A]", "k=2"},
                             {"[A]", "K k=1", "[A]", "K k=2"}}));

INSTANTIATE_TEST_SUITE_P(
    HeadSection, LineRules,
    testing::Values(LineCase{"first line before a header is kept whole, the second is a key",
                             {"a = 1 ; c", "b = 2 ; c", "[S]"},
                             {"[]", "N a = 1 ; c", "K b=2 | ; c", "[S]"}},
                    LineCase{"a line that is not a header opens the head section",
                             {"[]", "[S]"},
                             {"[]", "N []", "[S]"}}));

INSTANTIATE_TEST_SUITE_P(
    Comments, LineRules,
    testing::Values(LineCase{"; directly after a character is part of the value",
                             {"[S]", "Title=a;b", "Title=a ;b", "Title=a\t;b"},
                             {"[S]", "K Title=a;b", "K Title=a | ;b", "K Title=a | ;b"}},
                    LineCase{"a comment line with = never makes a key",
                             {"[S]", "; Title=x", "# Title=x"},
                             {"[S]", "N ; Title=x", "N # Title=x"}},
                    LineCase{"the four markers",
                             {"[S]", "a=1 #c", "b=2 //c", "c=3 \\\\c", "d=http://x", "e=C:\\\\x"},
                             {"[S]", "K a=1 | #c", "K b=2 | //c", "K c=3 | \\\\c", "K d=http://x",
                              "K e=C:\\\\x"}},
                    LineCase{"a marker separated from = by a blank empties the value",
                             {"[S]", "Local= \\\\server\\x", "Local=\\\\server\\x"},
                             {"[S]", "K Local= | \\\\server\\x", "K Local=\\\\server\\x"}},
                    LineCase{"only the first occurrence of a marker is looked at",
                             {"[S]", "t=a;b ;c", "u=a;b #c"},
                             {"[S]", "K t=a;b ;c", "K u=a;b | #c"}},
                    LineCase{"the earliest counting marker wins",
                             {"[S]", "t=a #x ;y"},
                             {"[S]", "K t=a | #x ;y"}},
                    LineCase{"a comment that removes the = leaves an entry without key",
                             {"[S]", "t ;x=1"},
                             {"[S]", "K t | ;x=1"}}));

INSTANTIATE_TEST_SUITE_P(
    Values, LineRules,
    testing::Values(LineCase{"blanks and control characters around = and at the end go",
                             {"[S]", "Title \t=\t  x y \x01", "Empty =   "},
                             {"[S]", "K Title=x y", "K Empty="}},
                    LineCase{"matching quotes are removed once",
                             {"[S]", "a=\"x y\"", "b='x'", "c = \" x \"", "d=\"\"", "e=\"\"x\"\""},
                             {"[S]", "K a=x y", "K b=x", "K c= x ", "K d=", "K e=\"x\""}},
                    LineCase{"mismatched or lone quotes stay",
                             {"[S]", "a=\"x'", "b=\"", "c='", "d=x\"", "e=\"x"},
                             {"[S]", "K a=\"x'", "K b=\"", "K c='", "K d=x\"", "K e=\"x"}},
                    LineCase{
                        "only the first = separates", {"[S]", "a = b = c"}, {"[S]", "K a=b = c"}}));

TEST(IniReaderText, LineEndsAndTheFirstNulEndTheText) {
  EXPECT_EQ(Parse("[A]\r\na=1\rb=2\nc=3\r\n\r\n\n[B]"),
            (Dumped{"[A]", "K a=1", "K b=2", "K c=3", "[B]"}));
  EXPECT_EQ(Parse("[A]\r\na=1\r\n\0[B]\r\n"s), (Dumped{"[A]", "K a=1"}));
  EXPECT_EQ(Parse(""), Dumped{});
}

TEST(IniReaderText, EncodingMarks) {
  struct Case {
    std::string text;
    std::string mark;
    bool utf8;
    Dumped expected;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF[S]\r\nTitle=Z\xC3\xBCrich\r\n",
       "\xEF\xBB\xBF",
       true,
       {"[S]", "K Title=Z\xFCrich"}},
      {"\xEF\xBB[S]\r\n", "\xEF\xBB", false, {"[S]"}},
      {"\xFF\xFE[S]\r\n", "\xFF\xFE", false, {"[S]"}},
      // At most four mark bytes: the fifth stays and spoils the header.
      {"\xEF\xBB\xBF\xEF\xBB[S]\r\n", "\xEF\xBB\xBF\xEF", false, {"[]", "N \xBB[S]"}},
      {"[S]\r\nTitle=Z\xC3\xBCrich\r\n", "", false, {"[S]", "K Title=Z\xC3\xBCrich"}},
  };
  for (const Case& c : cases) {
    TIniReader ini(std::string(), true);
    ini.LoadFromText(c.text);
    EXPECT_EQ(ini.FMark, c.mark) << c.text;
    EXPECT_EQ(ini.FUtf8, c.utf8) << c.text;
    EXPECT_EQ(Dump(ini), c.expected) << c.text;
  }
}

TEST(IniReaderText, Utf8LinesStayUnconvertedWhenConversionIsOff) {
  TIniReader ini(std::string(), false);
  ini.LoadFromText("\xEF\xBB\xBF[S]\r\nTitle=Z\xC3\xBCrich\r\n");
  EXPECT_TRUE(ini.FUtf8);
  EXPECT_EQ(Dump(ini), (Dumped{"[S]", "K Title=Z\xC3\xBCrich"}));
}

TEST(IniReaderText, AReloadForgetsTheEarlierMarkAndSections) {
  TIniReader ini(std::string(), true);
  ini.LoadFromText("\xEF\xBB\xBF[A]\r\n");
  ini.LoadFromText("[B]\r\n");
  EXPECT_EQ(ini.FMark, "");
  EXPECT_FALSE(ini.FUtf8);
  EXPECT_EQ(Dump(ini), (Dumped{"[B]"}));
}

TEST(IniReaderNormalize, ReturnsThePositionOfTheEqualSign) {
  struct Case {
    std::string line, normalised;
    int position;
  };
  const Case cases[] = {
      {"Key = Value ", "Key=Value", 4}, {"=x", "=x", 1},   {"  = 'a'", "=a", 1},
      {"no key  ", "no key", 0},        {"k='", "k='", 2}, {"", "", 0},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(TIniReader::NormalizeKeyValue(line), c.position) << c.line;
    EXPECT_EQ(line, c.normalised) << c.line;
  }
}

class IniReaderLookup : public testing::Test {
 protected:
  void SetUp() override {
    ini_.LoadFromText(Lines({"[General]", "Title=first", "TITLE=second", "; Local=x", "Description",
                             "[Area.001]", "Local=a", "[Area.001]", "[AREA.002]"}));
  }
  TIniReader ini_{std::string(), true};
};

TEST_F(IniReaderLookup, KeysAreFoundWithoutCaseAndTheFirstCounts) {
  EXPECT_EQ(ini_.ReadValue(0, "title"), "first");
  EXPECT_EQ(ini_.IndexOfKey(0, "TiTlE"), 0);
  EXPECT_EQ(ini_.ReadValue(1, "LOCAL"), "a");
}

TEST_F(IniReaderLookup, NonKeyEntriesCommentsAndEmptyKeysNeverMatch) {
  EXPECT_EQ(ini_.IndexOfKey(0, "Local"), -1);
  EXPECT_EQ(ini_.IndexOfKey(0, "Description"), -1);
  EXPECT_EQ(ini_.IndexOfKey(0, ""), -1);
  EXPECT_EQ(ini_.ReadValue(0, "Missing"), "");
}

TEST_F(IniReaderLookup, SectionNamesAndDuplicates) {
  EXPECT_EQ(ini_.SectionCount(), 4);
  EXPECT_EQ(ini_.SectionName(3), "AREA.002");
  EXPECT_EQ(ini_.SectionName(4), "");
  EXPECT_TRUE(ini_.HasDuplicateSections());

  TIniReader cased(std::string(), true);
  cased.LoadFromText("[Area.003]\r\n[AREA.003]\r\n[General]\r\n");
  EXPECT_FALSE(cased.HasDuplicateSections());
}

TEST(IniReaderSections, RepeatedNamesAnywhereCountButNotThoseDifferingInCase) {
  struct Case {
    std::vector<std::string> names;
    bool repeated;
  };
  const Case cases[] = {
      {{}, false},
      {{"General"}, false},
      {{"General", "Area.001", "Area.002"}, false},
      {{"General", "Area.001", "Area.001"}, true},
      {{"General", "Area.001", "General"}, true},
      {{"Area.002", "Area.001", "Area.002"}, true},
      {{"C", "A", "B", "A"}, true},
      {{"B", "A", "b"}, false},
  };
  for (const Case& c : cases) {
    std::string text;
    for (const std::string& name : c.names) text += "[" + name + "]\r\n";
    TIniReader ini(std::string(), true);
    ini.LoadFromText(text);
    ASSERT_EQ(ini.SectionCount(), static_cast<int>(c.names.size()));
    EXPECT_EQ(ini.HasDuplicateSections(), c.repeated) << text;
  }
}

TEST_F(IniReaderLookup, ClearingCommentsSectionsAndAll) {
  ini_.ClearComments();
  EXPECT_EQ(ini_.KeyList(0).Count(), 4);
  for (int i = 0; i < ini_.KeyList(0).Count(); ++i) EXPECT_EQ(ini_.KeyList(0).Objects(i), nullptr);

  ini_.ClearSection(1);
  ini_.ClearSection(99);
  EXPECT_EQ(ini_.SectionCount(), 4);
  EXPECT_EQ(ini_.KeyList(1).Count(), 0);
  EXPECT_EQ(ini_.ReadValue(1, "Local"), "");

  ini_.Clear();
  EXPECT_EQ(ini_.SectionCount(), 0);
}

TEST(IniReaderFile, AMissingFileGivesNoSectionsAndNoError) {
  TTempWorkingFolder tmp;
  TIniReader ini(tmp.WinPath("missing.cfg"), true);
  EXPECT_EQ(ini.SectionCount(), 0);
  EXPECT_EQ(ini.FFileName, tmp.WinPath("missing.cfg"));
}

TEST(IniReaderFile, LoadsTheFileItWasCreatedFor) {
  TTempWorkingFolder tmp;
  std::string path = WriteIn(tmp, "a.cfg", "\xEF\xBB\xBF[General]\r\nTitle = \"Z\xC3\xBCrich\"\n");
  TIniReader ini(path, true);
  EXPECT_EQ(Dump(ini), (Dumped{"[General]", "K Title=Z\xFCrich"}));
}

TEST(IniReaderFile, AFileThatCannotBeReadRaisesEFOpenErrorNamingIt) {
  TTempWorkingFolder tmp;
  TIniReader ini(tmp.WinPath("gone.cfg"), true);
  try {
    ini.Load();
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_NE(e.Message().find(tmp.WinPath("gone.cfg")), std::string::npos) << e.Message();
  }
}

}  // namespace

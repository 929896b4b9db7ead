#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix/testing/temp_prefix.h"
#include "platform/system.h"

namespace platform {
namespace {

using IniFileTest = posix::testing::TempPrefixTest;

const char kIni[] = "C:\\fslumara.ini";

TEST_F(IniFileTest, ReadingFindsNamesWithoutCaseAndTrimsBlanks) {
  Write(C("fslumara.ini"),
        "Orphan=before any section\r\n"
        "[Other]\r\n"
        "ForceVersion=9\r\n"
        "  [ main ]  \r\n"
        "  forceversion  =  10  \r\n"
        "Empty=\r\n"
        ";UseLastRun=1\r\n"
        "[MAIN]\r\n"
        "UseLastRun=1\r\n");
  struct Case {
    const char* section;
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"Main", "ForceVersion", true, "10"}, {"MAIN", "FORCEVERSION", true, "10"},
      {"other", "forceversion", true, "9"}, {"Main", "Empty", true, ""},
      {"Main", "UseLastRun", false, ""},  // commented out; the second [MAIN] is not looked at
      {"Main", "Orphan", false, ""},        {"Missing", "ForceVersion", false, ""},
  };
  for (const Case& c : cases) {
    std::string value = "unchanged";
    EXPECT_EQ(IniReadString(kIni, c.section, c.key, &value), c.found) << c.section << c.key;
    if (c.found) {
      EXPECT_EQ(value, c.value) << c.key;
    }
  }
  std::string value;
  EXPECT_FALSE(IniReadString("C:\\none.ini", "Main", "ForceVersion", &value));
}

TEST_F(IniFileTest, WritingReplacesTheValueInPlaceAndKeepsEveryOtherLine) {
  const std::string before =
      "; settings\r\n"
      "[Main]\r\n"
      "  lastrun = old value ; no comment here\r\n"
      "ForceVersion=9\r\n"
      "\r\n"
      "[Other]\r\n"
      "LastRun=other\r\n";
  Write(C("fslumara.ini"), before);
  std::string error;
  ASSERT_TRUE(IniWriteString(kIni, "MAIN", "LastRun", "2024-01-02 03:04:05", &error)) << error;
  std::string expected = before;
  const size_t line = expected.find("  lastrun");
  expected.replace(line, expected.find('\r', line) - line, "lastrun=2024-01-02 03:04:05");
  EXPECT_EQ(Read(C("fslumara.ini")), expected);
  std::string value;
  ASSERT_TRUE(IniReadString(kIni, "main", "lastrun", &value));
  EXPECT_EQ(value, "2024-01-02 03:04:05");
}

TEST_F(IniFileTest, WritingAppendsTheKeyToItsSectionOrANewSection) {
  Write(C("fslumara.ini"), "[Main]\nForceVersion=9\n\n[Other]\nX=1");
  std::string error;
  ASSERT_TRUE(IniWriteString(kIni, "main", "UseLastRun", "1", &error)) << error;
  EXPECT_EQ(Read(C("fslumara.ini")), "[Main]\nForceVersion=9\nUseLastRun=1\n\n[Other]\nX=1");
  // A new section goes to the end, after a line end for a last line that had none; the file
  // keeps its own line ends.
  ASSERT_TRUE(IniWriteString(kIni, "New", "Key", "v", &error)) << error;
  EXPECT_EQ(Read(C("fslumara.ini")),
            "[Main]\nForceVersion=9\nUseLastRun=1\n\n[Other]\nX=1\n[New]\nKey=v\n");
  ASSERT_TRUE(IniWriteString(kIni, "Other", "Y", "2", &error)) << error;
  EXPECT_EQ(Read(C("fslumara.ini")),
            "[Main]\nForceVersion=9\nUseLastRun=1\n\n[Other]\nX=1\nY=2\n[New]\nKey=v\n");
}

TEST_F(IniFileTest, WritingCreatesAMissingFileWithCrLf) {
  std::string error;
  ASSERT_TRUE(IniWriteString(kIni, "Main", "LastRun", "now", &error)) << error;
  EXPECT_EQ(Read(C("fslumara.ini")), "[Main]\r\nLastRun=now\r\n");
  EXPECT_FALSE(IniWriteString("C:\\no\\folder\\x.ini", "Main", "LastRun", "now", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(IniFileTest, AReadOnlyFileFailsWithAnErrorNamingIt) {
  Write(C("fslumara.ini"), "[Main]\r\nLastRun=old\r\n");
  Chmod(C("fslumara.ini"), 0444);
  std::string error;
  EXPECT_FALSE(IniWriteString(kIni, "Main", "LastRun", "new", &error));
  EXPECT_NE(error.find(kIni), std::string::npos) << error;
  EXPECT_EQ(Read(C("fslumara.ini")), "[Main]\r\nLastRun=old\r\n");
}

TEST_F(IniFileTest, AFileMarkedUtf8IsUtf8Throughout) {
  Write(C("fslumara.ini"), "\xEF\xBB\xBF[M\xC3\xA4in]\r\nName=caf\xC3\xA9\r\n");
  std::string value;
  ASSERT_TRUE(IniReadString(kIni, "M\xC4IN", "name", &value));  // A diaeresis, without case
  EXPECT_EQ(value, "caf\xE9");
  std::string error;
  ASSERT_TRUE(IniWriteString(kIni, "M\xE4in", "Other", "\xE9t\xE9", &error)) << error;
  EXPECT_EQ(Read(C("fslumara.ini")),
            "\xEF\xBB\xBF[M\xC3\xA4in]\r\nName=caf\xC3\xA9\r\nOther=\xC3\xA9t\xC3\xA9\r\n");
}

}  // namespace
}  // namespace platform

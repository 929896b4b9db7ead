#include "frame/settings_file.h"

#include <gtest/gtest.h>

#include "frame/exceptions.h"
#include "platform/system.h"
#include "platform/testing/temp_folder.h"

namespace {

TEST(SettingsFileTest, ReadAllAppliesTheReadingRules) {
  struct Case {
    const char* content;  // nullptr: no file
    int32_t number;
    bool use_last_run;
  };
  const Case cases[] = {
      {nullptr, -1, false},
      {"[Main]\r\nNumber=10\r\nUseLastRun=1\r\n", 10, true},
      {"[Main]\r\nNumber=0xA\r\n", 10, false},
      {"[Main]\r\nNumber=0X1f\r\n", 31, false},
      {"[Main]\r\nNumber=-2\r\n", -2, false},
      {"[Main]\r\nNumber=nine\r\n", -1, false},
      {"[Main]\r\nNumber=9a\r\n", -1, false},
      {"[Main]\r\nNumber=0x\r\n", -1, false},
      {"[Main]\r\nNumber=$A\r\n", -1, false},
      {"[Main]\r\nNumber=\r\n", -1, false},
      {"[Main]\r\nUseLastRun=true\r\n", -1, false},
      {"[Main]\r\nUseLastRun=-1\r\n", -1, true},
      {"[Main]\r\nUseLastRun=0\r\n", -1, false},
      {"[main]\r\nnumber=9\r\nuselastrun=2\r\n", 9, true},
      {"[Other]\r\nNumber=9\r\nUseLastRun=1\r\n", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    TTempWorkingFolder folder;
    if (c.content) folder.WriteFile("fslumara.ini", c.content);
    TSettingsFile settings(folder.WinPath("fslumara.ini"));
    settings.ReadAll();
    EXPECT_EQ(settings.ReadInteger("Main", "Number", -1), c.number);
    EXPECT_EQ(settings.FUseLastRun, c.use_last_run);
    EXPECT_EQ(folder.Exists("fslumara.ini"), c.content != nullptr);
  }
}

TEST(SettingsFileTest, WriteLastRunCreatesTheKey) {
  TTempWorkingFolder folder;
  const std::string file = folder.WinPath("fslumara.ini");
  TSettingsFile(file).WriteLastRun();
  std::string value;
  ASSERT_TRUE(platform::IniReadString(file, "Main", "LastRun", &value));
  EXPECT_FALSE(value.empty());
}

TEST(SettingsFileTest, FailedWriteRaisesNamingTheFile) {
  TTempWorkingFolder folder;
  const std::string file = folder.WinPath("no such folder\\fslumara.ini");
  try {
    TSettingsFile(file).WriteLastRun();
    ADD_FAILURE() << "no error raised";
  } catch (const EIniFileException& e) {
    EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
  }
}

}  // namespace

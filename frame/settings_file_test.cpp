#include "frame/settings_file.h"

#include <gtest/gtest.h>

#include "frame/exceptions.h"
#include "platform/system.h"
#include "platform/testing/temp_folder.h"

namespace {

TEST(SettingsFileTest, ReadAllAppliesTheReadingRules) {
  struct Case {
    const char* content;  // nullptr: no file
    int32_t force;
    bool use_last_run;
  };
  const Case cases[] = {
      {nullptr, -1, false},
      {"[Main]\r\nForceVersion=10\r\nUseLastRun=1\r\n", 10, true},
      {"[Main]\r\nForceVersion=0xA\r\n", 10, false},
      {"[Main]\r\nForceVersion=0X1f\r\n", 31, false},
      {"[Main]\r\nForceVersion=-2\r\n", -2, false},
      {"[Main]\r\nForceVersion=nine\r\n", -1, false},
      {"[Main]\r\nForceVersion=9a\r\n", -1, false},
      {"[Main]\r\nForceVersion=0x\r\n", -1, false},
      {"[Main]\r\nForceVersion=$A\r\n", -1, false},
      {"[Main]\r\nForceVersion=\r\n", -1, false},
      {"[Main]\r\nUseLastRun=true\r\n", -1, false},
      {"[Main]\r\nUseLastRun=-1\r\n", -1, true},
      {"[Main]\r\nUseLastRun=0\r\n", -1, false},
      {"[main]\r\nforceversion=9\r\nuselastrun=2\r\n", 9, true},
      {"[Other]\r\nForceVersion=9\r\nUseLastRun=1\r\n", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    TTempWorkingFolder folder;
    if (c.content) folder.WriteFile("fslumara.ini", c.content);
    TOrvikFSINIFile settings(folder.WinPath("fslumara.ini"));
    settings.ReadAll();
    EXPECT_EQ(settings.FForceVersion, c.force);
    EXPECT_EQ(settings.FUseLastRun, c.use_last_run);
    EXPECT_EQ(folder.Exists("fslumara.ini"), c.content != nullptr);
  }
}

TEST(SettingsFileTest, TheForceVersionVariableWinsWhenNotEmpty) {
  struct Case {
    int32_t setting;
    const char* variable;
    int32_t forced;
  };
  const Case cases[] = {
      {9, "", 9}, {-1, "", -1}, {9, "10", 10}, {-1, "0x19", 25}, {10, "ten", -1}, {10, "-1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(ForcedVersion(c.setting, c.variable), c.forced);
  }
}

TEST(SettingsFileTest, WriteLastRunCreatesTheKey) {
  TTempWorkingFolder folder;
  const std::string file = folder.WinPath("fslumara.ini");
  TOrvikFSINIFile(file).WriteLastRun();
  std::string value;
  ASSERT_TRUE(platform::IniReadString(file, "Main", "LastRun", &value));
  EXPECT_FALSE(value.empty());
}

TEST(SettingsFileTest, FailedWriteRaisesNamingTheFile) {
  TTempWorkingFolder folder;
  const std::string file = folder.WinPath("no such folder\\fslumara.ini");
  try {
    TOrvikFSINIFile(file).WriteLastRun();
    ADD_FAILURE() << "no error raised";
  } catch (const EIniFileException& e) {
    EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
  }
}

}  // namespace

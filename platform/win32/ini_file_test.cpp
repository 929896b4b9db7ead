#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/system.h"
#include "platform/win32/test_folder.h"

namespace platform {
namespace {

using win32::TTestFolder;

TEST(Win32IniFile, MissingIsNotTheSameAsEmpty) {
  TTestFolder folder;
  const std::string file = folder / "fslumara.ini";
  std::string value = "stale";
  EXPECT_FALSE(IniReadString(file, "Main", "ForceVersion", &value));
  folder.Write("fslumara.ini", "[Main]\r\nForceVersion=\r\nUseLastRun=1\r\n");
  EXPECT_TRUE(IniReadString(file, "Main", "ForceVersion", &value));
  EXPECT_EQ(value, "");
  EXPECT_TRUE(IniReadString(file, "mAIN", "uselastrun", &value));
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(IniReadString(file, "Main", "LastRun", &value));
  EXPECT_FALSE(IniReadString(file, "Other", "UseLastRun", &value));
}

TEST(Win32IniFile, WritesKeepOtherLinesAndLongValuesReadBackWhole) {
  TTestFolder folder;
  const std::string file = folder / "fslumara.ini";
  folder.Write("fslumara.ini", "[Main]\r\nUseLastRun=1\r\n[Other]\r\nKey=v\r\n");
  const std::string long_value(1000, 'x');
  std::string error;
  ASSERT_TRUE(IniWriteString(file, "main", "LastRun", long_value, &error)) << error;
  std::string value;
  ASSERT_TRUE(IniReadString(file, "Main", "LastRun", &value));
  EXPECT_EQ(value, long_value);
  ASSERT_TRUE(IniReadString(file, "Main", "UseLastRun", &value));
  EXPECT_EQ(value, "1");
  ASSERT_TRUE(IniReadString(file, "Other", "Key", &value));
  EXPECT_EQ(value, "v");
}

TEST(Win32IniFile, BareFileNameIsInTheCurrentFolder) {
  TTestFolder folder;
  char saved[MAX_PATH];
  GetCurrentDirectoryA(sizeof saved, saved);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  std::string error, value;
  EXPECT_TRUE(IniWriteString("fslumara.ini", "Main", "LastRun", "now", &error)) << error;
  EXPECT_TRUE(IniReadString("fslumara.ini", "Main", "LastRun", &value));
  SetCurrentDirectoryA(saved);
  EXPECT_TRUE(FileExists(folder / "fslumara.ini"));
  EXPECT_EQ(value, "now");
}

TEST(Win32IniFile, FailedWritesNameTheFile) {
  TTestFolder folder;
  folder.Write("locked.ini", "[Main]\r\nLastRun=old\r\n");
  ASSERT_TRUE(SetFileAttributesA((folder / "locked.ini").c_str(), FILE_ATTRIBUTE_READONLY));
  for (const std::string& file : {folder / "missing\\fslumara.ini", folder / "locked.ini"}) {
    SCOPED_TRACE(file);
    std::string error;
    EXPECT_FALSE(IniWriteString(file, "Main", "LastRun", "now", &error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
  }
  std::string value;
  ASSERT_TRUE(IniReadString(folder / "locked.ini", "Main", "LastRun", &value));
  EXPECT_EQ(value, "old");
}

}  // namespace
}  // namespace platform

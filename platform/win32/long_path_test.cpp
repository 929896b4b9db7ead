#include "platform/win32/long_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/file_system.h"
#include "platform/win32/test_folder.h"

namespace platform {
namespace {

using win32::TTestFolder;

TEST(Win32LongPath, ExtendedLengthPaths) {
  struct Case {
    const char* path;
    const wchar_t* extended;
  } cases[] = {
      {"C:\\Games\\..\\FSX/Addon Scenery\\.\\x.bgl", L"\\\\?\\C:\\FSX\\Addon Scenery\\x.bgl"},
      {"\\\\server\\share\\FSX\\x.bgl", L"\\\\?\\UNC\\server\\share\\FSX\\x.bgl"},
      {"\\\\?\\C:\\as\\given", L"\\\\?\\C:\\as\\given"},
      {"C:\\Caf\xE9", L"\\\\?\\C:\\Caf\u00E9"},  // from the ANSI code page (1252 here)
  };
  for (const auto& c : cases) EXPECT_EQ(win32::ExtendedLengthPath(c.path), c.extended) << c.path;
  EXPECT_FALSE(win32::IsLongPath(std::string(MAX_PATH - 1, 'a').c_str()));
  EXPECT_TRUE(win32::IsLongPath(std::string(MAX_PATH, 'a').c_str()));
}

// A scenery file 305 characters deep: every operation the copy, the removal and the walk
// use must reach it.
TEST(Win32LongPath, FilesAndFoldersBeyondMaxPath) {
  TTestFolder folder;
  std::string deep = folder.path();
  std::vector<std::string> folders;
  while (deep.size() < 280) {
    deep += "Scenery folder with a long name\\";
    folders.push_back(deep);
    ASSERT_TRUE(CreateDirectory(deep)) << deep.size();
  }
  const std::string file = deep + std::string(305 - deep.size() - 4, 'x') + ".bgl";
  ASSERT_EQ(file.size(), 305u);
  std::string error;
  ASSERT_TRUE(ReplaceFileContents(file, "old", &error)) << error;
  ASSERT_TRUE(ReplaceFileContents(file, "bgl bytes", &error)) << error;  // over an existing one
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(DirectoryExists(deep));
  EXPECT_EQ(FullPathName(deep + "..\\" + file.substr(deep.size())),
            folders[folders.size() - 2] + file.substr(deep.size()));

  std::vector<DirEntry> entries;
  ASSERT_TRUE(FindFiles(deep + "*.*", &entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, file.substr(deep.size()));
  EXPECT_EQ(entries[0].size, 9);
  DirEntry entry;
  ASSERT_TRUE(GetEntry(file, &entry));
  EXPECT_EQ(entry.size, 9);

  const std::string copy = file.substr(0, file.size() - 4) + ".copy";
  ASSERT_TRUE(CopyFile(file, copy, true));
  EXPECT_FALSE(CopyFile(file, copy, true));
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(copy, &contents, &error)) << error;
  EXPECT_EQ(contents, "bgl bytes");
  ASSERT_TRUE(SetLastWriteTime(copy, 130000000000000000));
  ASSERT_TRUE(GetEntry(copy, &entry));
  EXPECT_EQ(entry.last_write, 130000000000000000);
  {
    auto stream = OpenFileForReading(copy, &error);
    ASSERT_NE(stream, nullptr) << error;
    char buffer[16];
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 9);
  }

  EXPECT_TRUE(DeleteFile(copy));
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_FALSE(FileExists(file));
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) EXPECT_TRUE(RemoveDirectory(*it));
  EXPECT_FALSE(DirectoryExists(folders.front()));
}

}  // namespace
}  // namespace platform

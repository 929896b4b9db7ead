#include "platform/posix/wine_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/testing/temp_prefix.h"

namespace platform::posix {
namespace {

TEST(FullPathNameTest, ResolvesAgainstTheCurrentFolder) {
  const std::string current = "C:\\Games\\FS";
  struct Case {
    const char* path;
    const char* full;
  } cases[] = {
      {"scenery.cfg", "C:\\Games\\FS\\scenery.cfg"},
      {"..\\Addon", "C:\\Games\\Addon"},
      {"a/b//c", "C:\\Games\\FS\\a\\b\\c"},
      {"\\Root\\x", "C:\\Root\\x"},  // rooted: on the current drive
      {"D:\\a\\.\\b\\..\\c", "D:\\a\\c"},
      {"D:\\\\a", "D:\\a"},
      {"C:\\..\\..\\x", "C:\\x"},  // nothing above the root
      {"D:foo", "D:\\foo"},        // another drive's relative path starts at its root
      {"C:foo", "C:\\Games\\FS\\foo"},
      {"sub\\", "C:\\Games\\FS\\sub\\"},  // a trailing delimiter is kept
      {"D:/x/", "D:\\x\\"},
      {"C:\\", "C:\\"},
      {".", "C:\\Games\\FS"},
      {"sub\\..", "C:\\Games\\FS"},
      {"", "C:\\Games\\FS"},
      // Names as Windows reads them: the last loses its trailing dots and blanks, any
      // other one trailing dot.
      {"Harbour. .", "C:\\Games\\FS\\Harbour"},
      {"a..\\b.\\c .\\", "C:\\Games\\FS\\a.\\b\\c \\"},
      // Shares keep their root; device forms name the drive path.
      {"\\\\server\\share\\..\\x\\.\\y", "\\\\server\\share\\x\\y"},
      {"//server/share", "\\\\server\\share\\"},
      {"\\\\?\\D:\\a\\..\\b", "D:\\b"},
      {"\\\\.\\D:\\FSX\\U2", "D:\\FSX\\U2"},
  };
  for (const Case& c : cases) EXPECT_EQ(FullPathNameIn(current, c.path), c.full) << c.path;
}

TEST(FullPathNameTest, ARootedPathStaysOnTheCurrentShare) {
  EXPECT_EQ(FullPathNameIn("\\\\server\\share\\FS", "\\x\\..\\y"), "\\\\server\\share\\y");
  EXPECT_EQ(FullPathNameIn("\\\\server\\share\\FS", "..\\..\\y"), "\\\\server\\share\\y");
}

using WinePathsTest = testing::TempPrefixTest;

// The links are read once per process and prefix: each arrangement has a prefix of its own.
TEST_F(WinePathsTest, DrivesComeFromTheLinksWithFallbacksForCAndZ) {
  std::filesystem::create_directories(Host("elsewhere"));
  Link("../elsewhere", "dosdevices/d:");
  EXPECT_EQ(DriveRoot('d'), Host("elsewhere"));
  EXPECT_EQ(DriveRoot('D'), Host("elsewhere"));
  EXPECT_EQ(DriveRoot('C'), Host("drive_c"));
  EXPECT_EQ(DriveRoot('Z'), "/");
  EXPECT_EQ(DriveRoot('E'), "");
  std::string host;
  EXPECT_FALSE(HostPath("E:\\file.txt", &host));
  ASSERT_TRUE(HostPath("D:\\file.txt", &host));
  EXPECT_EQ(host, Host("elsewhere/file.txt"));

  // The c: link wins over drive_c; without a z: link Z: is the root; d: is the first's.
  const std::string linked = Host("linked");
  std::filesystem::create_directories(linked + "/drive_c");
  std::filesystem::create_directories(linked + "/dosdevices");
  std::filesystem::create_directories(linked + "/elsewhere");
  std::filesystem::create_symlink("../elsewhere", linked + "/dosdevices/c:");
  setenv("WINEPREFIX", linked.c_str(), 1);
  EXPECT_EQ(DriveRoot('C'), linked + "/elsewhere");
  EXPECT_EQ(DriveRoot('Z'), "/");
  EXPECT_EQ(DriveRoot('D'), "");

  // Without a c: link C: is drive_c.
  const std::string bare = Host("bare");
  std::filesystem::create_directories(bare + "/drive_c");
  std::filesystem::create_directories(bare + "/dosdevices");
  setenv("WINEPREFIX", bare.c_str(), 1);
  EXPECT_EQ(DriveRoot('C'), bare + "/drive_c");
  ASSERT_TRUE(HostPath("C:\\file.txt", &host));
  EXPECT_EQ(host, bare + "/drive_c/file.txt");
}

// Another place's folders are looked for on its own drives, without case, while the run's
// paths stay on the run's prefix.
TEST_F(WinePathsTest, AFolderOnAnotherPrefixIsLookedForOnItsDrives) {
  const std::string other = Host("other");
  std::filesystem::create_directories(other + "/drive_c/Games/FSX");
  std::filesystem::create_directories(other + "/dosdevices");
  std::filesystem::create_directories(C("Mine"));
  EXPECT_TRUE(DirectoryExistsOn(other, "C:\\Games\\FSX"));
  EXPECT_TRUE(DirectoryExistsOn(other, "c:\\games\\fsx\\"));
  EXPECT_FALSE(DirectoryExistsOn(other, "C:\\Mine"));
  EXPECT_FALSE(DirectoryExistsOn(other, "E:\\Games"));
  EXPECT_FALSE(DirectoryExistsOn(other, ""));
  EXPECT_TRUE(DirectoryExists("C:\\Mine"));
  EXPECT_FALSE(DirectoryExists("C:\\Games\\FSX"));
}

TEST_F(WinePathsTest, CurrentDirectoryIsOnTheMostSpecificDrive) {
  std::filesystem::create_directories(C("Games/FS/sub"));
  std::filesystem::current_path(C("Games"));
  EXPECT_EQ(CurrentDirectory(), "C:\\Games");
  std::filesystem::current_path(C(""));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
  std::filesystem::current_path("/");
  EXPECT_EQ(CurrentDirectory(), "Z:\\");
  std::filesystem::current_path(prefix_);
  std::string outside = "Z:" + prefix_;
  std::replace(outside.begin(), outside.end(), '/', '\\');
  EXPECT_EQ(CurrentDirectory(), outside);

  Link("../drive_c/Games/FS", "dosdevices/d:");
  std::filesystem::current_path(C("Games/FS/sub"));
  EXPECT_EQ(CurrentDirectory(), "D:\\sub");
  std::filesystem::current_path(C("Games"));
  EXPECT_EQ(CurrentDirectory(), "C:\\Games");

  EXPECT_EQ(FullPathName("x\\..\\y.txt"), "C:\\Games\\y.txt");
  EXPECT_EQ(FullPathName("\\y.txt"), "C:\\y.txt");
}

TEST_F(WinePathsTest, CurrentDirectoryBelowAFolderWithNonAsciiName) {
  std::filesystem::create_directories(C("Sc\xC3\xA9nery/Sub"));
  std::filesystem::current_path(C("Sc\xC3\xA9nery/Sub"));
  EXPECT_EQ(CurrentDirectory(), "C:\\Sc\xE9nery\\Sub");
}

TEST_F(WinePathsTest, NamesAreFoundWithoutCaseAtEveryLevel) {
  Write(C("Program Files/Microsoft Games/FSX/scenery.cfg"), "x");
  std::string host;
  ASSERT_TRUE(HostPath("c:\\PROGRAM FILES\\microsoft games\\fsx\\SCENERY.CFG", &host));
  EXPECT_EQ(host, C("Program Files/Microsoft Games/FSX/scenery.cfg"));
  // Below the first missing name the rest stays as written.
  ASSERT_TRUE(HostPath("C:\\program files\\NEW\\File.txt", &host));
  EXPECT_EQ(host, C("Program Files/NEW/File.txt"));
  ASSERT_TRUE(HostPath("C:/Program Files//microsoft games\\\\FSX\\", &host));
  EXPECT_EQ(host, C("Program Files/Microsoft Games/FSX/"));
  EXPECT_TRUE(FileExists("c:\\program files\\MICROSOFT GAMES\\fsx\\scenery.cfg"));

  // From the host's root on Z:, every name written in upper case.
  std::string upper = "Z:" + AnsiUpperCase(C("Program Files/Microsoft Games/FSX/scenery.cfg"));
  std::replace(upper.begin(), upper.end(), '/', '\\');
  ASSERT_TRUE(HostPath(upper, &host));
  EXPECT_EQ(host, C("Program Files/Microsoft Games/FSX/scenery.cfg"));
  ASSERT_TRUE(HostPath("Z:\\No Such Folder\\x", &host));
  EXPECT_EQ(host, "/No Such Folder/x");
}

TEST_F(WinePathsTest, NamesAreWindows1252InsideAndUtf8OnDisk) {
  Write(C("Sc\xC3\xA9nery/\xE2\x82\xAC.txt"), "x");
  std::string host;
  ASSERT_TRUE(HostPath("C:\\SC\xC9NERY\\\x80.TXT", &host));  // E acute, euro sign
  EXPECT_EQ(host, C("Sc\xC3\xA9nery/\xE2\x82\xAC.txt"));
  ASSERT_TRUE(HostPath("C:\\Sc\xE9nery\\new \xE9.txt", &host));
  EXPECT_EQ(host, C("Sc\xC3\xA9nery/new \xC3\xA9.txt"));
}

}  // namespace
}  // namespace platform::posix

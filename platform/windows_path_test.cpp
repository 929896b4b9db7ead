#include "platform/windows_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace windows_path {
namespace {

TEST(WindowsPathTest, RootsAndTheirForms) {
  const struct {
    const char* path;
    size_t root;      // RootLength
    size_t share;     // ShareLength
    bool both_named;  // NamesServerAndShare
    bool is_root;     // IsRoot
  } cases[] = {
      {"", 0, 0, false, false},
      {"Addon Scenery\\X", 0, 0, false, false},
      {"..\\X", 0, 0, false, false},
      {"\\FSX", 1, 0, false, false},
      {"/", 1, 0, false, true},
      {"C:", 2, 0, false, false},  // the drive's current folder, no root
      {"C:Scenery", 2, 0, false, false},
      {"C:\\", 3, 0, false, true},
      {"c:/FSX", 3, 0, false, false},
      // A colon in second place makes a drive, as Windows reads it.
      {"1:\\x", 3, 0, false, false},
      {"\\\\server\\share", 14, 14, true, true},
      {"\\\\server\\share\\", 15, 14, true, true},
      {"\\\\server\\share\\FSX", 15, 14, true, false},
      {"//server/share/FSX", 15, 14, true, false},
      // Delimiters after the server name count as one; the names may be missing.
      {"\\\\server\\\\share\\x", 16, 15, true, false},
      {"\\\\server\\", 9, 9, false, true},
      {"\\\\server", 8, 8, false, true},
      {"\\\\\\x", 4, 4, false, true},
      {"\\\\", 2, 2, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RootLength(c.path), c.root) << c.path;
    EXPECT_EQ(ShareLength(c.path), c.share) << c.path;
    EXPECT_EQ(NamesServerAndShare(c.path), c.both_named) << c.path;
    EXPECT_EQ(IsRoot(c.path), c.is_root) << c.path;
  }
}

TEST(WindowsPathTest, DrivesDevicesAndFolderParts) {
  EXPECT_TRUE(HasDrive("C:"));
  EXPECT_FALSE(HasDriveRoot("C:"));
  EXPECT_TRUE(HasDriveRoot("C:/"));
  EXPECT_FALSE(HasDrive("\\C:"));

  EXPECT_EQ(DeviceDrivePath("\\\\?\\C:\\FSX"), "C:\\FSX");
  EXPECT_EQ(DeviceDrivePath("\\\\.\\D:\\"), "D:\\");
  EXPECT_EQ(DeviceDrivePath("//./D:/x"), "D:/x");
  EXPECT_EQ(DeviceDrivePath("\\\\.\\D:"), "");  // no root folder: a device, not a drive path
  EXPECT_EQ(DeviceDrivePath("\\\\?\\UNC\\server\\share"), "");
  EXPECT_EQ(DeviceDrivePath("\\\\server\\C:\\x"), "");

  // Only the backslash form turns off the reading of names.
  EXPECT_TRUE(IsLiteralPath("\\\\?\\C:\\x\\..\\y"));
  EXPECT_FALSE(IsLiteralPath("//?/C:/x"));
  EXPECT_FALSE(IsLiteralPath("\\\\.\\C:\\x"));

  EXPECT_EQ(FolderPartEnd("C:\\FSX\\scenery.cfg"), 7u);
  EXPECT_EQ(FolderPartEnd("C:/FSX/"), 7u);
  EXPECT_EQ(FolderPartEnd("C:*.cfg"), 2u);
  EXPECT_EQ(FolderPartEnd("scenery.cfg"), 0u);
  // The folder part by delimiters alone: a bare drive keeps its colon in the name.
  EXPECT_EQ(LastNameStart("C:\\FSX/a\\scenery.cfg"), 9u);
  EXPECT_EQ(LastNameStart("C:\\FSX\\"), 7u);
  EXPECT_EQ(LastNameStart("C:scenery.cfg"), 0u);

  EXPECT_EQ(Backslashed("C:/a\\b/"), "C:\\a\\b\\");
}

TEST(WindowsPathTest, NamesAsWindowsReadsThem) {
  const struct {
    const char* name;
    bool last;
    const char* read;
  } cases[] = {
      {"Harbour.", true, "Harbour"},
      {"Harbour . .", true, "Harbour"},
      {"Harbour..", false, "Harbour."},
      {"Harbour ", false, "Harbour "},
      {". .", true, ""},
      {".", true, "."},
      {"..", false, ".."},
      {"Addon Scenery", true, "Addon Scenery"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimmedName(c.name, c.last), c.read) << c.name << " last=" << c.last;
  }
}

std::string Folded(std::string_view rest, bool rooted) {
  return JoinedNames(FoldedNames(rest, rooted));
}

TEST(WindowsPathTest, FoldsStepsBelowARootAndInARelativePath) {
  const struct {
    const char* rest;
    bool rooted;
    const char* folded;
  } cases[] = {
      {"FSX\\.\\Addon Scenery.\\Harbour. ", true, "FSX\\Addon Scenery\\Harbour"},
      {"a//b\\\\c/", true, "a\\b\\c"},
      {"a\\b\\..\\..\\..\\c", true, "c"},  // nothing above the root
      {"a\\b\\..\\..\\..\\c", false, "..\\c"},
      {"..\\..\\x\\..", false, "..\\.."},
      {"a.\\..", true, ""},
      {"", true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Folded(c.rest, c.rooted), c.folded) << c.rest << " rooted=" << c.rooted;
  }
  EXPECT_EQ(Names("\\\\a//b.\\ c \\"), (std::vector<std::string_view>{"a", "b.", " c "}));
  EXPECT_TRUE(Names("\\/").empty());
}

}  // namespace
}  // namespace windows_path

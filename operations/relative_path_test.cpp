#include "operations/relative_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TRelativeCase {
  const char* folder;
  const char* path;
  const char* expected;
};

TEST(RelativeToFolder, FollowsTheFolderTreeWithoutCase) {
  const TRelativeCase cases[] = {
      {"C:\\FS\\", "C:\\FS\\Addon Scenery\\Paris", "Addon Scenery\\Paris"},
      // The path's own spelling is kept; the trailing delimiter goes.
      {"C:\\Games\\FS\\", "c:\\GAMES\\fs\\addon scenery\\Paris\\", "addon scenery\\Paris"},
      {"C:\\FS\\", "C:\\Sceneries\\Paris", "..\\Sceneries\\Paris"},
      {"C:\\Games\\FS\\", "C:\\Paris", "..\\..\\Paris"},
      // A longer folder name that begins like the simulator folder is a different folder.
      {"C:\\FS\\", "C:\\FSX\\Paris", "..\\FSX\\Paris"},
      {"C:\\FS\\", "C:\\FS\\\\Addon Scenery//Paris", "Addon Scenery\\Paris"},
      {"\\\\server\\share\\FS\\", "\\\\SERVER\\Share\\FS\\Paris", "Paris"},
      {"C:\\FS\\", "C:\\FS", ""},
      {"C:\\FS\\Sub\\", "C:\\FS", ".."},
  };
  for (const TRelativeCase& c : cases) {
    EXPECT_EQ(RelativeToFolder(c.folder, c.path), c.expected) << c.folder << " | " << c.path;
  }
}

TEST(RelativeToFolder, LeavesOtherPathsAsTheyAre) {
  const TRelativeCase cases[] = {
      {"C:\\FS\\", "Addon Scenery\\Paris\\", "Addon Scenery\\Paris\\"},
      {"C:\\FS\\", "D:\\FS\\Paris", "D:\\FS\\Paris"},
      {"C:\\FS\\", "\\FS\\Paris", "\\FS\\Paris"},
      {"C:\\FS\\", "C:Paris", "C:Paris"},
      {"C:\\FS\\", "\\\\server\\share\\Paris", "\\\\server\\share\\Paris"},
      {"", "C:\\FS\\Paris", "C:\\FS\\Paris"},
  };
  for (const TRelativeCase& c : cases) {
    EXPECT_EQ(RelativeToFolder(c.folder, c.path), c.expected) << c.folder << " | " << c.path;
  }
}

}  // namespace

#include "operations/folded_path.h"

#include <gtest/gtest.h>

namespace {

TEST(FoldedPath, FoldsStepsAndTrailingDotsAndBlanks) {
  const struct {
    const char* path;
    const char* folded;
  } cases[] = {
      {"C:\\FSX\\Addon Scenery\\Harbour", "C:\\FSX\\Addon Scenery\\Harbour"},
      {"C:\\FSX\\Addon Scenery\\Harbour.", "C:\\FSX\\Addon Scenery\\Harbour"},
      {"C:\\FSX\\Addon Scenery\\Harbour . .", "C:\\FSX\\Addon Scenery\\Harbour"},
      // A name before a delimiter loses one dot only.
      {"C:\\FSX\\Addon Scenery.\\.\\Harbour.\\", "C:\\FSX\\Addon Scenery\\Harbour\\"},
      {"C:\\FSX\\Addon..\\Harbour \\", "C:\\FSX\\Addon.\\Harbour \\"},
      {"C:\\FSX\\Addon Scenery\\..\\Addon Scenery\\Harbour", "C:\\FSX\\Addon Scenery\\Harbour"},
      {"C:/FSX//Addon Scenery/Harbour", "C:\\FSX\\Addon Scenery\\Harbour"},
      // ".." stops at the root, and is kept at the start of a relative path.
      {"C:\\..\\..\\FSX", "C:\\FSX"},
      {"\\..\\FSX", "\\FSX"},
      {"..\\Other\\..\\..\\Harbour", "..\\..\\Harbour"},
      {"Addon Scenery\\.\\Harbour.", "Addon Scenery\\Harbour"},
      {"C:..\\Harbour", "C:..\\Harbour"},
      // Shares keep their start, a drive's device path is the drive path; literal paths are
      // not touched.
      {"\\\\server\\share\\..\\Harbour.", "\\\\server\\share\\Harbour"},
      {"\\\\.\\C:\\FSX\\.\\Harbour", "C:\\FSX\\Harbour"},
      {"\\\\?\\C:\\FSX\\.\\Harbour.", "\\\\?\\C:\\FSX\\.\\Harbour."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FoldedPath(c.path), c.folded) << c.path;
    // The quick test never passes over a path that folds to another.
    if (FoldedPath(c.path) != c.path) {
      EXPECT_TRUE(NeedsFolding(c.path)) << c.path;
    }
  }
}

}  // namespace

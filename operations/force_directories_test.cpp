#include "operations/force_directories.h"

#include <gtest/gtest.h>

#include "operations/testing/temp_folder.h"

namespace {

using fsl_test::TTempFolder;
using fsl_test::WriteFile;

TEST(ForceDirectoriesTest, CreatesEveryMissingParent) {
  TTempFolder tmp;
  const std::string deep = tmp.Path() + "one\\two\\three\\";
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(platform::DirectoryExists(deep));
  // An existing folder is fine; a file in the way is not.
  EXPECT_TRUE(ForceDirectories(tmp.Path() + "one\\two"));
  WriteFile(tmp.Path() + "file", "");
  EXPECT_FALSE(ForceDirectories(tmp.Path() + "file\\sub"));
  EXPECT_FALSE(ForceDirectories(""));
  // A drive that is not there ends the climb at its root, bare or not.
  EXPECT_FALSE(ForceDirectories("Q:\\nowhere\\deeper"));
  EXPECT_FALSE(ForceDirectories("Q:nowhere"));
}

}  // namespace

// What the folder commands do with read-only files, symbolic links and permission bits,
// which only the host's own tools can set up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/testing/capturing_program.h"
#include "library/scenery_layer.h"
#include "library/testing/test_library.h"
#include "operations/cfg_search.h"
#include "operations/tessaro.h"
#include "operations/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using fsl_test::MakeFolder;
using fsl_test::TTempFolder;
using fsl_test::WriteFile;

class TTestTessaro : public TFsTessaro {
 public:
  explicit TTestTessaro(TOrvikFSProgObj* prog) : TFsTessaro(Empty{}, prog) {}
};

class SceneryFoldersPosixTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(root + "FSX");
    MakeFolder(root + "FSX\\Addon Scenery");
    lib.FSimFolder = root + "FSX\\";
    lib.FSections.Add("General", new TFSScnLayer("FS", "General", "", -1, false, true, "", -1));
  }
  void AddArea(int32_t layer, const std::string& local) {
    lib.FSections.Add("Area.00" + std::to_string(layer),
                      new TFSScnLayer("Area", local, "", layer, true, false, "", -1));
  }
  fs::path Host(const std::string& relative) const { return tmp.HostPath(relative); }

  TTempFolder tmp;
  const std::string root = tmp.Path();
  const std::string addon = root + "FSX\\Addon Scenery\\";
  TCapturingProgObj prog;
  TTestTessaro lib{&prog};
};

TEST_F(SceneryFoldersPosixTest, RemoveKeepsAReadOnlyFileAndTheFoldersAboveIt) {
  const std::string gone = addon + "Gone\\";
  MakeFolder(gone);
  WriteFile(gone + "a.bgl", "");
  MakeFolder(gone + "locked");
  WriteFile(gone + "locked\\other.bgl", "");
  MakeFolder(gone + "locked\\deeper");
  WriteFile(gone + "locked\\deeper\\ro.bgl", "");
  MakeFolder(gone + "free");
  WriteFile(gone + "free\\x.bgl", "");
  const fs::path read_only = Host("FSX/Addon Scenery/Gone/locked/deeper/ro.bgl");
  fs::permissions(read_only, fs::perms::owner_read | fs::perms::group_read);
  AddArea(1, "Addon Scenery\\Gone");

  lib.RemoveSceneryFiles(1);

  EXPECT_EQ(prog.Take(), "...");
  EXPECT_TRUE(platform::FileExists(gone + "locked\\deeper\\ro.bgl"));
  EXPECT_FALSE(platform::FileExists(gone + "locked\\other.bgl"));
  EXPECT_FALSE(platform::FileExists(gone + "a.bgl"));
  EXPECT_FALSE(platform::DirectoryExists(gone + "free"));
}

TEST_F(SceneryFoldersPosixTest, RemoveTakesLinksAwayButNotWhatTheyPointTo) {
  MakeFolder(root + "Shared");
  WriteFile(root + "Shared\\shared.bmp", "keep");
  MakeFolder(root + "Real");
  WriteFile(root + "Real\\real.bgl", "keep");
  MakeFolder(addon + "Gone");
  WriteFile(addon + "Gone\\a.bgl", "");
  fs::create_directory_symlink(Host("Shared"), Host("FSX/Addon Scenery/Gone/texture"));
  fs::create_directory_symlink(Host("Real"), Host("FSX/Addon Scenery/Linked"));
  AddArea(1, "Addon Scenery\\Gone");
  AddArea(2, "Addon Scenery\\Linked");

  lib.RemoveSceneryFiles(1);
  lib.RemoveSceneryFiles(2);

  EXPECT_EQ(prog.Take(), ".");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("FSX/Addon Scenery/Gone"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("FSX/Addon Scenery/Linked"))));
  EXPECT_EQ(ReadBytes(root + "Shared\\shared.bmp"), "keep");
  EXPECT_EQ(ReadBytes(root + "Real\\real.bgl"), "keep");
}

TEST_F(SceneryFoldersPosixTest, CopyNeitherFollowsNorEmptiesLinkedFolders) {
  MakeFolder(root + "Shared");
  WriteFile(root + "Shared\\shared.bmp", "keep");
  MakeFolder(root + "src");
  WriteFile(root + "src\\a.bgl", "a");
  fs::create_directory_symlink(Host("Shared"), Host("src/texture"));
  MakeFolder(root + "dst");
  fs::create_directory_symlink(Host("Shared"), Host("dst/texture"));

  lib.CopySceneryFiles(root + "src", root + "dst", cmReplace);

  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_EQ(ReadBytes(root + "dst\\a.bgl"), "a");
  EXPECT_EQ(ReadBytes(root + "Shared\\shared.bmp"), "keep");

  lib.CopySceneryFiles(root + "src", root + "fresh", cmOverwrite);
  EXPECT_EQ(prog.Take(), ".\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("fresh/texture"))));
}

TEST_F(SceneryFoldersPosixTest, CopyKeepsPermissionBits) {
  MakeFolder(root + "src");
  WriteFile(root + "src\\run.sh", "#!/bin/sh\n");
  const fs::perms mode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
  fs::permissions(Host("src/run.sh"), mode);

  lib.CopySceneryFiles(root + "src", root + "dst", cmOverwrite);

  EXPECT_EQ(fs::status(Host("dst/run.sh")).permissions(), mode);
}

}  // namespace

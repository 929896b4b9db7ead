#include "operations/folder_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "operations/testing/temp_folder.h"

namespace {

using fsl_test::MakeFolder;
using fsl_test::TTempFolder;
using fsl_test::WriteFile;

// Records the walk relative to the root: "F:" file, "T:" temporary, "H:" hidden folder,
// "E:" entered and "D:" finished sub-folder, "S:" a folder's sub-folders to walk. Walks
// none below the folder |walk_none_below| names.
class TRecordingVisitor : public TFolderVisitor {
 public:
  explicit TRecordingVisitor(std::string root) : root_(std::move(root)) {}
  void FileFound(platform::Folder& current, const std::string& folder,
                 const platform::DirEntry& entry) override {
    Record("F:", folder + entry.name);
  }
  void TemporaryFound(platform::Folder& current, const std::string& folder,
                      const platform::DirEntry& entry) override {
    Record("T:", folder + entry.name);
  }
  void HiddenFolderFound(platform::Folder& current, const std::string& folder,
                         const platform::DirEntry& entry) override {
    Record("H:", folder + entry.name);
  }
  bool SubfoldersFound(platform::Folder& current, const std::string& folder,
                       const std::vector<std::string>& names) override {
    std::string joined;
    for (const std::string& name : names) joined += name + ",";
    Record("S:", folder + joined);
    return !walk_none_below.empty() && folder == root_ + walk_none_below;
  }
  void EnterFolder(const std::string& folder) override { Record("E:", folder); }
  void FolderDone(platform::Folder& current, const std::string& name,
                  const std::string& path) override {
    Record("D:", path);
  }
  void FolderNotWalked(const std::string& folder) override { Record("N:", folder); }

  std::vector<std::string> events;
  std::string walk_none_below;

 private:
  void Record(const char* kind, const std::string& path) {
    events.push_back(kind + path.substr(root_.size()));
  }
  std::string root_;
};

using Events = std::vector<std::string>;

TEST(FolderWalkTest, WalksDepthFirstWithFilesBeforeSubfolders) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  WriteFile(r + "r.txt", "r");
  MakeFolder(r + "A");
  WriteFile(r + "A\\a.txt", "a");
  MakeFolder(r + "A\\B");
  WriteFile(r + "A\\B\\b.txt", "b");
  MakeFolder(r + "C");

  TRecordingVisitor visitor(r);
  TFolderWalk().Walk(r, visitor);
  // The file system decides whether A or C comes first, nothing else.
  const Events a = {"E:A\\",         "F:A\\a.txt", "S:A\\B,",  "E:A\\B\\",
                    "F:A\\B\\b.txt", "S:A\\B\\",   "D:A\\B\\", "D:A\\"};
  const Events c = {"E:C\\", "S:C\\", "D:C\\"};
  Events a_first = {"F:r.txt", "S:A,C,"}, c_first = {"F:r.txt", "S:C,A,"};
  a_first.insert(a_first.end(), a.begin(), a.end());
  a_first.insert(a_first.end(), c.begin(), c.end());
  c_first.insert(c_first.end(), c.begin(), c.end());
  c_first.insert(c_first.end(), a.begin(), a.end());
  EXPECT_TRUE(visitor.events == a_first || visitor.events == c_first)
      << testing::PrintToString(visitor.events);

  // A visitor that walks a folder's sub-folders itself keeps the walk out of them.
  TRecordingVisitor own(r);
  own.walk_none_below = "A\\";
  TFolderWalk().Walk(r + "A\\", own);
  EXPECT_EQ(own.events, (Events{"F:A\\a.txt", "S:A\\B,"}));
}

TEST(FolderWalkTest, ReportsDotAndTemporaryFoldersWithoutWalkingThem) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  MakeFolder(r + ".svn");
  WriteFile(r + ".svn\\entries", "x");
  MakeFolder(r + "..data");
  WriteFile(r + "..data\\x", "x");
  WriteFile(r + ".hidden", "h");
  // A run's unfinished folder and file.
  MakeFolder(r + "~fsl1_2.tmp");
  WriteFile(r + "~fsl1_2.tmp\\t.bgl", "t");
  WriteFile(r + "~fsl3_4.tmp", "t");

  TRecordingVisitor visitor(r);
  TFolderWalk().Walk(r, visitor);
  std::sort(visitor.events.begin(), visitor.events.end());
  EXPECT_EQ(visitor.events,
            (Events{"F:.hidden", "H:..data", "H:.svn", "S:", "T:~fsl1_2.tmp", "T:~fsl3_4.tmp"}));
}

TEST(FolderWalkTest, AMissingRootIsReportedAndNothingElse) {
  TTempFolder tmp;
  TRecordingVisitor visitor(tmp.Path());
  TFolderWalk().Walk(tmp.Path() + "absent\\", visitor);
  EXPECT_EQ(visitor.events, Events{"N:absent\\"});
}

}  // namespace

#include "operations/file_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/testing/temp_folder.h"
#include "platform/ansi_text.h"

namespace {

using fsl_test::MakeFolder;
using fsl_test::TTempFolder;
using fsl_test::WriteFile;

// Records the walk as "F:" + file and "D:" + finished sub-folder, relative to the root;
// can raise one stop flag at the first file.
class TRecordingSearch : public TFileSearchObj {
 public:
  explicit TRecordingSearch(std::string root) : root_(std::move(root)) {}
  void FileFound(const std::string& folder, const std::string& name) override {
    EXPECT_EQ(FSearchRec.name, name);
    events.push_back("F:" + folder.substr(root_.size()) + name);
    if (stop_at_first_file != 0) FStopFlags |= stop_at_first_file;
    stop_at_first_file = 0;
  }
  void FolderDone(const std::string& folder, const std::string& name) override {
    events.push_back("D:" + folder.substr(root_.size()) + name);
  }
  void Walk() { WalkFolder(root_); }

  std::vector<std::string> events;
  int32_t stop_at_first_file = 0;

 private:
  std::string root_;
};

using Events = std::vector<std::string>;

TEST(FileSearchTest, WalksDepthFirstWithFilesBeforeSubfolders) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  WriteFile(r + "r.txt", "r");
  MakeFolder(r + "A");
  WriteFile(r + "A\\a.txt", "a");
  MakeFolder(r + "A\\B");
  WriteFile(r + "A\\B\\b.txt", "b");
  MakeFolder(r + "C");
  WriteFile(r + "C\\c.txt", "c");

  TRecordingSearch search(r);
  search.Walk();
  // The file system decides whether A or C comes first, nothing else.
  const Events a_first = {"F:r.txt",    "F:A\\a.txt", "F:A\\B\\b.txt", "D:A\\B", "D:A",
                          "F:C\\c.txt", "D:C"};
  const Events c_first = {"F:r.txt",       "F:C\\c.txt", "D:C", "F:A\\a.txt",
                          "F:A\\B\\b.txt", "D:A\\B",     "D:A"};
  EXPECT_TRUE(search.events == a_first || search.events == c_first)
      << testing::PrintToString(search.events);
}

TEST(FileSearchTest, SkipsDotFoldersButReportsDotFiles) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  MakeFolder(r + ".svn");
  WriteFile(r + ".svn\\entries", "x");
  MakeFolder(r + "..data");
  WriteFile(r + "..data\\x", "x");
  WriteFile(r + ".hidden", "h");

  TRecordingSearch search(r);
  search.Walk();
  EXPECT_EQ(search.events, Events{"F:.hidden"});
}

TEST(FileSearchTest, MissingRootGivesAnEmptyWalk) {
  TTempFolder tmp;
  TRecordingSearch search(tmp.Path() + "absent\\");
  search.Walk();
  EXPECT_TRUE(search.events.empty());
}

TEST(FileSearchTest, SetFileMasksReadsDelimitedText) {
  struct Case {
    const char* text;
    std::vector<std::string> masks;
  };
  const Case cases[] = {
      {"", {"*.*"}},
      {"*.bgl;*.txt", {"*.bgl", "*.txt"}},
      {"\"a;b.txt\";*.x", {"a;b.txt", "*.x"}},
  };
  for (const Case& c : cases) {
    TRecordingSearch search("");
    search.SetFileMasks(c.text);
    std::vector<std::string> masks;
    masks.reserve(search.FFileMasks.Count());
    for (int i = 0; i < search.FFileMasks.Count(); ++i)
      masks.push_back(search.FFileMasks.Strings(i));
    EXPECT_EQ(masks, c.masks) << c.text;
  }
}

TEST(FileSearchTest, WalksEachMaskInTurnForEveryFolder) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  WriteFile(r + "x.bgl", "");
  WriteFile(r + "y.txt", "");
  WriteFile(r + "a;b.dat", "");
  MakeFolder(r + "A");
  WriteFile(r + "A\\z.bgl", "");
  WriteFile(r + "A\\skip.dat", "");

  struct Case {
    const char* masks;
    Events events;
  };
  const Case cases[] = {
      {"*.txt;*.bgl", {"F:y.txt", "F:x.bgl", "F:A\\z.bgl", "D:A"}},
      // A file matching two masks is reported once for each.
      {"*.txt;y.*", {"F:y.txt", "F:y.txt", "D:A"}},
      {"\"a;b.dat\"", {"F:a;b.dat", "D:A"}},
  };
  for (const Case& c : cases) {
    TRecordingSearch search(r);
    search.SetFileMasks(c.masks);
    search.Walk();
    EXPECT_EQ(search.events, c.events) << c.masks;
  }
}

TEST(FileSearchTest, FolderMaskLimitsTheSubfoldersWalked) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  MakeFolder(r + "Apt");
  WriteFile(r + "Apt\\a.txt", "");
  MakeFolder(r + "City");
  WriteFile(r + "City\\c.txt", "");

  TRecordingSearch search(r);
  search.SetFolderMask("A*");
  search.Walk();
  EXPECT_EQ(search.events, (Events{"F:Apt\\a.txt", "D:Apt"}));

  search.SetFolderMask("");
  EXPECT_EQ(search.FFolderMask, "*.*");
}

TEST(FileSearchTest, ExcludedFoldersMatchWithoutCaseAndWithTheirDelimiter) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  MakeFolder(r + "Textures");
  WriteFile(r + "Textures\\t.bmp", "");

  struct Case {
    std::string excluded;
    Events events;
  };
  const Case cases[] = {
      {AnsiUpperCase(r) + "TEXTURES\\", {"D:Textures"}},
      {r + "textures\\", {"D:Textures"}},
      {r + "Textures", {"F:Textures\\t.bmp", "D:Textures"}},
  };
  for (const Case& c : cases) {
    TRecordingSearch search(r);
    search.FExcludedFolders.Add(c.excluded);
    search.Walk();
    EXPECT_EQ(search.events, c.events) << c.excluded;
  }
}

TEST(FileSearchTest, StopFlagsCutTheWalkShort) {
  TTempFolder tmp;
  const std::string& r = tmp.Path();
  WriteFile(r + "r1.txt", "");
  WriteFile(r + "r2.txt", "");
  MakeFolder(r + "A");
  WriteFile(r + "A\\a1.txt", "");

  struct Case {
    int32_t flag;
    size_t root_files;
    Events rest;
    int32_t flags_after;
  };
  const Case cases[] = {
      // The rest of the folder's files go, its sub-folders are still walked.
      {sfSkipFiles, 1, {"F:A\\a1.txt", "D:A"}, 0},
      {sfSkipSubfolders, 2, {}, 0},
      {sfAbort, 1, {}, sfAbort},
  };
  for (const Case& c : cases) {
    TRecordingSearch search(r);
    search.stop_at_first_file = c.flag;
    search.Walk();
    ASSERT_GE(search.events.size(), c.root_files) << c.flag;
    for (size_t i = 0; i < c.root_files; ++i)
      EXPECT_EQ(search.events[i].substr(0, 3), "F:r") << c.flag;
    EXPECT_EQ(Events(search.events.begin() + c.root_files, search.events.end()), c.rest) << c.flag;
    EXPECT_EQ(search.FStopFlags, c.flags_after) << c.flag;
  }
}

}  // namespace

#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "platform/posix/testing/temp_prefix.h"
#include "platform/system.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public posix::testing::TempPrefixTest {
 protected:
  mode_t Mode(const std::string& host) {
    struct stat st;
    EXPECT_EQ(stat(host.c_str(), &st), 0) << host;
    return st.st_mode & 07777;
  }

  // Dates a folder |hours| back. A listing read for a lookup without case is then trusted
  // for as long as the folder keeps that time stamp, rather than read again at once for a
  // change that may have been too recent to show.
  static void Age(const std::string& host, int hours) {
    fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours(hours));
  }

  static std::set<std::string> Names(const std::string& host) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(host)) names.insert(entry.path().filename());
    return names;
  }
};

// A stamp with a sub-second part, to see that the 100-ns ticks survive.
constexpr FileTime kStamp = 133500000001234567;

TEST_F(FileSystemTest, FindFilesListsMatchingNamesWithWindowsAttributes) {
  Write(C("Scn/a.bgl"), "12345");
  Write(C("Scn/.hidden.bgl"), "");
  Write(C("Scn/ro.BGL"), "");
  Chmod(C("Scn/ro.BGL"), 0444);
  Write(C("Scn/readme"), "");
  fs::create_directories(C("Scn/sub"));
  fs::create_symlink("sub", C("Scn/link_dir"));
  fs::create_symlink("a.bgl", C("Scn/link_file"));
  fs::create_symlink("missing", C("Scn/dangling"));
  ASSERT_TRUE(SetLastWriteTime("C:\\Scn\\a.bgl", kStamp));

  std::vector<DirEntry> entries;
  ASSERT_TRUE(FindFiles("c:\\scn\\*.*", &entries));
  std::map<std::string, uint32_t> attributes;
  std::vector<std::string> names;
  for (const DirEntry& e : entries) {
    attributes[e.name] = e.attributes;
    names.push_back(e.name);
  }
  // Upper-case order, as NTFS lists; never "." or "..".
  EXPECT_EQ(names, (std::vector<std::string>{".hidden.bgl", "a.bgl", "dangling", "link_dir",
                                             "link_file", "readme", "ro.BGL", "sub"}));
  EXPECT_EQ(attributes[".hidden.bgl"], kAttrHidden);
  EXPECT_EQ(attributes["a.bgl"], 0u);
  EXPECT_EQ(attributes["ro.BGL"], kAttrReadOnly);
  EXPECT_EQ(attributes["sub"], kAttrDirectory);
  EXPECT_EQ(attributes["link_dir"], kAttrDirectory | kAttrReparsePoint);
  EXPECT_EQ(attributes["link_file"], kAttrReparsePoint);
  EXPECT_EQ(attributes["dangling"], kAttrReparsePoint);
  const DirEntry& a = entries[1];
  EXPECT_EQ(a.size, 5);
  EXPECT_EQ(a.last_write, kStamp);

  ASSERT_TRUE(FindFiles("C:\\Scn\\*.bgl", &entries));
  EXPECT_EQ(entries.size(), 3u);
  ASSERT_TRUE(FindFiles("C:\\Scn\\README", &entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "readme");
  EXPECT_FALSE(FindFiles("C:\\NoSuchFolder\\*.*", &entries));
  EXPECT_TRUE(entries.empty());
}

TEST_F(FileSystemTest, ANameOutsideTheCodePageCanBeUsedAsListed) {
  Write(C("Scn/\xE6\x97\xA5\xE6\x9C\xAC.txt"), "data");
  std::vector<DirEntry> entries;
  ASSERT_TRUE(FindFiles("C:\\Scn\\*.txt", &entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "??.txt");
  std::string contents, error;
  ASSERT_TRUE(ReadWholeFile("C:\\Scn\\" + entries[0].name, &contents, &error)) << error;
  EXPECT_EQ(contents, "data");
}

TEST_F(FileSystemTest, ExistenceOfFilesAndFolders) {
  Write(C("Dir/file.txt"), "");
  EXPECT_TRUE(FileExists("C:\\Dir\\file.txt"));
  EXPECT_FALSE(FileExists("C:\\Dir\\file.txt\\"));
  EXPECT_FALSE(FileExists("C:\\Dir"));
  EXPECT_FALSE(FileExists("C:\\Dir\\other.txt"));
  EXPECT_TRUE(DirectoryExists("C:\\Dir"));
  EXPECT_TRUE(DirectoryExists("c:\\dir\\"));
  EXPECT_TRUE(DirectoryExists("C:\\"));
  EXPECT_FALSE(DirectoryExists("C:\\Dir\\file.txt"));
  EXPECT_FALSE(DirectoryExists("Q:\\"));  // no such drive
  EXPECT_FALSE(DirectoryExists(""));      // not the current folder, as on Windows
  EXPECT_FALSE(FileExists(""));

  DirEntry entry;
  ASSERT_TRUE(GetEntry("c:\\DIR", &entry));
  EXPECT_EQ(entry.name, "Dir");
  EXPECT_EQ(entry.attributes, kAttrDirectory);
  EXPECT_FALSE(GetEntry("C:\\Dir\\none", &entry));
}

TEST_F(FileSystemTest, APendingFolderShowsWhenPublishedAndGoesWhenNot) {
  Write(C("src/a.bgl"), "a");
  Write(C("src/A.BGL"), "other case");
  Write(C("src/ro.bgl"), "ro");
  Chmod(C("src/ro.bgl"), 0444);
  Write(C("src/RO.BGL"), "over ro");
  const auto source = OpenFolder("C:\\src");
  ASSERT_TRUE(source);
  std::vector<DirEntry> entries;
  ASSERT_TRUE(source->List("*.*", &entries));
  const auto entry = [&](const std::string& name) {
    for (const DirEntry& e : entries)
      if (e.name == name) return e;
    ADD_FAILURE() << name;
    return DirEntry();
  };
  {
    auto pending = CreatePendingFolder("C:\\dst");
    ASSERT_TRUE(pending);
    EXPECT_FALSE(CreatePendingFolder("C:\\SRC"));  // the name is taken, in another case
    ASSERT_TRUE(source->CopyFileInto(entry("a.bgl"), pending.get(), true));
    // Names that differ only in case are one name, as on Windows.
    EXPECT_FALSE(source->CopyFileInto(entry("A.BGL"), pending.get(), true));
    EXPECT_TRUE(source->CopyFileInto(entry("A.BGL"), pending.get(), false));
    ASSERT_TRUE(source->CopyFileInto(entry("ro.bgl"), pending.get(), false));
    EXPECT_FALSE(source->CopyFileInto(entry("RO.BGL"), pending.get(), false));
    ASSERT_TRUE(pending->CreateFolder("Sub"));
    EXPECT_TRUE(pending->CreateFolder("SUB"));     // the same folder
    EXPECT_FALSE(pending->CreateFolder("A.bgl"));  // a file has the name
    EXPECT_FALSE(DirectoryExists("C:\\dst"));
    ASSERT_TRUE(pending->Publish());
  }
  EXPECT_EQ(Names(C("dst")), (std::set<std::string>{"Sub", "a.bgl", "ro.bgl"}));
  EXPECT_EQ(Read(C("dst/a.bgl")), "other case");
  EXPECT_EQ(Read(C("dst/ro.bgl")), "ro");
  {
    auto pending = CreatePendingFolder("C:\\late");
    ASSERT_TRUE(pending);
    ASSERT_TRUE(source->CopyFileInto(entry("a.bgl"), pending.get(), true));
    fs::create_directory(C("late"));  // another run was quicker
    EXPECT_FALSE(pending->Publish());
  }
  EXPECT_TRUE(fs::is_empty(C("late")));
  // Neither left anything under a temporary name.
  for (const std::string& name : Names(C(""))) EXPECT_FALSE(IsTemporaryName(name)) << name;
}

TEST_F(FileSystemTest, OnlyTheTemporariesOfEndedRunsAreRemoved) {
  const std::string ended = ".~fsl99999999_1.tmp",
                    live = ".~fsl" + std::to_string(getpid()) + "_2.tmp";
  const std::string windows = "~fslfffffff0_c3.tmp";  // cannot be checked from here
  Write(C("t/" + ended), "");
  Write(C("t/" + live), "");
  Write(C("t/" + windows), "");
  Write(C("t/.~fsl99999999_4.tmp/inner/file"), "");
  Write(C("t/~fsl1_x.tmp"), "");  // no temporary name
  const auto folder = OpenFolder("C:\\t");
  std::vector<DirEntry> entries;
  ASSERT_TRUE(folder && folder->List("*.*", &entries));
  std::set<std::string> removed;
  for (const DirEntry& e : entries) {
    EXPECT_EQ(IsTemporaryName(e.name), e.name != "~fsl1_x.tmp") << e.name;
    if (folder->RemoveStaleTemporary(e)) removed.insert(e.name);
  }
  EXPECT_EQ(removed, (std::set<std::string>{ended, ".~fsl99999999_4.tmp"}));
  EXPECT_EQ(Names(C("t")), (std::set<std::string>{live, windows, "~fsl1_x.tmp"}));
}

TEST_F(FileSystemTest, CopyFileKeepsLastWriteTimeAndPermissionBits) {
  Write(C("src.bgl"), "new bytes");
  Chmod(C("src.bgl"), 0640);
  ASSERT_TRUE(SetLastWriteTime("C:\\src.bgl", kStamp));

  ASSERT_TRUE(CopyFile("C:\\src.bgl", "C:\\dst.bgl", true));
  EXPECT_EQ(Read(C("dst.bgl")), "new bytes");
  EXPECT_EQ(Mode(C("dst.bgl")), 0640u);
  DirEntry entry;
  ASSERT_TRUE(GetEntry("C:\\dst.bgl", &entry));
  EXPECT_EQ(entry.last_write, kStamp);

  Write(C("dst.bgl"), "old");
  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\DST.BGL", true));
  EXPECT_EQ(Read(C("dst.bgl")), "old");
  ASSERT_TRUE(CopyFile("C:\\src.bgl", "C:\\DST.BGL", false));
  EXPECT_EQ(Read(C("dst.bgl")), "new bytes");
}

TEST_F(FileSystemTest, CopyFileRefusals) {
  Write(C("src.bgl"), "source");
  Write(C("ro.bgl"), "read-only");
  Chmod(C("ro.bgl"), 0444);
  fs::create_directories(C("folder"));

  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\ro.bgl", false));  // never overwritten
  EXPECT_EQ(Read(C("ro.bgl")), "read-only");
  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\SRC.bgl", false));  // onto itself
  EXPECT_EQ(Read(C("src.bgl")), "source");
  EXPECT_FALSE(CopyFile("C:\\missing.bgl", "C:\\new.bgl", false));
  EXPECT_FALSE(CopyFile("C:\\folder", "C:\\new.bgl", false));
  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\folder", false));
  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\no\\such\\new.bgl", false));
  EXPECT_FALSE(fs::exists(C("new.bgl")));
}

TEST_F(FileSystemTest, CopiesAndNewFilesLeaveNoTemporaryNameBehind) {
  Write(C("src.bgl"), "new");
  Write(C("dst/old.bgl"), "old");
  Write(C("outside.txt"), "outside");
  fs::create_symlink(C("outside.txt"), C("dst/linked.bgl"));

  ASSERT_TRUE(CopyFile("C:\\src.bgl", "C:\\dst\\old.bgl", false));
  ASSERT_TRUE(CopyFile("C:\\src.bgl", "C:\\dst\\linked.bgl", false));
  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\dst\\old.bgl", true));
  std::string error;
  EXPECT_TRUE(WriteNewFile("C:\\dst\\backup.cfg", "backup", &error)) << error;
  EXPECT_FALSE(WriteNewFile("C:\\DST\\BACKUP.CFG", "again", &error));
  EXPECT_NE(error.find("BACKUP.CFG"), std::string::npos) << error;

  EXPECT_EQ(Names(C("dst")), (std::set<std::string>{"backup.cfg", "linked.bgl", "old.bgl"}));
  EXPECT_EQ(Read(C("outside.txt")), "outside");  // the link was replaced, not written through
  EXPECT_FALSE(fs::is_symlink(C("dst/linked.bgl")));
  EXPECT_EQ(Read(C("dst/linked.bgl")), "new");
  EXPECT_EQ(Read(C("dst/backup.cfg")), "backup");
}

TEST_F(FileSystemTest, CopiesGoToTheFolderNowAtTheTargetsPath) {
  Write(C("src.bgl"), "new");
  fs::create_directories(C("dst"));
  ASSERT_TRUE(CopyFile("C:\\src.bgl", "C:\\dst\\a.bgl", false));
  // Another folder takes the place of the one the last copy went to.
  fs::rename(C("dst"), C("old"));
  fs::create_directories(C("dst"));
  ASSERT_TRUE(CopyFile("C:\\src.bgl", "C:\\dst\\b.bgl", false));
  EXPECT_EQ(Names(C("dst")), std::set<std::string>{"b.bgl"});
  EXPECT_EQ(Names(C("old")), std::set<std::string>{"a.bgl"});
}

TEST_F(FileSystemTest, FinalFolderPathResolvesLinksAndCase) {
  fs::create_directories(C("Real/Sub"));
  fs::create_directory_symlink(C("Real"), C("Link"));
  struct Case {
    std::string path;
    std::string final_path;  // empty: no folder
  };
  const Case cases[] = {
      {"c:\\real\\sub\\", "C:\\Real\\Sub"},
      {"C:\\LINK\\sub", "C:\\Real\\Sub"},
      {"C:\\Link\\..\\Link", "C:\\Real"},
      {"C:\\", "C:\\"},
      {"C:\\Real\\Missing", ""},
  };
  for (const Case& c : cases) {
    std::string final_path;
    EXPECT_EQ(FinalFolderPath(c.path, &final_path), !c.final_path.empty()) << c.path;
    if (!c.final_path.empty()) {
      EXPECT_EQ(final_path, c.final_path) << c.path;
    }
  }
}

TEST_F(FileSystemTest, DeleteFileRules) {
  Write(C("plain.txt"), "");
  Write(C("ro.txt"), "keep");
  Chmod(C("ro.txt"), 0444);
  fs::create_directories(C("folder"));
  fs::create_symlink("ro.txt", C("link.txt"));

  EXPECT_TRUE(DeleteFile("C:\\PLAIN.txt"));
  EXPECT_FALSE(fs::exists(C("plain.txt")));
  EXPECT_FALSE(DeleteFile("C:\\plain.txt"));
  EXPECT_FALSE(DeleteFile("C:\\ro.txt"));
  EXPECT_TRUE(fs::exists(C("ro.txt")));
  EXPECT_FALSE(DeleteFile("C:\\folder"));
  EXPECT_TRUE(fs::exists(C("folder")));
  EXPECT_TRUE(DeleteFile("C:\\link.txt"));  // the link itself, not what it points to
  EXPECT_FALSE(fs::is_symlink(C("link.txt")));
  EXPECT_EQ(Read(C("ro.txt")), "keep");
}

TEST_F(FileSystemTest, RemoveDirectoryRules) {
  Write(C("full/file.txt"), "");
  fs::create_directories(C("empty"));
  fs::create_symlink("full", C("link"));
  fs::create_symlink("full/file.txt", C("filelink"));

  EXPECT_FALSE(RemoveDirectory("C:\\full"));
  EXPECT_TRUE(RemoveDirectory("C:\\EMPTY\\"));
  EXPECT_FALSE(fs::exists(C("empty")));
  EXPECT_TRUE(RemoveDirectory("C:\\link\\"));  // the link goes, the folder and its file stay
  EXPECT_FALSE(fs::is_symlink(C("link")));
  EXPECT_TRUE(fs::exists(C("full/file.txt")));
  EXPECT_FALSE(RemoveDirectory("C:\\filelink"));
  EXPECT_FALSE(RemoveDirectory("C:\\full\\file.txt"));
  EXPECT_FALSE(RemoveDirectory("C:\\missing"));
}

TEST_F(FileSystemTest, CreateDirectoryNeedsItsParent) {
  EXPECT_TRUE(CreateDirectory("C:\\New"));
  EXPECT_TRUE(fs::is_directory(C("New")));
  EXPECT_FALSE(CreateDirectory("C:\\new"));  // exists already, in another case
  EXPECT_FALSE(CreateDirectory("C:\\a\\b"));
  EXPECT_TRUE(CreateDirectory("C:\\New\\Sub\\"));
  EXPECT_TRUE(fs::is_directory(C("New/Sub")));
}

TEST_F(FileSystemTest, CachedListingsSeeChangesMadeBehindTheirBack) {
  Write(C("Scn/Old.txt"), "");
  Age(C("Scn"), 1);
  Age(C(""), 1);
  EXPECT_TRUE(FileExists("C:\\SCN\\old.txt"));  // both listings read

  Write(C("Scn/New.TXT"), "");
  Age(C("Scn"), 2);
  EXPECT_TRUE(FileExists("C:\\scn\\new.txt"));
  fs::remove(C("Scn/New.TXT"));
  Age(C("Scn"), 3);
  EXPECT_FALSE(FileExists("C:\\scn\\new.txt"));

  // A change of the layer's own without a lookup just before it cannot vouch for the rest.
  Write(C("Scn/Other.TXT"), "");
  Age(C("Scn"), 4);
  EXPECT_TRUE(DeleteFile("C:\\Scn\\Old.txt"));
  EXPECT_TRUE(FileExists("C:\\scn\\other.txt"));

  fs::rename(C("Scn"), C("sCN"));
  Age(C(""), 5);
  DirEntry entry;
  ASSERT_TRUE(GetEntry("C:\\Scn\\OTHER.txt", &entry));
  EXPECT_EQ(entry.name, "Other.TXT");
  ASSERT_TRUE(CopyFile("C:\\scn\\other.txt", "C:\\SCN\\copy.txt", true));
  EXPECT_EQ(Names(C("sCN")), (std::set<std::string>{"Other.TXT", "copy.txt"}));
}

TEST_F(FileSystemTest, TheLayersOwnChangesKeepCachedListingsTrue) {
  Write(C("src.bgl"), "new");
  Write(C("Dst/A.txt"), "old");
  Age(C("Dst"), 1);
  EXPECT_TRUE(CopyFile("C:\\src.bgl", "C:\\Dst\\a.TXT", false));
  EXPECT_EQ(Read(C("Dst/A.txt")), "new");

  EXPECT_TRUE(CopyFile("C:\\src.bgl", "C:\\Dst\\b.txt", true));
  EXPECT_FALSE(CopyFile("C:\\src.bgl", "C:\\DST\\B.TXT", true));  // b.txt is there
  EXPECT_TRUE(DeleteFile("C:\\dst\\B.txt"));
  EXPECT_TRUE(CopyFile("C:\\src.bgl", "C:\\dst\\B.TXT", true));  // made as written

  EXPECT_TRUE(CreateDirectory("C:\\Dst\\Sub"));
  EXPECT_FALSE(CreateDirectory("C:\\dst\\SUB"));
  EXPECT_TRUE(RemoveDirectory("C:\\dst\\sub"));
  EXPECT_TRUE(CreateDirectory("C:\\dst\\SUB"));

  std::string error;
  EXPECT_NE(CreateNewFile("C:\\Dst\\Log.txt", &error), nullptr) << error;
  EXPECT_EQ(CreateNewFile("C:\\dst\\LOG.TXT", &error), nullptr);
  ASSERT_TRUE(ReplaceFileContents("C:\\DST\\cfg.ini", "x", &error)) << error;
  ASSERT_TRUE(ReplaceFileContents("C:\\dst\\CFG.INI", "y", &error)) << error;
  EXPECT_EQ(Read(C("Dst/cfg.ini")), "y");
  EXPECT_EQ(Names(C("Dst")),
            (std::set<std::string>{"A.txt", "B.TXT", "Log.txt", "SUB", "cfg.ini"}));
}

// A case-sensitive host can hold both; either order of listing must give the same answer.
TEST_F(FileSystemTest, OfNamesThatDifferOnlyInCaseTheOneAsWrittenIsUsed) {
  Write(C("a.bgl"), "a");
  Write(C("b.bgl"), "b");
  Write(C("Dst/twin.txt"), "");
  Write(C("Dst/TWIN.txt"), "");
  ASSERT_TRUE(CopyFile("C:\\a.bgl", "C:\\dst\\TWIN.txt", false));
  ASSERT_TRUE(CopyFile("C:\\b.bgl", "C:\\dst\\twin.txt", false));
  EXPECT_EQ(Read(C("Dst/TWIN.txt")), "a");
  EXPECT_EQ(Read(C("Dst/twin.txt")), "b");
}

TEST_F(FileSystemTest, OpenFilesForReadingAndWriting) {
  std::string error;
  std::unique_ptr<File> file = CreateNewFile("C:\\stream.bin", &error);
  ASSERT_NE(file, nullptr) << error;
  ASSERT_EQ(file->Write("abc", 3), 3);
  file.reset();
  EXPECT_EQ(CreateNewFile("C:\\stream.bin", &error), nullptr);

  file = OpenFileForReading("C:\\STREAM.BIN", &error);
  ASSERT_NE(file, nullptr) << error;
  char buffer[8];
  EXPECT_EQ(file->Read(buffer, sizeof buffer), 3);
  EXPECT_EQ(file->Read(buffer, sizeof buffer), 0);
  file.reset();

  file = CreateFileForWriting("C:\\stream.bin", &error);
  ASSERT_NE(file, nullptr) << error;
  file.reset();
  EXPECT_EQ(Read(C("stream.bin")), "");

  Chmod(C("stream.bin"), 0444);
  EXPECT_EQ(CreateFileForWriting("C:\\stream.bin", &error), nullptr);
  EXPECT_FALSE(error.empty());
  fs::create_directories(C("folder"));
  EXPECT_EQ(OpenFileForReading("C:\\folder", &error), nullptr);
  EXPECT_EQ(OpenFileForReading("C:\\none.bin", &error), nullptr);
}

}  // namespace
// Messages name the file a user finds on the disk: the case the disk has, the prefix's
// folder in front, the name in the program's code page.
TEST_F(FileSystemTest, HostPathTextIsTheFileOnTheDisk) {
  Write(C("Cfg/sc\xc3\xa9nery.cfg"), "x");
  EXPECT_EQ(HostPathText("c:\\CFG\\sc\xe9nery.cfg"), Utf8ToAnsi(C("Cfg/sc\xc3\xa9nery.cfg")));
  EXPECT_EQ(HostPathText("C:\\Cfg\\new.cfg"), Utf8ToAnsi(C("Cfg/new.cfg")));
  EXPECT_EQ(HostPathText("Q:\\no drive.cfg"), "");
}

}  // namespace platform

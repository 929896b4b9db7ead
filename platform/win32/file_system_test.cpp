#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/win32/test_folder.h"
#include "platform/win32/windows_api.h"

#include <sddl.h>

namespace platform {
namespace {

using win32::TTestFolder;

// The names in a folder, straight from the system.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = data.cFileName;
    if (name != "." && name != "..") names.insert(name);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

std::string Contents(const std::string& path) {
  std::string contents, error;
  EXPECT_TRUE(ReadWholeFile(path, &contents, &error)) << path << ": " << error;
  return contents;
}

void SetReadOnly(const std::string& path) {
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
}

TEST(Win32ReplaceFileContents, ReplacesBytesExactlyAndLeavesNoTemporaryFile) {
  TTestFolder folder;
  folder.Write("scenery.cfg", "old text that is longer than the new one\r\n");
  const std::string fresh("[General]\r\nTitle=x\n\0tail\r", 26);
  std::string error;
  ASSERT_TRUE(ReplaceFileContents(folder / "scenery.cfg", fresh, &error)) << error;
  EXPECT_EQ(Contents(folder / "scenery.cfg"), fresh);
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"scenery.cfg"});
}

TEST(Win32ReplaceFileContents, CreatesAMissingFile) {
  TTestFolder folder;
  std::string error;
  ASSERT_TRUE(ReplaceFileContents(folder / "new.cfg", "abc", &error)) << error;
  EXPECT_EQ(Contents(folder / "new.cfg"), "abc");
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"new.cfg"});
}

// Users mark the library hidden or give it rights of its own; a save must not undo that.
TEST(Win32ReplaceFileContents, KeepsTheAttributesOfAnExistingTarget) {
  TTestFolder folder;
  folder.Write("scenery.cfg", "old bytes");
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  ASSERT_TRUE(SetFileAttributesA((folder / "scenery.cfg").c_str(), kept));
  std::string error;
  ASSERT_TRUE(ReplaceFileContents(folder / "scenery.cfg", "new bytes", &error)) << error;
  EXPECT_EQ(Contents(folder / "scenery.cfg"), "new bytes");
  EXPECT_EQ(GetFileAttributesA((folder / "scenery.cfg").c_str()) & kept, kept);
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"scenery.cfg"});
}

// The new file takes the old one's place by a rename, which would give it the access list
// of a fresh file: the rights a user set on the library must come along.
TEST(Win32ReplaceFileContents, KeepsTheAccessListOfAnExistingTarget) {
  TTestFolder folder;
  folder.Write("scenery.cfg", "old bytes");
  const std::string path = folder / "scenery.cfg";
  PSECURITY_DESCRIPTOR wanted = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(
      "D:P(A;;FA;;;WD)(A;;FR;;;BU)", SDDL_REVISION_1, &wanted, nullptr));
  ASSERT_TRUE(SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, wanted));
  LocalFree(wanted);
  const auto access_list = [&path] {
    char buffer[4096];
    DWORD size = 0;
    EXPECT_TRUE(
        GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, buffer, sizeof buffer, &size));
    char* text = nullptr;
    EXPECT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorA(
        buffer, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr));
    std::string result = text != nullptr ? text : "";
    LocalFree(text);
    return result;
  };
  const std::string before = access_list();
  std::string error;
  ASSERT_TRUE(ReplaceFileContents(path, "new bytes", &error)) << error;
  EXPECT_EQ(Contents(path), "new bytes");
  EXPECT_EQ(access_list(), before);
}

TEST(Win32ReplaceFileContents, RefusesAReadOnlyTargetAndKeepsItsBytes) {
  TTestFolder folder;
  folder.Write("scenery.cfg", "old bytes");
  SetReadOnly(folder / "scenery.cfg");
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(folder / "scenery.cfg", "new bytes", &error));
  EXPECT_NE(error.find(folder / "scenery.cfg"), std::string::npos) << error;
  EXPECT_EQ(Contents(folder / "scenery.cfg"), "old bytes");
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"scenery.cfg"});
}

TEST(Win32RenameFileReplacing, ReplacesAnExistingTargetButNotAReadOnlyOne) {
  TTestFolder folder;
  folder.Write("NewScenery.cfg", "pending");
  folder.Write("OldScenery.cfg", "older");
  std::string error;
  ASSERT_TRUE(RenameFileReplacing(folder / "NewScenery.cfg", folder / "OldScenery.cfg", &error))
      << error;
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"OldScenery.cfg"});
  EXPECT_EQ(Contents(folder / "OldScenery.cfg"), "pending");

  folder.Write("scenery.cfg", "current");
  SetReadOnly(folder / "scenery.cfg");
  EXPECT_FALSE(RenameFileReplacing(folder / "OldScenery.cfg", folder / "scenery.cfg", &error));
  EXPECT_NE(error.find(folder / "scenery.cfg"), std::string::npos) << error;
  EXPECT_EQ(error.find("System error"), std::string::npos) << error;  // words, not a number
  EXPECT_EQ(Contents(folder / "scenery.cfg"), "current");
  EXPECT_EQ(Contents(folder / "OldScenery.cfg"), "pending");
  EXPECT_FALSE(RenameFileReplacing(folder / "Missing.cfg", folder / "Other.cfg", &error));
}

TEST(Win32ReplaceFileContents, FailedRenameRemovesTheTemporaryFile) {
  // A folder of the target's name: the temporary file is written, the rename fails.
  TTestFolder folder;
  ASSERT_TRUE(CreateDirectoryA((folder / "scenery.cfg").c_str(), nullptr));
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(folder / "scenery.cfg", "new bytes", &error));
  EXPECT_NE(error.find("scenery.cfg"), std::string::npos) << error;
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"scenery.cfg"});
  EXPECT_TRUE(DirectoryExists(folder / "scenery.cfg"));
}

TEST(Win32ReplaceFileContents, MissingFolderIsReportedWithTheFileName) {
  TTestFolder folder;
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(folder / "no\\scenery.cfg", "x", &error));
  EXPECT_NE(error.find("scenery.cfg"), std::string::npos) << error;
}

TEST(Win32CopyFile, FailIfExistsAndReadOnlyTargets) {
  struct Case {
    const char* name;
    bool target_exists;
    bool target_read_only;
    bool fail_if_exists;
    bool copied;
  };
  const Case cases[] = {
      {"new target", false, false, true, true},
      {"existing target, fail_if_exists", true, false, true, false},
      {"existing target, overwrite", true, false, false, true},
      {"read-only target, overwrite", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTestFolder folder;
    folder.Write("source.bgl", "source bytes");
    if (c.target_exists) folder.Write("target.bgl", "target bytes");
    if (c.target_read_only) SetReadOnly(folder / "target.bgl");
    EXPECT_EQ(CopyFile(folder / "source.bgl", folder / "target.bgl", c.fail_if_exists), c.copied);
    EXPECT_EQ(Contents(folder / "target.bgl"), c.copied ? "source bytes" : "target bytes");
    // The copy went through a temporary name that is gone again.
    EXPECT_EQ(NamesIn(folder / ""), (std::set<std::string>{"source.bgl", "target.bgl"}));
  }
}

TEST(Win32CopyFile, AReadOnlySourceReplacesAnExistingTarget) {
  TTestFolder folder;
  folder.Write("source.bgl", "source bytes");
  SetReadOnly(folder / "source.bgl");
  folder.Write("target.bgl", "target bytes");
  ASSERT_TRUE(CopyFile(folder / "source.bgl", folder / "target.bgl", false));
  EXPECT_EQ(Contents(folder / "target.bgl"), "source bytes");
  EXPECT_NE(GetFileAttributesA((folder / "target.bgl").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(NamesIn(folder / ""), (std::set<std::string>{"source.bgl", "target.bgl"}));
  SetFileAttributesA((folder / "source.bgl").c_str(), FILE_ATTRIBUTE_NORMAL);
  SetFileAttributesA((folder / "target.bgl").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32WriteNewFile, WritesOnceAndNeverOverAnExistingFile) {
  TTestFolder folder;
  std::string error;
  ASSERT_TRUE(WriteNewFile(folder / "backup.cfg", "first", &error)) << error;
  EXPECT_FALSE(WriteNewFile(folder / "BACKUP.CFG", "second", &error));
  EXPECT_NE(error.find("BACKUP.CFG"), std::string::npos) << error;
  EXPECT_EQ(Contents(folder / "backup.cfg"), "first");
  EXPECT_EQ(NamesIn(folder / ""), (std::set<std::string>{"backup.cfg"}));
}

TEST(Win32Folders, FinalPathAndOpenFolders) {
  TTestFolder folder;
  ASSERT_TRUE(CreateDirectory(folder / "Sub"));
  folder.Write("Sub\\file.bgl", "bytes");
  std::string final_path;
  ASSERT_TRUE(FinalFolderPath(folder / "sub\\.\\", &final_path));
  EXPECT_EQ(final_path, folder / "Sub");
  EXPECT_FALSE(FinalFolderPath(folder / "Sub\\file.bgl", &final_path));
  EXPECT_FALSE(FinalFolderPath(folder / "Missing", &final_path));

  std::unique_ptr<Folder> top = OpenFolder(folder / "");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->OpenFolder("file.bgl"), nullptr);
  std::unique_ptr<Folder> sub = top->OpenFolder("Sub");
  ASSERT_NE(sub, nullptr);
  std::vector<DirEntry> entries;
  ASSERT_TRUE(sub->List("*.*", &entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_FALSE(top->RemoveFolder("Sub"));  // not empty
  EXPECT_TRUE(sub->DeleteFile(entries[0]));
  EXPECT_TRUE(top->RemoveFolder("Sub"));
  EXPECT_TRUE(NamesIn(folder / "").empty());
}

TEST(Win32CopyFile, KeepsTheLastWriteTime) {
  TTestFolder folder;
  folder.Write("source.bgl", "bytes");
  const FileTime stamp = 130000000000000000;  // March 2012
  ASSERT_TRUE(SetLastWriteTime(folder / "source.bgl", stamp));
  ASSERT_TRUE(CopyFile(folder / "source.bgl", folder / "copy.bgl", true));
  DirEntry entry;
  ASSERT_TRUE(GetEntry(folder / "copy.bgl", &entry));
  EXPECT_EQ(entry.last_write, stamp);
  EXPECT_EQ(entry.name, "copy.bgl");
  EXPECT_EQ(entry.size, 5);
}

TEST(Win32DeleteFile, RefusesReadOnlyFilesAndFolders) {
  TTestFolder folder;
  folder.Write("locked.bgl", "x");
  SetReadOnly(folder / "locked.bgl");
  ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
  EXPECT_FALSE(DeleteFile(folder / "locked.bgl"));
  EXPECT_FALSE(DeleteFile(folder / "sub"));
  EXPECT_FALSE(DeleteFile(folder / "missing.bgl"));
  EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"locked.bgl", "sub"}));
}

TEST(Win32FindFiles, WindowsWildcards) {
  TTestFolder folder;
  for (const char* name : {"a.cfg", "B.CFG", "noext", "scn1.bgl", "scn12.bgl"})
    folder.Write(name, "x");
  ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
  struct Case {
    const char* mask;
    std::set<std::string> names;
  };
  const std::set<std::string> all{"a.cfg", "B.CFG", "noext", "scn1.bgl", "scn12.bgl", "sub"};
  const Case cases[] = {
      {"*", all},
      {"*.*", all},  // also the names without a dot
      {"*.cfg", {"a.cfg", "B.CFG"}},
      {"scn?.bgl", {"scn1.bgl"}},
      {"NOEXT", {"noext"}},
      {"none*", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    std::vector<DirEntry> entries{DirEntry{"stale"}};
    ASSERT_TRUE(FindFiles(folder / c.mask, &entries));
    std::set<std::string> names;
    for (const DirEntry& entry : entries) names.insert(entry.name);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(names.size(), entries.size());
  }
}

TEST(Win32FindFiles, ReportsAttributesAndFailsForAMissingFolder) {
  TTestFolder folder;
  folder.Write("hidden.bgl", "12345");
  ASSERT_TRUE(SetFileAttributesA((folder / "hidden.bgl").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
  std::vector<DirEntry> entries;
  ASSERT_TRUE(FindFiles(folder / "*", &entries));
  ASSERT_EQ(entries.size(), 2u);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  EXPECT_EQ(entries[0].name, "hidden.bgl");
  EXPECT_TRUE(entries[0].attributes & kAttrHidden);
  EXPECT_FALSE(entries[0].attributes & kAttrDirectory);
  EXPECT_EQ(entries[0].size, 5);
  EXPECT_NE(entries[0].last_write, 0);
  EXPECT_TRUE(entries[1].attributes & kAttrDirectory);

  EXPECT_FALSE(FindFiles(folder / "missing\\*", &entries));
  EXPECT_FALSE(FindFiles(folder / "missing\\*.bgl", &entries));
}

TEST(Win32Paths, FullPathNameAndCurrentDirectory) {
  TTestFolder folder;
  char saved[MAX_PATH];
  GetCurrentDirectoryA(sizeof saved, saved);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  const std::string here = folder.path().substr(0, folder.path().size() - 1);
  EXPECT_EQ(CurrentDirectory(), here);
  EXPECT_EQ(FullPathName("x.cfg"), here + "\\x.cfg");
  EXPECT_EQ(FullPathName("a/./b/../c\\"), here + "\\a\\c\\");
  EXPECT_EQ(FullPathName("C:/Games\\FS9/../FSX"), "C:\\Games\\FSX");
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  EXPECT_EQ(FullPathName("x.cfg"), "C:\\x.cfg");
  SetCurrentDirectoryA(saved);
}

TEST(Win32Paths, ExistenceOfFilesAndFolders) {
  TTestFolder folder;
  folder.Write("f.cfg", "");
  EXPECT_TRUE(FileExists(folder / "f.cfg"));
  EXPECT_FALSE(FileExists(folder.path()));
  EXPECT_FALSE(FileExists(folder / "g.cfg"));
  EXPECT_TRUE(DirectoryExists(folder.path()));  // with its trailing delimiter
  EXPECT_TRUE(DirectoryExists(folder.path().substr(0, folder.path().size() - 1)));
  EXPECT_FALSE(DirectoryExists(folder / "f.cfg"));
}

TEST(Win32Files, CreateNewFileAndStreams) {
  TTestFolder folder;
  std::string error;
  auto out = CreateNewFile(folder / "a.bin", &error);
  ASSERT_NE(out, nullptr) << error;
  EXPECT_EQ(out->Write("ab\r\n", 4), 4);
  out.reset();
  EXPECT_EQ(CreateNewFile(folder / "a.bin", &error), nullptr);
  EXPECT_FALSE(error.empty());

  auto in = OpenFileForReading(folder / "a.bin", &error);
  ASSERT_NE(in, nullptr) << error;
  char buffer[8];
  EXPECT_EQ(in->Read(buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "ab\r\n");
  EXPECT_EQ(in->Read(buffer, sizeof buffer), 0);
  EXPECT_EQ(OpenFileForReading(folder / "none.bin", &error), nullptr);

  std::string contents;
  EXPECT_FALSE(ReadWholeFile(folder / "none.bin", &contents, &error));
  EXPECT_FALSE(error.empty());
}

// A drive letter that names no drive here.
std::string FreeDrive() {
  const DWORD drives = GetLogicalDrives();
  char letter = 'Y';
  while (letter > 'D' && (drives & (1u << (letter - 'A'))) != 0) --letter;
  return std::string(1, letter);
}

TEST(Win32QueryPath, OnlyNotFoundIsMissingAnyOtherFailureIsUnknown) {
  TTestFolder folder;
  folder.Write("scenery.cfg", "x");
  struct Case {
    std::string path;
    PathKind kind;
  } cases[] = {
      {folder / "scenery.cfg", PathKind::kFile},
      {folder.path(), PathKind::kDirectory},
      {folder / "none.cfg", PathKind::kNone},
      {folder / "none\\scenery.cfg", PathKind::kNone},          // the path is not found
      {folder / "bad|name.cfg", PathKind::kUnknown},            // the system rejects the name
      {FreeDrive() + ":\\Addon\\scenery", PathKind::kUnknown},  // may be a disk unplugged
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(QueryPath(c.path, &error), c.kind) << c.path;
    EXPECT_EQ(error.empty(), c.kind != PathKind::kUnknown) << c.path << ": " << error;
  }
  std::string error;
  QueryPath(FreeDrive() + ":\\Addon", &error);
  EXPECT_EQ(error, FreeDrive() + ":\\Addon: Drive " + FreeDrive() + ": is not there");
}

TEST(Win32ReplaceFileContents, TemporaryFilesOfRunsThatAreGoneAreRemovedAndNoOthers) {
  TTestFolder folder;
  char own[32];
  wsprintfA(own, "~fsl%lx_1.tmp", static_cast<unsigned long>(GetCurrentProcessId()));
  // Process ids are multiples of 4 far below this one.
  const std::string gone = "~fsl7ffffff1_2.tmp";
  for (const std::string& name :
       {std::string(own), gone, std::string("~fsl7ffffff1.tmp"), std::string("~fslxyz_3.tmp"),
        std::string(".~fsl12_4.tmp"), std::string("other.tmp"), std::string("scenery.cfg")})
    folder.Write(name, "x");
  RemoveStaleTemporaryFiles(folder / "scenery.cfg");
  EXPECT_EQ(NamesIn(folder.path()),
            (std::set<std::string>{own, "~fsl7ffffff1.tmp", "~fslxyz_3.tmp", ".~fsl12_4.tmp",
                                   "other.tmp", "scenery.cfg"}));
}

}  // namespace
}  // namespace platform

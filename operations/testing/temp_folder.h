// Throwaway folder trees for the folder walker and scenery folder tests, made and read
// only through the platform layer so that the same tests run on every target.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace fsl_test {

// A fresh folder below the current one, removed with everything in it at the end.
class TTempFolder {
 public:
  TTempFolder() {
    std::random_device random;
    name_ = "fsl_ops_test_" + std::to_string(random()) + std::to_string(random());
    path_ = platform::FullPathName(name_) + "\\";
    EXPECT_TRUE(platform::CreateDirectory(path_)) << path_;
  }
  ~TTempFolder() { RemoveTree(path_); }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The folder's full path, ending with "\".
  const std::string& Path() const { return path_; }
  // Its name below the current folder (for host tools that need the host's path).
  const std::string& Name() const { return name_; }

 private:
  static void RemoveTree(const std::string& folder) {
    std::vector<platform::DirEntry> entries;
    platform::FindFiles(folder + "*", &entries);
    for (const platform::DirEntry& e : entries) {
      const std::string path = folder + e.name;
      if ((e.attributes & platform::kAttrDirectory) &&
          !(e.attributes & platform::kAttrReparsePoint)) {
        RemoveTree(path + "\\");
      } else if (!platform::DeleteFile(path)) {
        platform::RemoveDirectory(path);  // a link to a folder
      }
    }
    platform::RemoveDirectory(folder);
  }

  std::string name_;
  std::string path_;
};

// One day in file-time ticks, and a fixed moment to set times from.
constexpr platform::FileTime kDay = 864000000000LL;
constexpr platform::FileTime kSomeTime = 132223104000000000LL;  // 1 January 2020, UTC

inline void MakeFolder(const std::string& path) {
  ASSERT_TRUE(platform::CreateDirectory(path)) << path;
}

inline void WriteFile(const std::string& path, const std::string& contents,
                      platform::FileTime time = 0) {
  std::string error;
  auto file = platform::CreateFileForWriting(path, &error);
  ASSERT_TRUE(file) << path << ": " << error;
  if (!contents.empty()) {
    ASSERT_EQ(file->Write(contents.data(), static_cast<int64_t>(contents.size())),
              static_cast<int64_t>(contents.size()));
  }
  file.reset();
  if (time != 0) {
    ASSERT_TRUE(platform::SetLastWriteTime(path, time)) << path;
  }
}

// The file's bytes, or "<missing>" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::string contents, error;
  if (!platform::ReadWholeFile(path, &contents, &error)) return "<missing>";
  return contents;
}

inline platform::FileTime LastWriteTime(const std::string& path) {
  platform::DirEntry entry;
  return platform::GetEntry(path, &entry) ? entry.last_write : 0;
}

}  // namespace fsl_test

// Throwaway folder trees for the operations tests, made through the platform layer (with
// Windows paths) so that the same tests run on every target.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/testing/temp_folder.h"

namespace fsl_test {

// A fresh temporary folder, the current folder while it lives, removed with everything in
// it at the end.
class TTempFolder {
 public:
  // Its full path as the program sees it, ending with a backslash.
  const std::string& Path() const { return folder_.WinPath(); }
  // The host's path of a name inside it ("/" separating).
  std::filesystem::path HostPath(const std::string& name) const { return folder_.HostPath(name); }

 private:
  TTempWorkingFolder folder_;
};

// One day in file-time ticks, and a fixed moment to set times from.
constexpr platform::FileTime kDay = 864000000000LL;
constexpr platform::FileTime kSomeTime = 132223104000000000LL;  // 1 January 2020, UTC

inline void MakeFolder(const std::string& path) {
  ASSERT_TRUE(platform::CreateDirectory(path)) << path;
}

// A file holding |contents|, with |time| as its last-write time unless it is 0.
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

inline platform::FileTime LastWriteTime(const std::string& path) {
  platform::DirEntry entry;
  return platform::GetEntry(path, &entry) ? entry.last_write : 0;
}

}  // namespace fsl_test

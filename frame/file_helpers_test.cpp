#include "frame/file_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace {

// An open file over bytes in memory; reading fails once |fail_at| bytes have been read.
class TMemoryFile : public platform::File {
 public:
  explicit TMemoryFile(std::string bytes, size_t fail_at = std::string::npos)
      : File("C:\\batch.txt"), bytes_(std::move(bytes)), fail_at_(fail_at) {}
  int64_t Read(void* buffer, int64_t size) override {
    if (pos_ >= fail_at_) return -1;
    size_t n = std::min<size_t>(static_cast<size_t>(size), bytes_.size() - pos_);
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return static_cast<int64_t>(n);
  }
  int64_t Write(const void* buffer, int64_t size) override {
    written.append(static_cast<const char*>(buffer), static_cast<size_t>(size));
    return size;
  }
  std::string ErrorText() const override { return "Input/output error"; }
  std::string written;

 private:
  std::string bytes_;
  size_t fail_at_;
  size_t pos_ = 0;
};

// Every line FileReadLine returns until it reports false.
std::vector<std::string> ReadLines(platform::File& file) {
  std::vector<std::string> lines;
  std::string line;
  while (FileReadLine(file, &line)) lines.push_back(line);
  return lines;
}

TEST(FileHelpersTest, FileReadLineEndsLinesAtLfAndDropsCrWithItsFollower) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ab\r\n", {"ab"}},
      {"ab\n", {"ab\n"}},
      {"ab", {}},  // a last line without line end is never returned
      {"a\rxb\r\n", {"ab"}},
      {"a\r\rb\n", {"ab\n"}},  // the second CR is the dropped follower
      {"ab\r", {}},
      {"a\r\n\r\nb\nc", {"a", "", "b\n"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    TMemoryFile file(c.bytes);
    EXPECT_EQ(ReadLines(file), c.lines) << testing::PrintToString(c.bytes);
  }
}

// A read error is no end of the file, wherever it falls: within a line, after a CR, or
// where the next line would start.
TEST(FileHelpersTest, ReadErrorIsAnErrorNamingTheFileNeverTheEnd) {
  for (const size_t fail_at : {0u, 3u, 4u, 5u}) {
    TMemoryFile file("ab\r\ncd\r\n", fail_at);
    std::string line;
    if (fail_at >= 4) {
      ASSERT_TRUE(FileReadLine(file, &line));
    }
    try {
      FileReadLine(file, &line);
      ADD_FAILURE() << "no error at byte " << fail_at;
    } catch (const EFOpenError& e) {
      // The Linux build adds the file's host path after the quoted name.
      const std::string message = e.Message();
      EXPECT_EQ(message.rfind("Cannot read file \"C:\\batch.txt\"", 0), 0u) << message;
      const std::string reason = ". Input/output error";
      EXPECT_EQ(message.substr(message.size() - std::min(message.size(), reason.size())), reason);
    }
  }
  TMemoryFile file("", 0);
  std::string line;
  EXPECT_THROW(FileReadLine(file, &line), EFOpenError);
}

TEST(FileHelpersTest, IsRelativePath) {
  struct Case {
    const char* path;
    bool relative;
  };
  const Case cases[] = {
      {"", true},
      {"Addon Scenery", true},
      {"..\\scenery", true},
      {"a", true},
      {"\\scenery", false},
      {"C:\\FS9", false},
      {"C:", false},
      {"c:scenery", false},
      {"/scenery", true},
      {"\\\\server\\share", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRelativePath(c.path), c.relative) << c.path;
}

// 1 January 2000, 00:00 UTC, as a file-system stamp; day 36526 of the date-time count.
const platform::FileTime kStamp2000 = 125911584000000000LL;
const platform::FileTime kTicksPerHour = 36000000000LL;

TEST(FileHelpersTest, FileTimeToDateTimeCountsLocalDaysFrom1899) {
  // The stamp that is 1 January 2000 in local time, whatever the time zone here.
  const platform::FileTime offset = platform::UtcToLocalFileTime(kStamp2000) - kStamp2000;
  const platform::FileTime local2000 = kStamp2000 - offset;
  EXPECT_DOUBLE_EQ(FileTimeToDateTime(local2000), 36526.0);
  EXPECT_DOUBLE_EQ(FileTimeToDateTime(local2000 + 18 * kTicksPerHour), 36526.75);
  EXPECT_GT(DateDiff(FileTimeToDateTime(local2000 + 1), FileTimeToDateTime(local2000 - 1)), 0);
}

TEST(FileHelpersTest, FileCopyHonoursFailIfExists) {
  TTempWorkingFolder folder;
  folder.WriteFile("a", "new");
  folder.WriteFile("b", "old");
  EXPECT_FALSE(FileCopy(folder.WinPath("a"), folder.WinPath("b"), true));
  EXPECT_TRUE(FileCopy(folder.WinPath("a"), folder.WinPath("c"), true));
  EXPECT_TRUE(FileCopy(folder.WinPath("a"), folder.WinPath("b"), false));
  std::string contents, error;
  ASSERT_TRUE(platform::ReadWholeFile(folder.WinPath("b"), &contents, &error));
  EXPECT_EQ(contents, "new");
}

}  // namespace

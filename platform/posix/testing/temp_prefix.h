// A throwaway Wine prefix for tests: a fresh folder made with mkdtemp holding drive_c and
// the dosdevices links c: and z:, set as WINEPREFIX while the test runs. The current folder
// and WINEPREFIX are put back afterwards and the folder is removed.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::posix::testing {

class TempPrefixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/fsl-prefix-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Resolved, so that host paths compare as the layer gives them (/tmp may be a link).
    prefix_ = std::filesystem::canonical(pattern).string();
    std::filesystem::create_directories(prefix_ + "/drive_c");
    std::filesystem::create_directories(prefix_ + "/dosdevices");
    Link("../drive_c", "dosdevices/c:");
    Link("/", "dosdevices/z:");
    if (const char* old = getenv("WINEPREFIX")) old_prefix_ = old, had_prefix_ = true;
    setenv("WINEPREFIX", prefix_.c_str(), 1);
    old_cwd_ = std::filesystem::current_path();
  }

  void TearDown() override {
    std::filesystem::current_path(old_cwd_);
    if (had_prefix_) {
      setenv("WINEPREFIX", old_prefix_.c_str(), 1);
    } else {
      unsetenv("WINEPREFIX");
    }
    std::error_code ignored;
    std::filesystem::remove_all(prefix_, ignored);
  }

  // The host path of |relative| inside the prefix.
  std::string Host(const std::string& relative) const { return prefix_ + "/" + relative; }
  // The host path of |relative| inside drive_c.
  std::string C(const std::string& relative) const { return prefix_ + "/drive_c/" + relative; }

  void Link(const std::string& target, const std::string& relative) {
    std::filesystem::remove(Host(relative));
    std::filesystem::create_symlink(target, Host(relative));
  }

  // Writes |contents| to a host file, creating its folders.
  static void Write(const std::string& host, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(host).parent_path());
    std::ofstream(host, std::ios::binary) << contents;
  }

  static std::string Read(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static void Chmod(const std::string& host, mode_t mode) {
    ASSERT_EQ(chmod(host.c_str(), mode), 0);
  }

  std::string prefix_;

 private:
  std::string old_prefix_;
  bool had_prefix_ = false;
  std::filesystem::path old_cwd_;
};

}  // namespace platform::posix::testing

#include "platform/system.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <regex>

#include "platform/file_system.h"

namespace platform {
namespace {

TEST(SystemTest, CommandLineArgumentsArriveInTheAnsiCodePage) {
  char program[] = "fslumara", first[] = "-i", second[] = "C:\\Sc\xC3\xA9nery X", third[] = "";
  char* argv[] = {program, first, second, third, nullptr};
  EXPECT_EQ(CommandLineArguments(4, argv),
            (std::vector<std::string>{"-i", "C:\\Sc\xE9nery X", ""}));
  EXPECT_TRUE(CommandLineArguments(1, argv).empty());
}

TEST(SystemTest, EnvironmentVariablesAreConvertedFromUtf8) {
  setenv("FSL_TEST_TEMP", "/tmp/t\xC3\xA9mp", 1);
  EXPECT_EQ(GetEnvironmentVariable("FSL_TEST_TEMP"), "/tmp/t\xE9mp");
  unsetenv("FSL_TEST_TEMP");
  EXPECT_EQ(GetEnvironmentVariable("FSL_TEST_TEMP"), "");
}

class LocalTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = getenv("TZ")) old_tz_ = tz, had_tz_ = true;
    setenv("TZ", "XXX-2", 1);  // two hours east of UTC, all year
    tzset();
  }
  void TearDown() override {
    if (had_tz_) {
      setenv("TZ", old_tz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string old_tz_;
  bool had_tz_ = false;
};

TEST_F(LocalTimeTest, UtcToLocalAppliesTheCurrentOffset) {
  constexpr FileTime kTwoHours = 2LL * 3600 * 10000000;
  EXPECT_EQ(UtcToLocalFileTime(133500000001234567), 133500000001234567 + kTwoHours);
}

TEST_F(LocalTimeTest, CurrentTimeAndItsLocalText) {
  const FileTime now = CurrentFileTime();
  const FileTime expected = (static_cast<FileTime>(time(nullptr)) + 11644473600LL) * 10000000;
  EXPECT_LT(std::llabs(now - expected), 5LL * 10000000);

  const std::string text = LocalDateTimeText();
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << text;
  const time_t shifted = time(nullptr) + time_t{2} * 3600;
  tm utc;
  gmtime_r(&shifted, &utc);
  char hour[4];
  strftime(hour, sizeof hour, "%H", &utc);
  EXPECT_EQ(text.substr(11, 2), hour) << text;  // local hour is UTC + 2 (barring a tick)
}

}  // namespace
}  // namespace platform

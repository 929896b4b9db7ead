#include <gtest/gtest.h>

#include <regex>

#include "platform/system.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

TEST(Win32LocalDateTimeText, ShortDateBlankTime) {
  // The English (United States) formats of the pinned test locale.
  ASSERT_EQ(GetUserDefaultLCID(), 0x409u);
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::string text = LocalDateTimeText();
  EXPECT_TRUE(
      std::regex_match(text, std::regex(R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M)")))
      << text;
  EXPECT_NE(text.find(std::to_string(now.wYear)), std::string::npos) << text;
}

}  // namespace
}  // namespace platform

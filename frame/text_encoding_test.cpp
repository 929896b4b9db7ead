#include "frame/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextEncodingTest, LinesReadAsUtf8OnlyWhenAllOfThemAre) {
  struct Case {
    const char* what;
    std::vector<std::string> lines, expected;
  };
  const std::vector<Case> cases = {
      {"UTF-8 without the mark",
       {"-s\n", "ft \"Flughafen Z\xC3\xBCrich\" 0"},
       {"-s\n", "ft \"Flughafen Z\xFCrich\" 0"}},
      {"UTF-8 with the mark, which is dropped",
       {"\xEF\xBB\xBF"
        "ft Z\xC3\xBCrich 0"},
       {"ft Z\xFCrich 0"}},
      {"the mark alone before ASCII", {"\xEF\xBB\xBF-s", "x 0"}, {"-s", "x 0"}},
      {"ANSI stays ANSI", {"ft Z\xFCrich 0"}, {"ft Z\xFCrich 0"}},
      {"one ANSI line keeps the UTF-8 ones as they are",
       {"ft Z\xC3\xBCrich 0", "ft Z\xFCrich 0"},
       {"ft Z\xC3\xBCrich 0", "ft Z\xFCrich 0"}},
      {"ASCII", {"-s", "x 0"}, {"-s", "x 0"}},
      {"no lines", {}, {}},
  };
  for (Case c : cases) {
    LinesToAnsi(&c.lines);
    EXPECT_EQ(c.lines, c.expected) << c.what;
  }
}

TEST(TextEncodingTest, WholeTextByTheSameRule) {
  EXPECT_EQ(TextToAnsi("\xEF\xBB\xBF"
                       "ft Z\xC3\xBCrich 0\r\n"),
            "ft Z\xFCrich 0\r\n");
  EXPECT_EQ(TextToAnsi("ft Z\xC3\xBCrich 0\r\n-s\r\n"), "ft Z\xFCrich 0\r\n-s\r\n");
  EXPECT_EQ(TextToAnsi("ft Z\xFCrich 0\r\n"), "ft Z\xFCrich 0\r\n");
  EXPECT_EQ(TextToAnsi("-s\r\n"), "-s\r\n");
}

}  // namespace

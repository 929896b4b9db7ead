#include "frame/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextEncodingTest, WellFormedUtf8) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},
      {"ft Lake 0", true},
      {"Z\xC3\xBCrich", true},      // two bytes
      {"\xE2\x82\xAC 5", true},     // three: the euro sign
      {"\xF0\x9F\x9B\xAB", true},   // four
      {"\xEF\xBB\xBF-s", true},     // the mark
      {"Z\xFCrich", false},         // Latin-1 / Windows-1252
      {"\xC3", false},              // cut short
      {"\xC3(", false},             // no continuation byte
      {"\x80", false},              // a lone continuation byte
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong in three bytes
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsWellFormedUtf8(text), valid) << text;
}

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

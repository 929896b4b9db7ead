#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Utf8TextTest, WellFormedUtf8) {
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

TEST(Utf8TextTest, SequenceLengthAtAnyPlace) {
  const std::string text = "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x9B\xAB\xFC";
  const size_t expected[] = {1, 2, 0, 3, 0, 0, 4, 0, 0, 0, 0};
  for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(Utf8SequenceLength(text, i), expected[i]) << i;
}

}  // namespace

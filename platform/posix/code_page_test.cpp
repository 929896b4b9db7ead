#include "platform/posix/code_page.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/system.h"

namespace platform::posix {
namespace {

bool IsUnassigned(int c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

TEST(CodePageTest, EveryAssignedByteSurvivesTheRoundTrip) {
  for (int c = 1; c < 256; ++c) {
    if (IsUnassigned(c)) continue;
    const std::string ansi(1, static_cast<char>(c));
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << "byte " << c;
  }
}

TEST(CodePageTest, KnownCharacters) {
  struct Case {
    const char* ansi;
    const char* utf8;
  } cases[] = {
      {"A", "A"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x8A", "\xC5\xA0"},      // S caron
      {"\x92", "\xE2\x80\x99"},  // right single quote
      {"\x99", "\xE2\x84\xA2"},  // trade mark
      {"\x9F", "\xC5\xB8"},      // Y diaeresis
      {"\xA0", "\xC2\xA0"},      // no-break space
      {"\xE9", "\xC3\xA9"},      // e acute
      {"\xFF", "\xC3\xBF"},      // y diaeresis
      {"\x81", "\xEF\xBF\xBD"},  // unassigned: the replacement character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
    EXPECT_EQ(ToConsoleCodePage(c.ansi), c.utf8) << c.utf8;
  }
}

TEST(CodePageTest, Utf8ToAnsiReplacesWhatTheCodePageLacksAndKeepsBrokenBytes) {
  struct Case {
    const char* utf8;
    const char* ansi;
  } cases[] = {
      {"caf\xC3\xA9", "caf\xE9"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // not in the code page
      {"\xF0\x9F\x98\x80!", "?!"},         // beyond the BMP
      {"\xC2\x81", "?"},                   // U+0081 is no Windows-1252 character
      {"\xEF\xBF\xBD", "?"},               // the replacement character itself
      {"a\xE9z", "a\xE9z"},                // Latin-1 byte, not UTF-8: kept
      {"\xC0\xAF", "\xC0\xAF"},            // overlong form: kept byte by byte
      {"\xED\xA0\x80", "\xED\xA0\x80"},    // a surrogate: kept
      {"\xE2\x82", "\xE2\x82"},            // cut short at the end
      {"\xE2\x82x", "\xE2\x82x"},          // cut short before another character
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

}  // namespace
}  // namespace platform::posix

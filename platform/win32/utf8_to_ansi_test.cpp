#include <gtest/gtest.h>

#include "platform/system.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

TEST(Win32Utf8ToAnsi, ConvertsToCodePage1252AndKeepsStrayBytes) {
  // The test environment pins the locale; these expectations are Windows-1252.
  ASSERT_EQ(GetACP(), 1252u);
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"ASCII", "Addon Scenery\\x", "Addon Scenery\\x"},
      {"Latin letters", "Caf\xC3\xA9 M\xC3\xBCnchen", "Caf\xE9 M\xFCnchen"},
      {"euro sign beyond Latin-1", "\xE2\x82\xAC 5", "\x80 5"},
      {"no look-alike for a missing letter", "R\xC4\x81ga", "R?ga"},
      {"outside the BMP: one ? per character", "a\xF0\x9F\x98\x80z", "a?z"},
      {"Windows-1252 byte stays", "Caf\xE9 x", "Caf\xE9 x"},
      {"truncated sequence at the end", "ab\xC3", "ab\xC3"},
      {"overlong form", "\xC0\xAF.", "\xC0\xAF."},
      {"encoded surrogate", "\xED\xA0\x80!", "\xED\xA0\x80!"},
      {"stray byte between good ones", "\xC3\xA9\xE9\xC3\xA9", "\xE9\xE9\xE9"},
      {"NUL kept", std::string("a\0\xC3\xA9", 4), std::string("a\0\xE9", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
  }
}

}  // namespace
}  // namespace platform

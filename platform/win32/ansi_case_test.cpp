#include "platform/ansi_case.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ansi_text.h"
#include "platform/posix/code_page_tables.h"
#include "platform/win32/case_tables.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

TEST(Win32CaseTables, AMappingIsKeptOnlyWhenItLeadsBack) {
  unsigned char upper[256];
  unsigned char lower[256];
  for (int b = 0; b < 256; ++b) upper[b] = lower[b] = static_cast<unsigned char>(b);
  upper['a'] = 'A', lower['A'] = 'a';  // a pair
  upper[0xB5] = 'M';                   // the micro sign to a look-alike
  upper[0xFD] = 'I';                   // a dotless i, whose upper case lowers to "i"
  upper[0xDF] = '?';                   // no counterpart in the code page
  const AnsiCaseTables t = win32::CaseTablesFrom(upper, lower);
  EXPECT_EQ(t.upper['a'], 'A');
  EXPECT_EQ(t.lower['A'], 'a');
  EXPECT_EQ(t.upper[0xB5], 0xB5);
  EXPECT_EQ(t.upper[0xFD], 0xFD);
  EXPECT_EQ(t.upper[0xDF], 0xDF);
  EXPECT_EQ(t.lower['M'], 'M');
}

const posix::CodePageTable* GeneratedTable(unsigned number) {
  for (size_t i = 0; i < posix::kCodePageTableCount; ++i) {
    if (posix::kCodePageTables[i].number == static_cast<int>(number))
      return &posix::kCodePageTables[i];
  }
  return nullptr;
}

// The system's code page, as the locale chose it, has the characters and the case pairs
// the POSIX build uses for it: both builds fold and write the same bytes. The locale is the
// test environment's (LC_ALL under Wine); FSL_EXPECT_ACP names the code page it must give.
TEST(Win32AnsiCase, TheSystemCodePageMatchesThePosixBuildsTables) {
  const UINT acp = GetACP();
  if (const char* expected = std::getenv("FSL_EXPECT_ACP")) {
    ASSERT_EQ(acp, static_cast<UINT>(std::atoi(expected)))
        << "the locale did not give the expected ANSI code page";
  }
  const posix::CodePageTable* table = GeneratedTable(acp);
  if (table == nullptr) GTEST_SKIP() << "code page " << acp << " has no POSIX table";
  for (int b = 0x80; b < 0x100; ++b) {
    if (table->high[b - 0x80] == 0xFFFD) continue;
    const char byte = static_cast<char>(b);
    wchar_t wide = 0;
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &byte, 1, &wide, 1), 1);
    EXPECT_EQ(static_cast<char32_t>(wide), table->high[b - 0x80]) << "byte " << b;
  }
  const AnsiCaseTables& system = AnsiCase();
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(system.upper[b], table->upper[b]) << "upper case of byte " << b;
    EXPECT_EQ(system.lower[b], table->lower[b]) << "lower case of byte " << b;
  }
}

// Letters of the code page compare alike without case, whichever code page it is.
TEST(Win32AnsiCase, LettersOfTheCodePageFoldTogether) {
  struct Case {
    UINT code_page;
    const char* lower;
    const char* upper;
  } cases[] = {
      {1252, "caf\xE9 \xFF", "CAF\xC9 \x9F"},
      {1250,
       "\xB3\xF3"
       "d\x9F",
       "\xA3\xD3"
       "D\x8F"},  // Polish: l stroke, o acute, z acute
      {1251, "\xEC\xEE\xF1\xEA\xE2\xE0 \xB8", "\xCC\xCE\xD1\xCA\xC2\xC0 \xA8"},  // Russian
  };
  bool tested = false;
  for (const Case& c : cases) {
    if (c.code_page != GetACP()) continue;
    tested = true;
    EXPECT_TRUE(SameText(c.lower, c.upper)) << c.code_page;
    EXPECT_EQ(AnsiUpperCase(c.lower), c.upper) << c.code_page;
    EXPECT_EQ(AnsiLowerCase(c.upper), c.lower) << c.code_page;
  }
  if (!tested) GTEST_SKIP() << "no case for code page " << GetACP();
}

}  // namespace
}  // namespace platform

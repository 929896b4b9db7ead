#include "platform/posix/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/ansi_case.h"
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

// The test presets pin the C locale: the program works in Windows-1252, as before.
TEST(CodePageTest, TheCLocaleGivesWindows1252) {
  EXPECT_EQ(AnsiCodePage().number, 1252);
  EXPECT_EQ(AnsiCase().upper[0xE9], 0xC9);
  EXPECT_EQ(AnsiCase().upper[0xB5], 0xB5);  // the micro sign has no upper case here
}

TEST(CodePageTest, CodePagesOfALocaleAsWineChoosesThem) {
  struct Case {
    const char* locale;
    int ansi;
    int oem;
  } cases[] = {
      {"C", 1252, 437},
      {"POSIX", 1252, 437},
      {"", 1252, 437},
      {"C.UTF-8", 1252, 437},
      {"en_US.UTF-8", 1252, 437},
      {"de_DE@euro", 1252, 437},
      {"pl_PL.UTF-8", 1250, 852},
      {"cs_CZ", 1250, 852},
      {"hu_HU.ISO-8859-2", 1250, 852},
      {"ru_RU.KOI8-R", 1251, 866},
      {"uk_UA.UTF-8", 1251, 866},
      {"el_GR.UTF-8", 1253, 737},
      {"tr_TR.UTF-8", 1254, 857},
      {"he_IL.UTF-8", 1255, 862},
      {"ar_EG.UTF-8", 1256, 720},
      {"lt_LT.UTF-8", 1257, 775},
      {"lv_LV", 1257, 775},
      {"et_EE", 1257, 775},
      {"vi_VN", 1258, 1258},
      {"th_TH.UTF-8", 874, 874},
      {"ja_JP.UTF-8", 1252, 437},  // multi-byte code pages stay out
      {"pll_XX", 1252, 437},       // the language, not a prefix of it
  };
  for (const Case& c : cases) {
    const CodePages pages = CodePagesForLocale(c.locale);
    EXPECT_EQ(pages.ansi, c.ansi) << c.locale;
    EXPECT_EQ(pages.oem, c.oem) << c.locale;
    EXPECT_NE(FindCodePage(pages.ansi), nullptr) << c.locale;
  }
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~LocaleEnvironment() {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST(CodePageTest, CharacterLocaleFollowsLcAllLcCtypeLangAndNeedsAnInstalledLocale) {
  LocaleEnvironment environment;
  EXPECT_EQ(CharacterLocale(), "C");
  setenv("LANG", "C.UTF-8", 1);
  EXPECT_EQ(CharacterLocale(), "C.UTF-8");
  setenv("LC_CTYPE", "POSIX", 1);
  EXPECT_EQ(CharacterLocale(), "POSIX");
  setenv("LC_ALL", "", 1);  // empty counts as not set
  EXPECT_EQ(CharacterLocale(), "POSIX");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(CharacterLocale(), "C");
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);  // not on this system: Wine stays in C as well
  EXPECT_EQ(CharacterLocale(), "C");
}

TEST(CodePageTest, TablesOfOtherCodePages) {
  const CodePageTable& polish = *FindCodePage(1250);
  EXPECT_EQ(AnsiToCodePoint(polish, 0xA3), U'\u0141');  // L stroke
  EXPECT_EQ(AnsiToCodePoint(polish, 0xB3), U'\u0142');
  EXPECT_EQ(AnsiFromCodePoint(polish, U'\u015A'), '\x8C');  // S acute
  EXPECT_EQ(AnsiFromCodePoint(polish, U'\u00E0'), '?');     // a grave is not in 1250
  EXPECT_EQ(polish.upper[0xB3], 0xA3);
  EXPECT_EQ(polish.lower[0xA3], 0xB3);
  EXPECT_EQ(polish.upper[0x9F], 0x8F);  // z acute

  const CodePageTable& cyrillic = *FindCodePage(1251);
  EXPECT_EQ(AnsiToCodePoint(cyrillic, 0xC0), U'\u0410');
  EXPECT_EQ(cyrillic.upper[0xE0], 0xC0);
  EXPECT_EQ(cyrillic.upper[0xB8], 0xA8);  // yo
  EXPECT_EQ(cyrillic.upper[0xFF], 0xDF);

  const CodePageTable& turkish = *FindCodePage(1254);
  EXPECT_EQ(turkish.upper[static_cast<unsigned char>('i')], 'I');
  EXPECT_EQ(turkish.upper[0xFD], 0xFD);  // dotless i: its upper case lowers to "i"
  EXPECT_EQ(turkish.lower[0xDD], 0xDD);  // I with dot: its lower case uppers to "I"

  // Every assigned byte of every code page survives the round trip through Unicode.
  for (size_t i = 0; i < kCodePageTableCount; ++i) {
    const CodePageTable& page = kCodePageTables[i];
    for (int b = 0x80; b < 0x100; ++b) {
      const char32_t cp = AnsiToCodePoint(page, static_cast<unsigned char>(b));
      if (cp == 0xFFFD) continue;
      EXPECT_EQ(AnsiFromCodePoint(page, cp), static_cast<char>(b)) << page.number << " " << b;
    }
  }
}

}  // namespace
}  // namespace platform::posix

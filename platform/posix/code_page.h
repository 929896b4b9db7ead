// The ANSI code page of the POSIX build and UTF-8 (the host's text), both ways. The code
// page is the one Wine gives Windows programs in the environment's locale, so that both
// builds write the same bytes; Windows-1252 in the C locale and wherever Wine would choose
// a multi-byte code page.
#pragma once

#include <string>
#include <string_view>

#include "platform/posix/code_page_tables.h"

namespace platform::posix {

struct CodePages {
  int ansi;
  int oem;
};

// The ANSI and OEM code pages Wine chooses for a locale name such as "pl_PL.UTF-8" (its
// language decides); 1252 and 437 for "C", "POSIX", an empty name and other languages.
CodePages CodePagesForLocale(std::string_view locale);

// The locale of the character type: LC_ALL, LC_CTYPE or LANG, the first one set; "C" when
// none is or the system does not have that locale (as Wine then falls back to it too).
std::string CharacterLocale();

// The table of an ANSI code page; null for one the build does not have.
const CodePageTable* FindCodePage(int number);

// The table of the program's ANSI code page, chosen from CharacterLocale on first use.
const CodePageTable& AnsiCodePage();

// The Unicode character of one byte of |page|; bytes the code page leaves unassigned give
// U+FFFD.
char32_t AnsiToCodePoint(const CodePageTable& page, unsigned char c);
inline char32_t AnsiToCodePoint(unsigned char c) { return AnsiToCodePoint(AnsiCodePage(), c); }

// The byte of a Unicode character in |page|; '?' when the code page has none.
char AnsiFromCodePoint(const CodePageTable& page, char32_t code_point);
inline char AnsiFromCodePoint(char32_t code_point) {
  return AnsiFromCodePoint(AnsiCodePage(), code_point);
}

// ANSI text as UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

// Decodes the well-formed UTF-8 sequence at |s|[i]: its length, or 0 when the bytes there
// are not one (overlong forms, surrogates and truncated sequences included).
size_t DecodeUtf8(std::string_view s, size_t i, char32_t* code_point);

// |utf8| as Windows-1252, as Utf8ToAnsi gives it; false when it holds a character that
// the code page has no byte for (a name that could then stand for several).
bool Utf8ToAnsiHeld(std::string_view utf8, std::string* ansi);

// Appends one Unicode character to |out| as UTF-8.
void AppendUtf8(char32_t cp, std::string* out);

}  // namespace platform::posix

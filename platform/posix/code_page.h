// Windows-1252 (the ANSI code page of the POSIX build) and UTF-8 (the host's text), both ways.
#pragma once

#include <string>
#include <string_view>

namespace platform::posix {

// The Unicode character of one Windows-1252 byte. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) give U+FFFD.
char32_t AnsiToCodePoint(unsigned char c);

// The Windows-1252 byte of a Unicode character; '?' when the code page has none.
char AnsiFromCodePoint(char32_t code_point);

// Windows-1252 text as UTF-8.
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

// Text rules for 8-bit ANSI strings: comparisons without regard to letter case (in the
// program's ANSI code page, platform/ansi_case.h), trimming, number conversion. Every
// comparison "without case" in the program goes through these, so that all letters of the
// code page compare alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);

// Whole-string comparison without case: <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
// Whole-string comparison with case.
int CompareStr(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// True when |s| begins with |prefix|, without case.
bool StartsText(std::string_view prefix, std::string_view s);
// Position of the first occurrence of |needle| in |haystack| without case, or npos.
size_t FindText(std::string_view haystack, std::string_view needle);
// Every occurrence of |from| (without case) replaced by |to|, scanning left to right.
std::string ReplaceText(std::string_view s, std::string_view from, std::string_view to);
// Every occurrence of |from| (with case) replaced by |to|, scanning left to right.
std::string ReplaceStr(std::string_view s, std::string_view from, std::string_view to);

// Removes characters with codes 0 to 32 at both ends / at the start / at the end.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// A signed 32-bit whole number: an optional sign and decimal digits, or "0x"/"$" and hex
// digits. False for anything else, the empty text included, and for values out of range.
bool TryStrToInt(std::string_view s, int32_t* value);
int32_t StrToIntDef(std::string_view s, int32_t def);
std::string IntToStr(int64_t value);

// A number in the usual floating-point syntax (optional sign, digits, one ".", exponent).
bool TryStrToFloat(std::string_view s, double* value);

// True when the last character is "\" or "/"; and the path with one added when it has none.
bool HasTrailingDelimiter(std::string_view path);
std::string IncludeTrailingDelimiter(std::string_view path);
std::string ExcludeTrailingDelimiter(std::string_view path);

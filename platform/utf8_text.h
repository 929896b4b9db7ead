// The shape of UTF-8 text, the same on every system: which bytes form a character.
#pragma once

#include <cstddef>
#include <string_view>

// The length (1 to 4) of the well-formed UTF-8 sequence that starts at |i|, 0 when none does:
// shortest forms only, no surrogates, nothing above U+10FFFF.
size_t Utf8SequenceLength(std::string_view text, size_t i);

// Whether the whole of |text| is well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view text);

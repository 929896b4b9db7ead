#include "platform/posix/wine_registry_text.h"

#include "platform/ansi_text.h"
#include "platform/posix/code_page.h"

namespace platform::posix {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

namespace {

void AppendUtf16(char32_t code_point, std::u16string* out) {
  if (code_point < 0x10000) {
    out->push_back(static_cast<char16_t>(code_point));
  } else {
    code_point -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
  }
}

}  // namespace

// UTF-16 text as Windows-1252, up to its first NUL; |upper| folds the case for comparing.
void Utf16ToAnsi(std::u16string_view text, bool upper, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == 0) break;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    const char ansi = posix::AnsiFromCodePoint(c);
    out->push_back(upper ? AnsiUpperChar(ansi) : ansi);
  }
}

namespace {

// The character that the letter of "\a", "\b", "\e", "\f", "\n", "\r", "\t" or "\v" stands
// for; 0 for any other.
char16_t LetterEscape(char c) {
  constexpr std::string_view kLetters = "abefnrtv";
  constexpr char16_t kCharacters[] = {u'\a', u'\b', u'\x1B', u'\f', u'\n', u'\r', u'\t', u'\v'};
  const size_t at = kLetters.find(c);
  return at == std::string_view::npos ? 0 : kCharacters[at];
}

// Reads the escape whose character |c| follows a backslash; |pos| is just after |c|.
// Returns the position after the escape.
size_t ParseEscape(std::string_view line, size_t pos, char c, std::u16string* out) {
  if (const char16_t letter = LetterEscape(c); letter != 0) {
    out->push_back(letter);
  } else if (c == 'x') {  // up to four hex digits: one UTF-16 unit
    int value = 0, digits = 0;
    while (digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0) {
      value = value * 16 + HexDigit(line[pos++]);
      ++digits;
    }
    out->push_back(digits == 0 ? u'x' : static_cast<char16_t>(value));
  } else if (c >= '0' && c <= '7') {  // up to three octal digits
    int value = c - '0';
    for (int digits = 1; digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
         ++digits) {
      value = value * 8 + (line[pos++] - '0');
    }
    out->push_back(static_cast<char16_t>(value));
  } else {  // \\, \" and any other character stand for themselves
    out->push_back(static_cast<unsigned char>(c));
  }
  return pos;
}

}  // namespace

// Reads a text in Wine's escaped form from |line|[pos] up to the unescaped |end| character.
// Returns the position after |end|, or kNoPosition when the line ends first.
size_t ParseEscaped(std::string_view line, size_t pos, char end, std::u16string* out) {
  out->clear();
  while (pos < line.size() && line[pos] != end) {
    if (line[pos] == '\\') {
      if (++pos >= line.size()) return kNoPosition;
      const char c = line[pos++];
      pos = ParseEscape(line, pos, c, out);
      continue;
    }
    char32_t c;
    const size_t length = posix::DecodeUtf8(line, pos, &c);
    if (length == 0) {  // not UTF-8: the byte stands for itself
      out->push_back(static_cast<unsigned char>(line[pos++]));
    } else {
      AppendUtf16(c, out);
      pos += length;
    }
  }
  return pos < line.size() ? pos + 1 : kNoPosition;
}

void TrimBackslashes(std::string* path) {
  const size_t begin = path->find_first_not_of('\\');
  if (begin == std::string::npos) {
    path->clear();
    return;
  }
  path->erase(path->find_last_not_of('\\') + 1);
  path->erase(0, begin);
}

}  // namespace platform::posix

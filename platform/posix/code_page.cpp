#include "platform/posix/code_page.h"

#include "platform/system.h"
#include "platform/utf8_text.h"

namespace platform::posix {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

size_t DecodeUtf8(std::string_view s, size_t i, char32_t* code_point) {
  const size_t length = Utf8SequenceLength(s, i);
  if (length == 0) return 0;
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = static_cast<unsigned char>(s[i]) & kLeadBits[length];
  for (size_t k = 1; k < length; ++k)
    value = (value << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  *code_point = value;
  return length;
}

char32_t AnsiToCodePoint(const CodePageTable& page, unsigned char c) {
  return c < 0x80 ? c : page.high[c - 0x80];
}

char AnsiFromCodePoint(const CodePageTable& page, char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  if (code_point != kReplacement) {
    for (int i = 0; i < 128; ++i) {
      if (page.high[i] == code_point) return static_cast<char>(0x80 + i);
    }
  }
  return '?';
}

void AppendUtf8(char32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string AnsiToUtf8(std::string_view ansi) {
  const CodePageTable& page = AnsiCodePage();
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi) AppendUtf8(AnsiToCodePoint(page, static_cast<unsigned char>(c)), &out);
  return out;
}

bool Utf8ToAnsiHeld(std::string_view utf8, std::string* ansi) {
  const CodePageTable& page = AnsiCodePage();
  ansi->clear();
  ansi->reserve(utf8.size());
  bool held = true;
  for (size_t i = 0; i < utf8.size();) {
    char32_t code_point;
    const size_t length = DecodeUtf8(utf8, i, &code_point);
    if (length == 0) {
      ansi->push_back(utf8[i++]);  // not UTF-8: kept as it is
    } else {
      const char c = AnsiFromCodePoint(page, code_point);
      if (c == '?' && code_point != U'?') held = false;
      ansi->push_back(c);
      i += length;
    }
  }
  return held;
}

}  // namespace platform::posix

namespace platform {

std::string Utf8ToAnsi(const std::string& utf8) {
  std::string out;
  posix::Utf8ToAnsiHeld(utf8, &out);
  return out;
}

}  // namespace platform

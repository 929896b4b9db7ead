#include "frame/text_encoding.h"

#include <algorithm>

#include "platform/system.h"
#include "platform/utf8_text.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool HasHighByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void DropMark(std::string* text) {
  if (std::string_view(*text).substr(0, kUtf8Mark.size()) == kUtf8Mark)
    text->erase(0, kUtf8Mark.size());
}

}  // namespace

void LinesToAnsi(std::vector<std::string>* lines) {
  // Pure ASCII reads the same either way; one line that is no UTF-8 makes the file ANSI.
  if (std::none_of(lines->begin(), lines->end(), HasHighByte)) return;
  if (!std::all_of(lines->begin(), lines->end(), IsWellFormedUtf8)) return;
  DropMark(&lines->front());
  for (std::string& line : *lines) line = platform::Utf8ToAnsi(line);
}

std::string TextToAnsi(std::string text) {
  if (!HasHighByte(text) || !IsWellFormedUtf8(text)) return text;
  DropMark(&text);
  return platform::Utf8ToAnsi(text);
}

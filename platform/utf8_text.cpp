#include "platform/utf8_text.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// What a lead byte starts: the sequence's length (0 for a byte that starts none) and the
// range of the byte after it, which rules out overlong forms, surrogates and what lies
// above U+10FFFF.
struct TLead {
  size_t length;
  unsigned char low = 0x80, high = 0xBF;
};

TLead Lead(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {2};
  if (c == 0xE0) return {3, 0xA0};
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3};
  if (c == 0xF0) return {4, 0x90};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  if (c >= 0xF1 && c <= 0xF3) return {4};
  return {0};
}

}  // namespace

size_t Utf8SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  if (byte(i) < 0x80) return 1;
  const TLead lead = Lead(byte(i));
  if (lead.length == 0 || text.size() - i < lead.length || byte(i + 1) < lead.low ||
      byte(i + 1) > lead.high)
    return 0;
  for (size_t k = 2; k < lead.length; ++k)
    if (!IsContinuation(byte(i + k))) return 0;
  return lead.length;
}

bool IsWellFormedUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

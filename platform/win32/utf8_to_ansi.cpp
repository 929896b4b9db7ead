// UTF-8 to the ANSI code page, keeping bytes that are not UTF-8 as they are.
#include <vector>

#include "platform/system.h"
#include "platform/utf8_text.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// Appends a run of well-formed UTF-8 holding characters of the Basic Multilingual Plane.
void AppendConverted(const char* utf8, size_t size, std::string* out) {
  int wide_size = MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(size), nullptr, 0);
  if (wide_size <= 0) return;
  std::vector<wchar_t> wide(wide_size);
  MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(size), wide.data(), wide_size);
  // No best-fit mapping: a character the code page lacks becomes "?", not a look-alike.
  int ansi_size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, nullptr,
                                      0, "?", nullptr);
  if (ansi_size <= 0) return;
  size_t at = out->size();
  out->resize(at + ansi_size);
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, out->data() + at,
                      ansi_size, "?", nullptr);
}

}  // namespace

std::string Utf8ToAnsi(const std::string& utf8) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  std::string out;
  out.reserve(size);
  size_t run = 0;         // start of the pending run of convertible text
  bool run_wide = false;  // whether that run holds anything beyond ASCII
  auto flush = [&](size_t end) {
    if (run_wide)
      AppendConverted(utf8.data() + run, end - run, &out);
    else
      out.append(utf8, run, end - run);
    run_wide = false;
  };
  size_t i = 0;
  while (i < size) {
    size_t length = Utf8SequenceLength(utf8, i);
    if (length == 1 || length == 2 || length == 3) {
      run_wide = run_wide || length > 1;
      i += length;
      continue;
    }
    flush(i);
    // Outside the Basic Multilingual Plane no ANSI code page has the character; a byte
    // that starts no sequence stays as it is.
    if (length == 4) {
      out += '?';
      i += 4;
    } else {
      out += static_cast<char>(bytes[i]);
      i += 1;
    }
    run = i;
  }
  flush(size);
  return out;
}

}  // namespace platform

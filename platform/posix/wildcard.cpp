#include "platform/posix/wildcard.h"

#include "platform/ansi_text.h"

namespace platform::posix {

namespace {

// "*" and "?" alone, with backtracking to the last "*".
bool Glob(std::string_view mask, std::string_view name) {
  size_t m = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      star = m++;
      resume = n;
    } else if (m < mask.size() &&
               (mask[m] == '?' || AnsiUpperChar(mask[m]) == AnsiUpperChar(name[n]))) {
      ++m;
      ++n;
    } else if (star != std::string_view::npos) {
      m = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesMask(std::string_view mask, std::string_view name) {
  if (Glob(mask, name)) return true;
  // The extension part of the mask may match the end of a name without one.
  size_t tail = mask.size();
  while (tail > 0 && mask[tail - 1] == '*') --tail;
  if (tail == 0 || mask[tail - 1] != '.') return false;
  const std::string_view head = mask.substr(0, tail - 1);
  if (tail == mask.size() && name.find('.') != std::string_view::npos) return false;
  return Glob(head, name);
}

}  // namespace platform::posix

// The case tables of the POSIX build: those of its ANSI code page, made by the same rule as
// the Windows build's.
#include "platform/ansi_case.h"

#include <cstring>

#include "platform/posix/code_page.h"

namespace platform {

const AnsiCaseTables& AnsiCase() {
  static const AnsiCaseTables tables = [] {
    const posix::CodePageTable& page = posix::AnsiCodePage();
    AnsiCaseTables t;
    std::memcpy(t.upper, page.upper, sizeof t.upper);
    std::memcpy(t.lower, page.lower, sizeof t.lower);
    return t;
  }();
  return tables;
}

}  // namespace platform

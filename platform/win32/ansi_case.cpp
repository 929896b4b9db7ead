// The case tables from the system's own case mapping of the ANSI code page, byte by byte.
#include "platform/ansi_case.h"

#include "platform/win32/case_tables.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace win32 {

AnsiCaseTables CaseTablesFrom(const unsigned char (&upper)[256],
                              const unsigned char (&lower)[256]) {
  AnsiCaseTables tables;
  for (int b = 0; b < 256; ++b) {
    // A character without a counterpart in the code page may come back as "?" or as a
    // look-alike ("M" for the micro sign); the way back tells those apart.
    tables.upper[b] = lower[upper[b]] == b ? upper[b] : static_cast<unsigned char>(b);
    tables.lower[b] = upper[lower[b]] == b ? lower[b] : static_cast<unsigned char>(b);
  }
  return tables;
}

}  // namespace win32

namespace {

AnsiCaseTables SystemCaseTables() {
  unsigned char upper[256];
  unsigned char lower[256];
  for (int b = 0; b < 256; ++b) upper[b] = lower[b] = static_cast<unsigned char>(b);
  // One byte at a time: a byte the code page leaves unassigned must not disturb the others.
  for (int b = 1; b < 256; ++b) {
    CharUpperBuffA(reinterpret_cast<char*>(&upper[b]), 1);
    CharLowerBuffA(reinterpret_cast<char*>(&lower[b]), 1);
  }
  return win32::CaseTablesFrom(upper, lower);
}

}  // namespace

const AnsiCaseTables& AnsiCase() {
  static const AnsiCaseTables tables = SystemCaseTables();
  return tables;
}

}  // namespace platform

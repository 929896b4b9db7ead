// Letter case in the ANSI code page the program works in (Windows: the system's, chosen by
// the user's locale; POSIX: the one Wine would choose for the environment's locale).
#pragma once

namespace platform {

// Each byte's counterpart in the other case, or the byte itself when it has none. A byte
// has a counterpart only when that is one character of the same code page whose own
// counterpart is the byte again.
struct AnsiCaseTables {
  unsigned char upper[256];
  unsigned char lower[256];
};

// The tables of the program's code page, made on first use.
const AnsiCaseTables& AnsiCase();

}  // namespace platform

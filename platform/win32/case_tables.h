// The case tables of the ANSI code page from the system's raw mappings.
#pragma once

#include "platform/ansi_case.h"

namespace platform::win32 {

// |upper| and |lower| as the system maps each byte; a mapping is kept only when the
// other table maps its result back to the byte.
AnsiCaseTables CaseTablesFrom(const unsigned char (&upper)[256], const unsigned char (&lower)[256]);

}  // namespace platform::win32

// The console: standard output, input and error, and the console window.
// Text given to and taken from these operations is in the ANSI code page unless said
// otherwise; the console's own code page is reached only through ToConsoleCodePage.
#pragma once

#include <string>

namespace platform {

// Records the standard output handle and the console window (which may be absent). On
// POSIX it also ignores SIGPIPE and points closed standard streams at /dev/null.
void InitConsole();

// Hides the console window when it belongs to this process alone (an installer or the
// desktop started the program); a console other processes share, such as the window a user
// typed the command in, is left alone. True when the window was hidden.
bool HideConsoleWindow();

// Sets the visible rectangle of the console window, in absolute character coordinates.
// The outcome is not reported.
void SetConsoleWindowRect(short left, short top, short right, short bottom);

// ANSI text converted to the console's code page (Windows: the OEM code page, one byte per
// character; POSIX: UTF-8).
std::string ToConsoleCodePage(const std::string& ansi);

// The console's line end: CR LF on Windows, LF on POSIX.
const char* ConsoleLineEnd();

// Writes bytes to standard output as they are and flushes them. False on an output error.
// A process that has no standard output at all discards the bytes, and the write succeeds.
bool WriteStdout(const std::string& bytes);

// Writes bytes to standard error as they are.
void WriteStderr(const std::string& bytes);

// Reads one line from standard input, without its line end, converted to ANSI.
// False when the input has ended and nothing was read. When the input is the console
// and HideConsoleWindow hid its window, the window is shown again first, at its former size.
bool ReadStdinLine(std::string* line);

}  // namespace platform

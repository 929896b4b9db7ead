// When the program may hide its console window and when it must show it again. The window
// is hidden only when the console is the program's own: one an installer or the desktop
// made for it. A console that other processes share (cmd.exe, PowerShell, a terminal) is
// the user's and is never touched.
#pragma once

#include <cstdint>

namespace platform::win32 {

// |attached_processes| is what GetConsoleProcessList reports (0 when it fails).
bool MayHideConsoleWindow(bool has_window, uint32_t attached_processes);

// A read from a window hidden by the program shows it first, so that the user sees the
// prompt; a read from a pipe or a file leaves it hidden.
bool MustShowConsoleBeforeRead(bool hidden_by_us, bool input_is_console);

}  // namespace platform::win32

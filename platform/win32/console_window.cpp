#include "platform/win32/console_window.h"

namespace platform::win32 {

bool MayHideConsoleWindow(bool has_window, uint32_t attached_processes) {
  return has_window && attached_processes == 1;
}

bool MustShowConsoleBeforeRead(bool hidden_by_us, bool input_is_console) {
  return hidden_by_us && input_is_console;
}

}  // namespace platform::win32

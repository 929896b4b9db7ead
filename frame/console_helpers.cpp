#include "frame/console_helpers.h"

#include <cstdint>

#include "platform/console.h"

void InitConsole() { platform::InitConsole(); }

void SetConsoleWindowRect(int left, int top, int right, int bottom) {
  // Console coordinates are 16-bit; larger values wrap as the console API would see them.
  platform::SetConsoleWindowRect(static_cast<int16_t>(left), static_cast<int16_t>(top),
                                 static_cast<int16_t>(right), static_cast<int16_t>(bottom));
}

std::string StrToOem(const std::string& text) { return platform::ToConsoleCodePage(text); }

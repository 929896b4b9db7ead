// The current local date and time as the user's default text.
#include "platform/system.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

std::string Formatted(int(WINAPI* format)(LCID, DWORD, const SYSTEMTIME*, LPCSTR, LPSTR, int),
                      DWORD flags, const SYSTEMTIME& time) {
  int size = format(LOCALE_USER_DEFAULT, flags, &time, nullptr, nullptr, 0);
  if (size <= 0) return std::string();
  std::string text(size, '\0');
  size = format(LOCALE_USER_DEFAULT, flags, &time, nullptr, text.data(), size);
  text.resize(size > 0 ? size - 1 : 0);  // the count includes the NUL
  return text;
}

}  // namespace

std::string LocalDateTimeText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return Formatted(GetDateFormatA, DATE_SHORTDATE, now) + " " + Formatted(GetTimeFormatA, 0, now);
}

}  // namespace platform

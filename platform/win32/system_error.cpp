#include "platform/file_system.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

std::string SystemErrorText(DWORD code) {
  char* buffer = nullptr;
  DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text;
  if (length != 0 && buffer != nullptr) text.assign(buffer, length);
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() &&
         (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '.'))
    text.pop_back();
  // Wine's message table lacks some codes that Windows describes; the one the program raises
  // itself gets the words the POSIX build uses, so that no report is left with a bare number.
  if (text.empty() && code == ERROR_FILE_READ_ONLY) text = "The file is read-only";
  if (text.empty()) text = "System error " + std::to_string(code);
  return text;
}

std::string FileErrorText(const std::string& file, DWORD code) {
  return file + ": " + SystemErrorText(code);
}

}  // namespace platform::win32

namespace platform {

std::string LastFileErrorText() { return win32::SystemErrorText(GetLastError()); }

bool LastFileErrorWasExisting() {
  const DWORD error = GetLastError();
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

}  // namespace platform

// Settings files through the system's private-profile functions.
#include "platform/file_system.h"
#include "platform/system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// Returned for a key that is not there; no settings value looks like it.
constexpr char kMissing[] = "\x7F<fslumara:no such key>\x7F";

// The profile functions look for a bare file name in the Windows folder; every other file
// operation of the program takes it relative to the current folder, and so must these.
std::string ProfilePath(const std::string& file) { return FullPathName(file); }

}  // namespace

bool IniReadString(const std::string& file, const std::string& section, const std::string& key,
                   std::string* value) {
  const std::string path = ProfilePath(file);
  std::string buffer(256, '\0');
  for (;;) {
    DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, buffer.data(),
                                            static_cast<DWORD>(buffer.size()), path.c_str());
    // A full buffer (size - 1 characters) may mean the value was cut.
    if (length + 1 < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.assign(buffer.size() * 2, '\0');
  }
  if (buffer == kMissing) return false;
  value->swap(buffer);
  return true;
}

bool IniWriteString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value, std::string* error) {
  const std::string path = ProfilePath(file);
  // Windows refuses to write a read-only file; Wine run as root would write it anyway.
  DWORD attributes = win32::GetFileAttributesAnsi(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES && !win32::IsNotFound(GetLastError())) {
    *error = win32::FileErrorText(path, GetLastError());
    return false;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    *error = win32::FileErrorText(path, ERROR_ACCESS_DENIED);
    return false;
  }
  if (WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()))
    return true;
  *error = win32::FileErrorText(path, GetLastError());
  return false;
}

}  // namespace platform

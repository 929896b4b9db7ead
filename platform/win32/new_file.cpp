// Writing a file that must not exist yet, so that its name never holds a partial text.
#include <algorithm>

#include "platform/file_system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/temporary_name.h"
#include "platform/win32/windows_api.h"

namespace platform {

bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error) {
  if (win32::GetFileAttributesAnsi(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
    *error = win32::FileErrorText(path, ERROR_FILE_EXISTS);
    return false;
  }
  const std::string full = FullPathName(path);
  const std::string folder = full.substr(0, full.find_last_of("\\/") + 1);
  std::string temporary;
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 1000 && handle == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = win32::TemporaryName(folder);
    handle = win32::CreateFileAnsi(temporary.c_str(), GENERIC_WRITE, 0, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  win32::ScopedHandle file(handle);
  if (!file.valid()) {
    *error = win32::FileErrorText(path, GetLastError());
    return false;
  }
  bool ok = true;
  for (size_t done = 0; ok && done < contents.size();) {
    const DWORD part = static_cast<DWORD>(std::min<size_t>(contents.size() - done, 1u << 24));
    DWORD written = 0;
    ok = WriteFile(file.get(), contents.data() + done, part, &written, nullptr) && written > 0;
    done += written;
  }
  ok = ok && FlushFileBuffers(file.get());
  DWORD failure = ok ? 0 : GetLastError();
  if (!file.Close() && ok) {
    ok = false;
    failure = GetLastError();
  }
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the name appeared meanwhile.
  if (ok && !win32::MoveFileExAnsi(temporary.c_str(), full.c_str(), MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    failure = GetLastError();
  }
  if (!ok) {
    win32::DeleteFileAnsi(temporary.c_str());
    *error = win32::FileErrorText(path, failure);
  }
  return ok;
}

}  // namespace platform

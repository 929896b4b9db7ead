// The Windows API for the platform layer. <windows.h> maps names such as CopyFile and
// GetEnvironmentVariable onto their A/W variants by macro, which would rename the
// platform:: functions of the same names; those macros are dropped here, and the layer
// calls the "A" functions by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef CopyFile
#undef CreateDirectory
#undef DeleteFile
#undef GetEnvironmentVariable
#undef RemoveDirectory

#include <cstdint>
#include <string>

namespace platform::win32 {

// The system's text for an error code, without the trailing line end and full stop.
std::string SystemErrorText(DWORD code);

// "<file>: <system's text>".
std::string FileErrorText(const std::string& file, DWORD code);

// True for the codes that mean "no such file or folder"; any other failure of a query
// leaves open whether the name is there.
inline bool IsNotFound(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// A handle closed when it goes out of scope.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (valid()) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  // Closes the handle now; false when closing failed (a delayed write error, say).
  bool Close() {
    bool ok = true;
    if (valid()) ok = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE handle_;
};

// FILETIME and the layer's 64-bit stamp, both ways.
inline int64_t FromFILETIME(const FILETIME& ft) {
  return static_cast<int64_t>((static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}
inline FILETIME ToFILETIME(int64_t stamp) {
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(stamp) & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(stamp) >> 32);
  return ft;
}

}  // namespace platform::win32

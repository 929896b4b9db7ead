// Paths of MAX_PATH characters or more: the one place where ANSI paths become wide ones.
#include "platform/win32/long_path.h"

#include <cstring>

#include "platform/windows_path.h"

namespace platform::win32 {

namespace {

// Folders take 12 characters less: room for a file name of 8.3 characters.
constexpr size_t kFolderLimit = MAX_PATH - 12;

std::wstring Wide(const char* text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (size <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
  wide.pop_back();  // the NUL
  return wide;
}

// Wide text into a fixed ANSI buffer of |size| bytes, NUL included; false when it does not fit.
bool AnsiInto(const wchar_t* wide, char* buffer, int size) {
  return WideCharToMultiByte(CP_ACP, 0, wide, -1, buffer, size, nullptr, nullptr) > 0;
}

void FromWide(const WIN32_FIND_DATAW& wide, WIN32_FIND_DATAA* data) {
  data->dwFileAttributes = wide.dwFileAttributes;
  data->ftCreationTime = wide.ftCreationTime;
  data->ftLastAccessTime = wide.ftLastAccessTime;
  data->ftLastWriteTime = wide.ftLastWriteTime;
  data->nFileSizeHigh = wide.nFileSizeHigh;
  data->nFileSizeLow = wide.nFileSizeLow;
  data->dwReserved0 = wide.dwReserved0;
  data->dwReserved1 = wide.dwReserved1;
  if (!AnsiInto(wide.cFileName, data->cFileName, sizeof data->cFileName)) data->cFileName[0] = '\0';
  if (!AnsiInto(wide.cAlternateFileName, data->cAlternateFileName, sizeof data->cAlternateFileName))
    data->cAlternateFileName[0] = '\0';
}

}  // namespace

bool IsLongPath(const char* path, size_t limit) { return std::strlen(path) >= limit; }

std::wstring ExtendedLengthPath(const char* path) {
  const std::wstring wide = Wide(path);
  if (windows_path::IsLiteralPath(path)) return wide;
  // The prefix turns off the folding of "." and ".." and the turning of "/" into "\": the
  // full path has them done already.
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = size == 0 ? 0 : GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return wide;
  full.resize(length);
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

DWORD GetFileAttributesAnsi(const char* path) {
  if (!IsLongPath(path)) return GetFileAttributesA(path);
  return GetFileAttributesW(ExtendedLengthPath(path).c_str());
}

BOOL SetFileAttributesAnsi(const char* path, DWORD attributes) {
  if (!IsLongPath(path)) return SetFileAttributesA(path, attributes);
  return SetFileAttributesW(ExtendedLengthPath(path).c_str(), attributes);
}

BOOL GetFileAttributesExAnsi(const char* path, WIN32_FILE_ATTRIBUTE_DATA* data) {
  if (!IsLongPath(path)) return GetFileAttributesExA(path, GetFileExInfoStandard, data);
  return GetFileAttributesExW(ExtendedLengthPath(path).c_str(), GetFileExInfoStandard, data);
}

DWORD GetFullPathNameAnsi(const char* path, DWORD size, char* buffer) {
  if (!IsLongPath(path)) return GetFullPathNameA(path, size, buffer, nullptr);
  const std::wstring wide = Wide(path);
  const DWORD wide_size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (wide_size == 0) return 0;
  std::wstring full(wide_size, L'\0');
  const DWORD wide_length = GetFullPathNameW(wide.c_str(), wide_size, full.data(), nullptr);
  if (wide_length == 0 || wide_length >= wide_size) return 0;
  full.resize(wide_length);
  // As the "A" function: the length without the NUL, or the size needed with it.
  const int needed = WideCharToMultiByte(CP_ACP, 0, full.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return 0;
  if (static_cast<DWORD>(needed) > size) return static_cast<DWORD>(needed);
  WideCharToMultiByte(CP_ACP, 0, full.c_str(), -1, buffer, needed, nullptr, nullptr);
  return static_cast<DWORD>(needed - 1);
}

HANDLE CreateFileAnsi(const char* path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  if (!IsLongPath(path))
    return CreateFileA(path, access, share, nullptr, disposition, flags, nullptr);
  return CreateFileW(ExtendedLengthPath(path).c_str(), access, share, nullptr, disposition, flags,
                     nullptr);
}

HANDLE FindFirstFileAnsi(const char* pattern, WIN32_FIND_DATAA* data) {
  if (!IsLongPath(pattern)) return FindFirstFileA(pattern, data);
  WIN32_FIND_DATAW wide;
  HANDLE find = FindFirstFileW(ExtendedLengthPath(pattern).c_str(), &wide);
  if (find != INVALID_HANDLE_VALUE) FromWide(wide, data);
  return find;
}

// The "A" function converts each entry from the wide one of the same handle; doing that
// here serves handles of both kinds.
BOOL FindNextFileAnsi(HANDLE find, WIN32_FIND_DATAA* data) {
  WIN32_FIND_DATAW wide;
  if (!FindNextFileW(find, &wide)) return FALSE;
  FromWide(wide, data);
  return TRUE;
}

BOOL CopyFileAnsi(const char* source, const char* target, BOOL fail_if_exists) {
  if (!IsLongPath(source) && !IsLongPath(target)) return CopyFileA(source, target, fail_if_exists);
  return CopyFileW(ExtendedLengthPath(source).c_str(), ExtendedLengthPath(target).c_str(),
                   fail_if_exists);
}

BOOL DeleteFileAnsi(const char* path) {
  if (!IsLongPath(path)) return DeleteFileA(path);
  return DeleteFileW(ExtendedLengthPath(path).c_str());
}

BOOL RemoveDirectoryAnsi(const char* path) {
  if (!IsLongPath(path, kFolderLimit)) return RemoveDirectoryA(path);
  return RemoveDirectoryW(ExtendedLengthPath(path).c_str());
}

BOOL CreateDirectoryAnsi(const char* path) {
  if (!IsLongPath(path, kFolderLimit)) return CreateDirectoryA(path, nullptr);
  return CreateDirectoryW(ExtendedLengthPath(path).c_str(), nullptr);
}

BOOL MoveFileExAnsi(const char* source, const char* target, DWORD flags) {
  if (!IsLongPath(source) && !IsLongPath(target)) return MoveFileExA(source, target, flags);
  return MoveFileExW(ExtendedLengthPath(source).c_str(), ExtendedLengthPath(target).c_str(), flags);
}

}  // namespace platform::win32

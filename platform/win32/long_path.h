// The file functions for paths in the ANSI code page, of any length. The "A" functions of
// Windows take at most MAX_PATH characters; a longer path goes to the "W" function instead,
// as a full "\\?\" path converted from the ANSI code page. Every function has the
// parameters and the results of the "A" function of its name.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// True when |path| needs the wide functions: it has |limit| characters or more (folders
// to be created must leave room for a file name of 8.3 characters, hence their lower limit).
bool IsLongPath(const char* path, size_t limit = MAX_PATH);

// |path| as a full wide path with the "\\?\" prefix ("\\?\UNC\" for a network path).
std::wstring ExtendedLengthPath(const char* path);

DWORD GetFileAttributesAnsi(const char* path);
BOOL SetFileAttributesAnsi(const char* path, DWORD attributes);
BOOL GetFileAttributesExAnsi(const char* path, WIN32_FILE_ATTRIBUTE_DATA* data);
DWORD GetFullPathNameAnsi(const char* path, DWORD size, char* buffer);
HANDLE CreateFileAnsi(const char* path, DWORD access, DWORD share, DWORD disposition, DWORD flags);
// The handle works with FindNextFileAnsi and FindClose.
HANDLE FindFirstFileAnsi(const char* pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileAnsi(HANDLE find, WIN32_FIND_DATAA* data);
BOOL CopyFileAnsi(const char* source, const char* target, BOOL fail_if_exists);
BOOL DeleteFileAnsi(const char* path);
BOOL RemoveDirectoryAnsi(const char* path);
BOOL CreateDirectoryAnsi(const char* path);
BOOL MoveFileExAnsi(const char* source, const char* target, DWORD flags);

}  // namespace platform::win32

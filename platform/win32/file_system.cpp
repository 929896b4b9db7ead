// Files and folders: queries, listing, copy, delete, folders and time stamps.
#include "platform/file_system.h"

#include "platform/win32/long_path.h"
#include "platform/win32/temporary_name.h"
#include "platform/win32/windows_api.h"
#include "platform/windows_path.h"

namespace platform {

using win32::FromFILETIME;
using win32::ToFILETIME;
using windows_path::FolderPartEnd;
using windows_path::IsDelimiter;

namespace {

DWORD Attributes(const std::string& path) { return win32::GetFileAttributesAnsi(path.c_str()); }

// Whether the drive of |full| (a full path) has a root folder: a letter that names no
// drive, or one whose disk is gone, says nothing about what the path holds.
bool DriveIsThere(const std::string& full) {
  if (!windows_path::HasDriveRoot(full)) return true;
  const char root[] = {full[0], ':', '\\', '\0'};
  return GetDriveTypeA(root) != DRIVE_NO_ROOT_DIR;
}

}  // namespace

std::string CurrentDirectory() {
  std::string dir(MAX_PATH, '\0');
  DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(dir.size()), dir.data());
  if (length > dir.size()) {
    dir.resize(length);
    length = GetCurrentDirectoryA(static_cast<DWORD>(dir.size()), dir.data());
  }
  dir.resize(length <= dir.size() ? length : 0);
  if (!dir.empty() && IsDelimiter(dir.back())) dir.pop_back();
  return dir;
}

bool CurrentDirectoryExists() {
  const std::string dir = CurrentDirectory();
  if (dir.empty()) return false;
  const DWORD attributes = Attributes(dir + "\\");
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string FullPathName(const std::string& path) {
  if (path.empty()) return CurrentDirectory();
  std::string full(MAX_PATH, '\0');
  DWORD length =
      win32::GetFullPathNameAnsi(path.c_str(), static_cast<DWORD>(full.size()), full.data());
  if (length > full.size()) {
    full.resize(length);
    length = win32::GetFullPathNameAnsi(path.c_str(), static_cast<DWORD>(full.size()), full.data());
  }
  if (length == 0 || length > full.size()) return path;
  full.resize(length);
  return full;
}

bool FileExists(const std::string& path) {
  DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

PathKind QueryPath(const std::string& path, std::string* error) {
  const DWORD attributes = Attributes(path);
  if (attributes != INVALID_FILE_ATTRIBUTES)
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::kDirectory : PathKind::kFile;
  const DWORD code = GetLastError();
  if (win32::IsNotFound(code)) {
    const std::string full = FullPathName(path);
    if (DriveIsThere(full)) return PathKind::kNone;
    *error = path + ": " + windows_path::MissingDriveReason(full);
    return PathKind::kUnknown;
  }
  *error = win32::FileErrorText(path, code);
  return PathKind::kUnknown;
}

// A Windows path is the file's own name here.
std::string HostPathText(const std::string&) { return std::string(); }

bool DirectoryExists(const std::string& path) {
  DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FindFiles(const std::string& pattern, std::vector<DirEntry>* entries) {
  entries->clear();
  WIN32_FIND_DATAA data;
  HANDLE find = win32::FindFirstFileAnsi(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_NO_MORE_FILES) return false;
    // Nothing matched: that is an empty listing only when the folder itself is there.
    size_t folder_end = FolderPartEnd(pattern);
    return folder_end == 0 || DirectoryExists(pattern.substr(0, folder_end));
  }
  do {
    const char* name = data.cFileName;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    DirEntry& entry = entries->emplace_back();
    entry.name = name;
    entry.attributes = data.dwFileAttributes;
    entry.size =
        static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    entry.creation = FromFILETIME(data.ftCreationTime);
    entry.last_write = FromFILETIME(data.ftLastWriteTime);
    entry.last_access = FromFILETIME(data.ftLastAccessTime);
  } while (win32::FindNextFileAnsi(find, &data));
  DWORD error = GetLastError();
  FindClose(find);
  return error == ERROR_NO_MORE_FILES;
}

bool GetEntry(const std::string& path, DirEntry* entry) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!win32::GetFileAttributesExAnsi(path.c_str(), &data)) return false;
  std::string name = path;
  while (name.size() > 1 && IsDelimiter(name.back())) name.pop_back();
  entry->name = name.substr(FolderPartEnd(name));
  entry->attributes = data.dwFileAttributes;
  entry->size =
      static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  entry->creation = FromFILETIME(data.ftCreationTime);
  entry->last_write = FromFILETIME(data.ftLastWriteTime);
  entry->last_access = FromFILETIME(data.ftLastAccessTime);
  return true;
}

bool CopyFile(const std::string& source, const std::string& target, bool fail_if_exists) {
  // Windows refuses to overwrite a read-only file itself, but not every implementation of
  // its API does (Wine run as root overwrites it), so the rule is kept here.
  DWORD attributes = Attributes(target);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetLastError(fail_if_exists ? ERROR_FILE_EXISTS : ERROR_FILE_READ_ONLY);
    return false;
  }
  if (fail_if_exists && attributes != INVALID_FILE_ATTRIBUTES) {
    SetLastError(ERROR_FILE_EXISTS);
    return false;
  }
  // The copy is made beside the target and moved over it once complete, with the source's
  // time and attributes: the target's name never holds a partial copy, and a link there
  // is replaced, not written through.
  const std::string full = FullPathName(target);
  const std::string folder = full.substr(0, FolderPartEnd(full));
  std::string temporary;
  bool copied = false;
  for (int attempt = 0; attempt < 1000 && !copied; ++attempt) {
    temporary = win32::TemporaryName(folder);
    copied = win32::CopyFileAnsi(source.c_str(), temporary.c_str(), TRUE) != 0;
    const DWORD error = GetLastError();
    if (!copied && error != ERROR_FILE_EXISTS) {
      // A copy that failed part way (a full disk) may leave what it wrote.
      win32::SetFileAttributesAnsi(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
      win32::DeleteFileAnsi(temporary.c_str());
      SetLastError(error);
      return false;
    }
  }
  if (!copied) return false;
  const DWORD flags = fail_if_exists ? 0 : MOVEFILE_REPLACE_EXISTING;
  if (win32::MoveFileExAnsi(temporary.c_str(), full.c_str(), flags)) return true;
  const DWORD error = GetLastError();
  // The copy took the source's attributes; a read-only one must be cleared to go.
  win32::SetFileAttributesAnsi(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
  win32::DeleteFileAnsi(temporary.c_str());
  SetLastError(error);
  return false;
}

bool DeleteFile(const std::string& path) { return win32::DeleteFileAnsi(path.c_str()) != 0; }

bool RemoveDirectory(const std::string& path) {
  return win32::RemoveDirectoryAnsi(path.c_str()) != 0;
}

bool CreateDirectory(const std::string& path) {
  return win32::CreateDirectoryAnsi(path.c_str()) != 0;
}

bool SetLastWriteTime(const std::string& path, FileTime time) {
  // Backup semantics lets the handle be opened on a folder as well.
  win32::ScopedHandle file(win32::CreateFileAnsi(
      path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.valid()) return false;
  FILETIME ft = ToFILETIME(time);
  return SetFileTime(file.get(), nullptr, nullptr, &ft) != 0;
}

FileTime UtcToLocalFileTime(FileTime utc) {
  FILETIME in = ToFILETIME(utc);
  FILETIME out;
  if (!FileTimeToLocalFileTime(&in, &out)) return utc;
  return FromFILETIME(out);
}

FileTime CurrentFileTime() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return FromFILETIME(now);
}

}  // namespace platform

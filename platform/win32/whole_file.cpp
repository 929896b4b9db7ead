// Reading a whole file, and replacing one so that its name never holds a partial text
// (by new contents, or by another file renamed over it).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/temporary_name.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// Largest single ReadFile/WriteFile request; the APIs count in 32 bits.
constexpr DWORD kChunk = 1u << 24;

bool WriteAll(HANDLE file, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    DWORD part = static_cast<DWORD>(std::min<size_t>(contents.size() - done, kChunk));
    DWORD written = 0;
    if (!WriteFile(file, contents.data() + done, part, &written, nullptr) || written == 0)
      return false;
    done += written;
  }
  return true;
}

// Temporary files are named ~fsl<process id>_<counter>.tmp, both in hexadecimal, so that a
// later run can tell whether the run that wrote one is still alive.
constexpr int64_t kStaleAge = int64_t{60} * 60 * 10000000;  // an hour in 100 ns steps

// Creates a fresh temporary file in |folder| (which ends with a delimiter or is empty).
HANDLE CreateTemporaryFile(const std::string& folder, std::string* name) {
  static unsigned counter = 0;
  const DWORD pid = GetCurrentProcessId();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    char tail[48];
    wsprintfA(tail, "~fsl%lx_%x.tmp", static_cast<unsigned long>(pid), ++counter);
    *name = folder + tail;
    HANDLE file =
        win32::CreateFileAnsi(name->c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (file != INVALID_HANDLE_VALUE) return file;
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      SetLastError(error);
      return INVALID_HANDLE_VALUE;
    }
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// The old file's access control list on |temporary|, so that the rename below keeps the
// rights a user gave the target. Best effort: a file system without lists has none to keep.
void CopyAccessList(const std::string& target, const std::string& temporary) {
  const std::wstring from = win32::ExtendedLengthPath(target.c_str());
  DWORD size = 0;
  GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  if (size == 0) return;
  std::vector<uint64_t> descriptor(size / sizeof(uint64_t) + 1);  // aligned for its fields
  if (!GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
    return;
  SetFileSecurityW(win32::ExtendedLengthPath(temporary.c_str()).c_str(), DACL_SECURITY_INFORMATION,
                   descriptor.data());
}

// Gives |target| the bytes of the flushed file |temporary| in one rename, so that the
// target's name always holds the old file or the new one. (ReplaceFile would keep the old
// file's attributes, but may move the old file away before the new one takes its name, as
// Wine's does: a reader then finds nothing, and a kill leaves nothing.) An existing file's
// |attributes| and access list are put on the temporary file before the rename; the
// archive bit marks the change as on any write.
bool PutInPlace(const std::string& temporary, const std::string& target, DWORD attributes) {
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    CopyAccessList(target, temporary);
    constexpr DWORD kSettable = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;
    if ((attributes & kSettable) != 0)
      win32::SetFileAttributesAnsi(temporary.c_str(),
                                   (attributes & kSettable) | FILE_ATTRIBUTE_ARCHIVE);
  }
  return win32::MoveFileExAnsi(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string* contents, std::string* error) {
  contents->clear();
  win32::ScopedHandle file(win32::CreateFileAnsi(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                                 FILE_FLAG_SEQUENTIAL_SCAN));
  if (!file.valid()) {
    *error = win32::SystemErrorText(GetLastError());
    return false;
  }
  LARGE_INTEGER size;
  if (GetFileSizeEx(file.get(), &size)) contents->reserve(static_cast<size_t>(size.QuadPart));
  // Read to the end rather than to the size seen above: the file may change meanwhile.
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
      *error = win32::SystemErrorText(GetLastError());
      contents->clear();
      return false;
    }
    if (read == 0) break;
    contents->append(buffer, read);
  }
  return true;
}

bool ReplaceFileContents(const std::string& path, const std::string& contents, std::string* error) {
  DWORD attributes = win32::GetFileAttributesAnsi(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES && !win32::IsNotFound(GetLastError())) {
    // The file may be there, read-only: the replace would skip that test.
    *error = win32::FileErrorText(path, GetLastError());
    return false;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    *error = win32::FileErrorText(path, ERROR_FILE_READ_ONLY);
    return false;
  }
  // The temporary file lies beside the target so that the rename stays on one volume.
  std::string full = FullPathName(path);
  std::string folder = full.substr(0, full.find_last_of("\\/") + 1);
  std::string temporary;
  win32::ScopedHandle file(CreateTemporaryFile(folder, &temporary));
  if (!file.valid()) {
    *error = win32::FileErrorText(path, GetLastError());
    return false;
  }
  bool ok = WriteAll(file.get(), contents) && FlushFileBuffers(file.get());
  DWORD failure = ok ? 0 : GetLastError();
  if (!file.Close() && ok) {
    ok = false;
    failure = GetLastError();
  }
  const bool replaces_a_file =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  if (ok && !PutInPlace(temporary, full, replaces_a_file ? attributes : INVALID_FILE_ATTRIBUTES)) {
    ok = false;
    failure = GetLastError();
  }
  if (!ok) {
    win32::DeleteFileAnsi(temporary.c_str());
    *error = win32::FileErrorText(path, failure);
  }
  return ok;
}

bool RenameFileReplacing(const std::string& from, const std::string& to, std::string* error) {
  const DWORD attributes = win32::GetFileAttributesAnsi(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    *error = win32::FileErrorText(to, ERROR_FILE_READ_ONLY);
    return false;
  }
  if (!win32::MoveFileExAnsi(from.c_str(), to.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    *error = win32::FileErrorText(to, GetLastError());
    return false;
  }
  return true;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
  const std::string full = FullPathName(path);
  const std::string folder = full.substr(0, full.find_last_of("\\/") + 1);
  WIN32_FIND_DATAA found;
  HANDLE search = win32::FindFirstFileAnsi((folder + "~fsl*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;  // a clean-up only: the save itself is done
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  do {
    DWORD writer;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !win32::TemporaryFileWriter(found.cFileName, &writer) || writer == GetCurrentProcessId())
      continue;
    const bool old =
        win32::FromFILETIME(now) - win32::FromFILETIME(found.ftLastWriteTime) > kStaleAge;
    if (old || win32::ProcessIsGone(writer))
      win32::DeleteFileAnsi((folder + found.cFileName).c_str());
  } while (win32::FindNextFileAnsi(search, &found));
  FindClose(search);
}

}  // namespace platform

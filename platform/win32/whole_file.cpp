// Reading a whole file, and replacing one so that its name never holds a partial text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/file_system.h"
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

// The writer's process id in a temporary file's name; false for any other name.
bool TemporaryFileWriter(const std::string& name, DWORD* pid) {
  if (name.size() < 10 || name.compare(0, 4, "~fsl") != 0 ||
      name.compare(name.size() - 4, 4, ".tmp") != 0)
    return false;
  const std::string middle = name.substr(4, name.size() - 8);
  const size_t split = middle.find('_');
  if (split == 0 || split == std::string::npos || split > 8 || split + 1 == middle.size() ||
      middle.find_first_not_of("0123456789abcdef_") != std::string::npos ||
      middle.find('_', split + 1) != std::string::npos)
    return false;
  *pid = static_cast<DWORD>(std::stoul(middle.substr(0, split), nullptr, 16));
  return true;
}

bool ProcessIsGone(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
  CloseHandle(process);
  return ended;
}

// Creates a fresh temporary file in |folder| (which ends with a delimiter or is empty).
HANDLE CreateTemporaryFile(const std::string& folder, std::string* name) {
  static unsigned counter = 0;
  const DWORD pid = GetCurrentProcessId();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    char tail[48];
    wsprintfA(tail, "~fsl%lx_%x.tmp", static_cast<unsigned long>(pid), ++counter);
    *name = folder + tail;
    HANDLE file = CreateFileA(name->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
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

}  // namespace

bool ReadWholeFile(const std::string& path, std::string* contents, std::string* error) {
  contents->clear();
  win32::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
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
  DWORD attributes = GetFileAttributesA(path.c_str());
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
  if (ok && !MoveFileExA(temporary.c_str(), full.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    failure = GetLastError();
  }
  if (!ok) {
    DeleteFileA(temporary.c_str());
    *error = win32::FileErrorText(path, failure);
  }
  return ok;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
  const std::string full = FullPathName(path);
  const std::string folder = full.substr(0, full.find_last_of("\\/") + 1);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "~fsl*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;  // a clean-up only: the save itself is done
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  do {
    DWORD writer;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !TemporaryFileWriter(found.cFileName, &writer) || writer == GetCurrentProcessId())
      continue;
    const bool old =
        win32::FromFILETIME(now) - win32::FromFILETIME(found.ftLastWriteTime) > kStaleAge;
    if (old || ProcessIsGone(writer)) DeleteFileA((folder + found.cFileName).c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

}  // namespace platform

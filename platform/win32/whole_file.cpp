// Reading a whole file, and replacing one so that its name never holds a partial text.
#include <algorithm>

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

}  // namespace platform

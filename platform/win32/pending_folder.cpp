// New folders filled under a temporary name and published whole.
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/pending_folder.h"
#include "platform/win32/temporary_name.h"
#include "platform/windows_path.h"

namespace platform::win32 {

Win32PendingFolder::~Win32PendingFolder() {
  if (top_ && !published_) RemoveTree(ExcludeTrailing(path_));
}

std::unique_ptr<PendingFolder> Win32PendingFolder::CreateFolder(const std::string& name) {
  const std::string path = path_ + name;
  if (!CreateDirectoryAnsi(path.c_str())) {
    // One this run made already, in any case, is filled further.
    const DWORD attributes = GetFileAttributesAnsi(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
      return nullptr;
  }
  return std::make_unique<Win32PendingFolder>(path + "\\", std::string(), false);
}

bool Win32PendingFolder::Publish() {
  if (!top_ || published_) return true;
  const std::string from = ExcludeTrailing(path_);
  // Without MOVEFILE_REPLACE_EXISTING a name taken meanwhile makes the move fail.
  if (!MoveFileExAnsi(from.c_str(), final_.c_str(), 0)) return false;
  const DWORD attributes = GetFileAttributesAnsi(final_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES)
    SetFileAttributesAnsi(final_.c_str(), attributes & ~FILE_ATTRIBUTE_HIDDEN);
  published_ = true;
  return true;
}

bool Win32PendingFolder::CopyIn(const std::string& source, const std::string& name,
                                bool fail_if_exists) {
  const std::string target = path_ + name;
  if (CopyFileAnsi(source.c_str(), target.c_str(), TRUE)) return true;
  const DWORD error = GetLastError();
  if (error != ERROR_FILE_EXISTS) return Failed(target, error);
  if (fail_if_exists) return false;
  // A name copied here before under another case; never over a read-only copy.
  const DWORD attributes = GetFileAttributesAnsi(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetLastError(ERROR_FILE_READ_ONLY);
    return false;
  }
  return CopyFileAnsi(source.c_str(), target.c_str(), FALSE) != 0 || Failed(target, GetLastError());
}

bool Win32PendingFolder::Failed(const std::string& target, DWORD error) {
  // A copy that failed part way (a full disk) may leave what it wrote; no name in this
  // folder may hold a short file, even before it is published.
  SetFileAttributesAnsi(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileAnsi(target.c_str());
  SetLastError(error);
  return false;
}

std::string Win32PendingFolder::ExcludeTrailing(const std::string& path) {
  return path.substr(0, path.size() - 1);
}

}  // namespace platform::win32

namespace platform {

std::unique_ptr<PendingFolder> CreatePendingFolder(const std::string& path) {
  std::string full = FullPathName(path);
  while (!full.empty() && windows_path::IsDelimiter(full.back())) full.pop_back();
  const size_t slash = full.find_last_of("\\/");
  if (slash == std::string::npos || slash + 1 == full.size()) return nullptr;
  if (win32::GetFileAttributesAnsi(full.c_str()) != INVALID_FILE_ATTRIBUTES) return nullptr;
  const std::string parent = full.substr(0, slash + 1);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string temporary = win32::TemporaryName(parent);
    if (win32::CreateDirectoryAnsi(temporary.c_str())) {
      // Hidden, so that no walk takes it for a scenery folder.
      win32::SetFileAttributesAnsi(temporary.c_str(), FILE_ATTRIBUTE_HIDDEN);
      return std::make_unique<win32::Win32PendingFolder>(temporary + "\\", full, true);
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return nullptr;
  }
  return nullptr;
}

}  // namespace platform

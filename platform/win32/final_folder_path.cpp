// The final path of a folder: links and junctions resolved, names spelled as stored.
#include <string>

#include "platform/file_system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/windows_api.h"

namespace platform {

bool FinalFolderPath(const std::string& path, std::string* final_path) {
  // Backup semantics opens a folder; no access right is needed to ask for its name.
  win32::ScopedHandle folder(
      win32::CreateFileAnsi(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  if (!folder.valid()) return false;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(folder.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    return false;
  std::string name(MAX_PATH, '\0');
  DWORD length = GetFinalPathNameByHandleA(folder.get(), name.data(),
                                           static_cast<DWORD>(name.size()), VOLUME_NAME_DOS);
  if (length >= name.size()) {
    name.resize(length + 1);
    length = GetFinalPathNameByHandleA(folder.get(), name.data(), static_cast<DWORD>(name.size()),
                                       VOLUME_NAME_DOS);
  }
  if (length == 0 || length >= name.size()) return false;
  name.resize(length);
  // "\\?\C:\x" and "\\?\UNC\server\share" are the long forms of "C:\x" and "\\server\share".
  if (name.rfind("\\\\?\\UNC\\", 0) == 0) {
    name = "\\\\" + name.substr(8);
  } else if (name.rfind("\\\\?\\", 0) == 0) {
    name = name.substr(4);
  }
  if (name.size() > 3 && name.back() == '\\') name.pop_back();
  *final_path = std::move(name);
  return true;
}

}  // namespace platform

// Open folders, by path: Windows itself keeps a walk out of reparse points, which are never
// opened as folders here.
#include <algorithm>

#include "platform/file_system.h"
#include "platform/win32/long_path.h"
#include "platform/win32/pending_folder.h"
#include "platform/win32/temporary_name.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

bool IsPlainFolder(const std::string& path) {
  const DWORD attributes = win32::GetFileAttributesAnsi(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

class Win32Folder final : public Folder {
 public:
  explicit Win32Folder(std::string path) : path_(std::move(path)) {}

  bool List(const std::string& mask, std::vector<DirEntry>* entries) override {
    if (!FindFiles(path_ + mask, entries)) return false;
    // "?" is never part of a file name: it stands for a character the code page lacks,
    // and such a name would stand for several. Wine gives control characters for some of
    // them, which no Windows name holds either.
    std::erase_if(*entries, [](const DirEntry& e) {
      return std::any_of(e.name.begin(), e.name.end(),
                         [](char c) { return c == '?' || static_cast<unsigned char>(c) < 0x20; });
    });
    return true;
  }

  bool CopyFile(const DirEntry& entry, const std::string& target, bool fail_if_exists) override {
    return platform::CopyFile(path_ + entry.name, target, fail_if_exists);
  }

  bool CopyFileInto(const DirEntry& entry, PendingFolder* target, bool fail_if_exists) override {
    return static_cast<win32::Win32PendingFolder*>(target)->CopyIn(path_ + entry.name, entry.name,
                                                                   fail_if_exists);
  }

  bool RemoveStaleTemporary(const DirEntry& entry) override {
    DWORD writer;
    const bool stale = win32::TemporaryFileWriter(entry.name, &writer)
                           ? writer != GetCurrentProcessId() && win32::ProcessIsGone(writer)
                           : IsAbandonedTemporary(entry, CurrentFileTime());
    return stale && win32::RemoveTree(path_ + entry.name);
  }

  bool DeleteFile(const DirEntry& entry) override {
    if ((entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
        (entry.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
      // Kept here, as for copies: Wine run as root would delete a read-only file.
      SetLastError((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? ERROR_ACCESS_DENIED
                                                                      : ERROR_FILE_READ_ONLY);
      return false;
    }
    return win32::DeleteFileAnsi((path_ + entry.name).c_str()) != 0;
  }

  size_t DeleteFiles(const std::vector<DirEntry>& entries,
                     std::vector<std::pair<size_t, std::string>>* failed) override {
    size_t deleted = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (DeleteFile(entries[i])) {
        ++deleted;
      } else {
        failed->emplace_back(i, LastFileErrorText());
      }
    }
    return deleted;
  }

  bool RemoveFolder(const std::string& name) override {
    return win32::RemoveDirectoryAnsi((path_ + name).c_str()) != 0;
  }

  std::unique_ptr<Folder> OpenFolder(const std::string& name) override {
    std::string path = path_ + name;
    if (!IsPlainFolder(path)) return nullptr;
    return std::make_unique<Win32Folder>(path + "\\");
  }

 private:
  const std::string path_;  // ends with a delimiter
};

}  // namespace

std::unique_ptr<Folder> OpenFolder(const std::string& path) {
  if (!DirectoryExists(path)) return nullptr;
  std::string folder = path;
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return std::make_unique<Win32Folder>(std::move(folder));
}

}  // namespace platform

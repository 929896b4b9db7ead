// New folders filled under a temporary name and published whole.
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class Win32PendingFolder final : public PendingFolder {
 public:
  // |path| ends with a delimiter; a top folder (|top|) takes the name |final_path| when
  // published.
  Win32PendingFolder(std::string path, std::string final_path, bool top)
      : path_(std::move(path)), final_(std::move(final_path)), top_(top) {}
  ~Win32PendingFolder() override;
  Win32PendingFolder(const Win32PendingFolder&) = delete;
  Win32PendingFolder& operator=(const Win32PendingFolder&) = delete;

  std::unique_ptr<PendingFolder> CreateFolder(const std::string& name) override;
  bool Publish() override;

  // Copies the file |source| in under the name |name|.
  bool CopyIn(const std::string& source, const std::string& name, bool fail_if_exists);

 private:
  static std::string ExcludeTrailing(const std::string& path);
  // Removes what a failed copy left as |target|; false, with |error| as the last error.
  static bool Failed(const std::string& target, DWORD error);

  const std::string path_;
  const std::string final_;
  const bool top_;
  bool published_ = false;
};

}  // namespace platform::win32

// The system registry, read only.
#include "platform/registry.h"

#include <algorithm>
#include <cstring>

#include "platform/file_system.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

class TWin32Registry : public Registry {
 public:
  ~TWin32Registry() override { CloseKey(); }

  void SelectRoot(RegistryRoot root) override {
    CloseKey();
    FRoot = root == RegistryRoot::kCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
  }

  bool OpenKeyReadOnly(const std::string& path) override {
    CloseKey();
    const char* subkey = path.c_str();
    while (*subkey == '\\') ++subkey;
    // The simulators' 32-bit installers write to the 32-bit view; the 64-bit view is the
    // fallback for keys that exist only there.
    LSTATUS status = RegOpenKeyExA(FRoot, subkey, 0, KEY_READ | KEY_WOW64_32KEY, &FKey);
    if (status == ERROR_FILE_NOT_FOUND)
      status = RegOpenKeyExA(FRoot, subkey, 0, KEY_READ | KEY_WOW64_64KEY, &FKey);
    if (status != ERROR_SUCCESS) {
      FKey = nullptr;
      return false;
    }
    return true;
  }

  bool OpenKey64ReadOnly(const std::string& path) override {
    CloseKey();
    const char* subkey = path.c_str();
    while (*subkey == '\\') ++subkey;
    if (RegOpenKeyExA(FRoot, subkey, 0, KEY_READ | KEY_WOW64_64KEY, &FKey) != ERROR_SUCCESS) {
      FKey = nullptr;
      return false;
    }
    return true;
  }

  RegistryRead ReadText(const std::string& name, std::string* value) override {
    value->clear();
    if (FKey == nullptr) return RegistryRead::kMissing;
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExA(FKey, name.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return RegistryRead::kMissing;
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return RegistryRead::kUnreadable;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return RegistryRead::kNotText;
    // The value may grow between the two calls; ask again with the size it reports.
    std::string buffer;
    for (int attempt = 0; attempt < 8; ++attempt) {
      buffer.resize(size + 1);
      size = static_cast<DWORD>(buffer.size());
      status = RegQueryValueExA(FKey, name.c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(buffer.data()), &size);
      if (status != ERROR_MORE_DATA) break;
    }
    if (status == ERROR_FILE_NOT_FOUND) return RegistryRead::kMissing;
    if (status != ERROR_SUCCESS) return RegistryRead::kUnreadable;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return RegistryRead::kNotText;
    // A stored text need not end with a NUL, and may hold one inside; it ends at the first.
    buffer.resize(std::min<size_t>(size, buffer.size()));
    value->assign(buffer.c_str(), strnlen(buffer.c_str(), buffer.size()));
    return RegistryRead::kText;
  }

  bool FolderExists(const std::string& path) override { return DirectoryExists(path); }

 private:
  void CloseKey() {
    if (FKey != nullptr) RegCloseKey(FKey);
    FKey = nullptr;
  }

  HKEY FRoot = HKEY_CURRENT_USER;
  HKEY FKey = nullptr;
};

}  // namespace

// Windows has the one place: the system's.
std::unique_ptr<Registry> OpenRegistry(const RegistryPlace&) {
  return std::make_unique<TWin32Registry>();
}

std::vector<RegistryPlace> AlternativeRegistries() { return {}; }

void BindPathsToPlace(const RegistryPlace&) {}

}  // namespace platform

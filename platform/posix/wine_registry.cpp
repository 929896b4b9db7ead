// The registry of the POSIX build: the text files Wine keeps in the prefix, user.reg for
// HKEY_CURRENT_USER and system.reg for HKEY_LOCAL_MACHINE, read without Wine.
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/error_text.h"
#include "platform/posix/prefix_owner.h"
#include "platform/posix/proton_prefixes.h"
#include "platform/posix/wine_paths.h"
#include "platform/posix/wine_registry_file.h"
#include "platform/posix/wine_registry_text.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace platform {

namespace {

using posix::RegistryFile;

class WineRegistry : public Registry {
 public:
  // |prefix|: the prefix of another place; empty: the one the run is on (read at first use).
  explicit WineRegistry(std::string prefix) : prefix_(std::move(prefix)) {}

  void SelectRoot(RegistryRoot root) override {
    root_ = root;
    file_ = nullptr;
  }

  bool RootUsable(std::string* error) override {
    File(root_);
    *error = errors_[Index(root_)];
    return error->empty();
  }

  bool OpenKeyReadOnly(const std::string& path) override {
    file_ = nullptr;
    const RegistryFile* file = File(root_);
    if (file == nullptr) return false;
    const std::string upper = UpperKeyPath(path);
    // The 32-bit view first, as a 32-bit program on 64-bit Windows sees HKLM\Software.
    static constexpr std::string_view kSoftware = "SOFTWARE\\";
    static constexpr std::string_view kWow = "SOFTWARE\\WOW6432NODE";
    if (root_ == RegistryRoot::kLocalMachine && file->Win64() &&
        upper.compare(0, kSoftware.size(), kSoftware) == 0 && upper.size() > kSoftware.size() &&
        upper.compare(0, kWow.size(), kWow) != 0) {
      const std::string redirected = std::string(kWow) + "\\" + upper.substr(kSoftware.size());
      if (file->FindFirstKey({redirected, upper}, &sections_) < 0) return false;
    } else if (file->FindFirstKey({upper}, &sections_) < 0) {
      return false;
    }
    file_ = file;
    return true;
  }

  // The key as named: in a 64-bit prefix that is the 64-bit view, in a 32-bit one the only.
  bool OpenKey64ReadOnly(const std::string& path) override {
    file_ = nullptr;
    const RegistryFile* file = File(root_);
    if (file == nullptr || file->FindFirstKey({UpperKeyPath(path)}, &sections_) < 0) return false;
    file_ = file;
    return true;
  }

  RegistryRead ReadText(const std::string& name, std::string* value) override {
    if (file_ == nullptr) return RegistryRead::kMissing;
    return file_->ReadText(sections_, name, value);
  }

  bool FolderExists(const std::string& path) override {
    return prefix_.empty() ? DirectoryExists(path) : posix::DirectoryExistsOn(prefix_, path);
  }

 private:
  // Keys are compared in upper case, without the leading and trailing backslashes.
  static std::string UpperKeyPath(const std::string& path) {
    std::string upper = AnsiUpperCase(path);
    posix::TrimBackslashes(&upper);
    return upper;
  }

  static int Index(RegistryRoot root) { return root == RegistryRoot::kCurrentUser ? 0 : 1; }

  // The root's file as it is the first time this object needs it; null when there is none
  // or it cannot be used (errors_ then says why).
  const RegistryFile* File(RegistryRoot root) {
    const int index = Index(root);
    if (!loaded_[index]) {
      loaded_[index] = true;
      const std::string prefix = prefix_.empty() ? posix::WinePrefix() : prefix_;
      if (!posix::PrefixIsOwn(prefix, &errors_[index])) return nullptr;
      const std::string host = prefix + (index == 0 ? "/user.reg" : "/system.reg");
      int error = 0;
      files_[index] = RegistryFile::Open(host, &error);
      if (error != 0) {
        const std::string name = Utf8ToAnsi(host);
        errors_[index] = "Cannot open file \"" + name + "\". " + posix::FileErrorText(name, error);
      }
    }
    return files_[index].get();
  }

  const std::string prefix_;
  RegistryRoot root_ = RegistryRoot::kCurrentUser;
  bool loaded_[2] = {false, false};
  std::shared_ptr<const RegistryFile> files_[2];
  std::string errors_[2];               // why a root's file cannot be used; empty when it can
  const RegistryFile* file_ = nullptr;  // the open key's file, null when none is open
  std::vector<size_t> sections_;        // where the open key's value lines begin
};

}  // namespace

std::unique_ptr<Registry> OpenRegistry(const RegistryPlace& place) {
  return std::make_unique<WineRegistry>(place.location);
}

std::vector<RegistryPlace> AlternativeRegistries() {
  std::vector<RegistryPlace> places;
  const char* prefix = getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') return places;  // the user named the one to use
  // The host path is kept as it is: a host name need not survive the way through the ANSI
  // code page and back.
  for (std::string& host : posix::ProtonPrefixes(posix::HomeFolder()))
    places.push_back({Utf8ToAnsi(host), std::move(host)});
  return places;
}

void BindPathsToPlace(const RegistryPlace& place) {
  if (!place.location.empty()) posix::BindWinePrefix(place.location);
}

}  // namespace platform

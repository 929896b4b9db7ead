// An in-memory registry for unit tests: keys and values per root, key paths and value
// names compared without case; its place's folders are the file system's. Copyable, so that
// a test can hand the same content to every TSimulatorRegistry it makes:
//
//   TFakeRegistry reg;
//   reg.SetText(platform::RegistryRoot::kCurrentUser, "\\Software\\...\\10.0", "AppPath",
//               "C:\\FSX");
//   TSimulatorRegistry registry(std::make_unique<TFakeRegistry>(reg));
//   const TInstalledSimulators installed = registry.Probe();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/registry.h"

class TFakeRegistry : public platform::Registry {
 public:
  // A key that exists; |path| with or without its leading "\".
  TFakeRegistry& AddKey(platform::RegistryRoot root, const std::string& path) {
    keys_[KeyId(root, path)];
    return *this;
  }
  // A text value (its key is created); the stored text may hold NULs.
  TFakeRegistry& SetText(platform::RegistryRoot root, const std::string& path,
                         const std::string& name, const std::string& text) {
    return SetValue(root, path, name, platform::RegistryRead::kText, text);
  }
  // A value that reads as kNotText or kUnreadable.
  TFakeRegistry& SetValue(platform::RegistryRoot root, const std::string& path,
                          const std::string& name, platform::RegistryRead kind,
                          const std::string& text = std::string()) {
    keys_[KeyId(root, path)][AnsiUpperCase(name)] = Value{kind, text};
    return *this;
  }

  // A root whose store cannot be used, for |error|.
  TFakeRegistry& SetUnusable(platform::RegistryRoot root, const std::string& error) {
    unusable_[root] = error;
    return *this;
  }

  void SelectRoot(platform::RegistryRoot root) override {
    root_ = root;
    open_ = nullptr;
  }
  bool RootUsable(std::string* error) override {
    auto it = unusable_.find(root_);
    if (it == unusable_.end()) return true;
    *error = it->second;
    return false;
  }
  // A key that does not open leaves the open key as it was. Below HKLM\Software the 32-bit
  // view (a key written below "Software\Wow6432Node") comes first, as on 64-bit Windows.
  bool OpenKeyReadOnly(const std::string& path) override {
    const KeyIdent id = KeyId(root_, path);
    const std::string software = "SOFTWARE\\";
    if (root_ == platform::RegistryRoot::kLocalMachine &&
        id.second.compare(0, software.size(), software) == 0) {
      auto wow =
          keys_.find({root_, software + "WOW6432NODE\\" + id.second.substr(software.size())});
      if (wow != keys_.end()) {
        open_ = &wow->second;
        return true;
      }
    }
    return OpenKey64ReadOnly(path);
  }
  bool OpenKey64ReadOnly(const std::string& path) override {
    auto it = keys_.find(KeyId(root_, path));
    if (it == keys_.end()) return false;
    open_ = &it->second;
    return true;
  }
  platform::RegistryRead ReadText(const std::string& name, std::string* value) override {
    value->clear();
    if (open_ == nullptr) return platform::RegistryRead::kMissing;
    auto it = open_->find(AnsiUpperCase(name));
    if (it == open_->end()) return platform::RegistryRead::kMissing;
    if (it->second.kind == platform::RegistryRead::kText)
      *value = it->second.text.substr(0, it->second.text.find('\0'));
    return it->second.kind;
  }

  // The folders of this registry's place are those of the file system.
  bool FolderExists(const std::string& path) override { return platform::DirectoryExists(path); }

  TFakeRegistry() = default;
  TFakeRegistry(const TFakeRegistry& other)
      : keys_(other.keys_), unusable_(other.unusable_), root_(other.root_) {}
  TFakeRegistry& operator=(const TFakeRegistry&) = delete;

 private:
  struct Value {
    platform::RegistryRead kind;
    std::string text;
  };
  using Key = std::map<std::string, Value>;
  using KeyIdent = std::pair<platform::RegistryRoot, std::string>;

  static KeyIdent KeyId(platform::RegistryRoot root, const std::string& path) {
    std::string p = AnsiUpperCase(path);
    if (!p.empty() && p.front() == '\\') p.erase(0, 1);
    return {root, p};
  }

  std::map<KeyIdent, Key> keys_;
  std::map<platform::RegistryRoot, std::string> unusable_;
  platform::RegistryRoot root_ = platform::RegistryRoot::kCurrentUser;
  Key* open_ = nullptr;  // points into keys_; never copied
};

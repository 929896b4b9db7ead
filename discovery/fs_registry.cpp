#include "discovery/fs_registry.h"

#include <utility>

#include "frame/exceptions.h"

namespace {

const char kFS9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFSXKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

TFSRegistry::RegistryFactory& TestFactory() {
  static TFSRegistry::RegistryFactory factory;
  return factory;
}

std::unique_ptr<platform::Registry> OpenRegistry() {
  if (TestFactory()) return TestFactory()();
  return platform::OpenSystemRegistry();
}

// A found folder always ends with a backslash, so that file names can be appended.
void CompleteFolder(std::string& folder) {
  if (folder.back() != '\\') folder += '\\';
}

}  // namespace

TRegistry::TRegistry(std::unique_ptr<platform::Registry> registry)
    : registry_(std::move(registry)) {}

void TRegistry::SelectRoot(platform::RegistryRoot root) { registry_->SelectRoot(root); }

bool TRegistry::OpenKeyReadOnly(const std::string& path) {
  return registry_->OpenKeyReadOnly(path);
}

std::string TRegistry::ReadString(const std::string& name) {
  std::string value;
  switch (registry_->ReadText(name, &value)) {
    case platform::RegistryRead::kText:
      return value;
    case platform::RegistryRead::kMissing:
      return std::string();
    case platform::RegistryRead::kNotText:
      throw ERegistryException("Invalid data type for '" + name + "'");
    case platform::RegistryRead::kUnreadable:
      break;
  }
  throw ERegistryException("Failed to get data for '" + name + "'");
}

TFSRegistry::TFSRegistry() : TRegistry(OpenRegistry()) { Probe(); }

TFSRegistry::TFSRegistry(std::unique_ptr<platform::Registry> registry)
    : TRegistry(std::move(registry)) {
  Probe();
}

void TFSRegistry::UseRegistryForTesting(RegistryFactory factory) {
  TestFactory() = std::move(factory);
}

void TFSRegistry::Probe() {
  SelectRoot(platform::RegistryRoot::kCurrentUser);
  FFS9Path = OpenKeyReadOnly(kFS9Key) ? ReadString("AppPath") : std::string();
  FFSXPath = OpenKeyReadOnly(kFSXKey) ? ReadString("AppPath") : std::string();
  // FS9 installations that never ran under this user are registered machine-wide only.
  if (FFS9Path.empty()) {
    SelectRoot(platform::RegistryRoot::kLocalMachine);
    if (OpenKeyReadOnly(kFS9Key)) FFS9Path = ReadString("EXE Path");
  }
  FVersions.reset();
  if (!FFS9Path.empty()) {
    CompleteFolder(FFS9Path);
    FVersions.set(9);
  }
  if (!FFSXPath.empty()) {
    CompleteFolder(FFSXPath);
    FVersions.set(10);
  }
}

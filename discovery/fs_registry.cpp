#include "discovery/fs_registry.h"

#include <utility>

#include "discovery/simulators.h"
#include "frame/exceptions.h"
#include "platform/file_system.h"

namespace {

const char kFS9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFSXKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

// A found folder always ends with a backslash, so that file names can be appended.
void CompleteFolder(std::string& folder) {
  if (folder.back() != '\\') folder += '\\';
}

}  // namespace

TRegistry::TRegistry(std::unique_ptr<platform::Registry> registry)
    : registry_(std::move(registry)) {}

void TRegistry::SelectRoot(platform::RegistryRoot root) {
  registry_->SelectRoot(root);
  // A registry that cannot be read is no registry without simulators.
  std::string error;
  if (!registry_->RootUsable(&error)) throw ERegistryException(error);
}

bool TRegistry::OpenKeyReadOnly(const std::string& path) {
  return registry_->OpenKeyReadOnly(path);
}

bool TRegistry::OpenKey64ReadOnly(const std::string& path) {
  return registry_->OpenKey64ReadOnly(path);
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

TFSRegistry::TFSRegistry() : TRegistry(platform::OpenSystemRegistry()) { Probe(); }

TFSRegistry::TFSRegistry(std::unique_ptr<platform::Registry> registry)
    : TRegistry(std::move(registry)) {
  Probe();
}

std::unique_ptr<TFSRegistry> TFSRegistry::ProbeAnyRegistry(
    std::string* place,
    const std::function<void(const std::string& other, const std::string& error)>& passed_over) {
  place->clear();
  auto registry = std::make_unique<TFSRegistry>();
  if (registry->FVersions.any()) return registry;
  std::string first_error;
  for (const std::string& other : platform::AlternativeRegistries()) {
    platform::UseAlternativeRegistry(other);
    // A damaged place found by the search is not the user's choice: a later one may serve.
    std::unique_ptr<TFSRegistry> found;
    try {
      found = std::make_unique<TFSRegistry>();
    } catch (const ERegistryException& e) {
      if (passed_over) passed_over(other, e.Message());
      if (first_error.empty()) first_error = e.Message();
      continue;
    }
    if (found->FVersions.any()) {
      *place = other;
      return found;
    }
  }
  platform::UseAlternativeRegistry(std::string());
  // A place that could not be read is no place without a simulator.
  if (!first_error.empty()) throw ERegistryException(first_error);
  return registry;
}

void TFSRegistry::Probe() {
  SelectRoot(platform::RegistryRoot::kCurrentUser);
  FFS9Path = OpenKeyReadOnly(kFS9Key) ? ReadString("AppPath") : std::string();
  FFSXPath = OpenKeyReadOnly(kFSXKey) ? ReadString("AppPath") : std::string();
  if (FFSXPath.empty()) FFSXPath = ReadSetupPath(*FindSimulator(kVersionFSX));
  // FS9 installations that never ran under this user are registered machine-wide only.
  if (FFS9Path.empty()) {
    SelectRoot(platform::RegistryRoot::kLocalMachine);
    if (OpenKeyReadOnly(kFS9Key)) FFS9Path = ReadString("EXE Path");
  }
  FVersions.reset();
  if (!FFS9Path.empty()) {
    CompleteFolder(FFS9Path);
    FVersions.set(kVersionFS9);
  }
  if (!FFSXPath.empty()) {
    CompleteFolder(FFSXPath);
    FVersions.set(kVersionFSX);
  }
  // The others have one key and one value each, read by the same rules.
  FOtherPaths.assign(static_cast<size_t>(kSimulatorCount), std::string());
  for (int i = 0; i < kSimulatorCount; ++i) {
    const TSimulator& sim = kSimulators[i];
    if (sim.key == nullptr) continue;
    SelectRoot(sim.root);
    std::string& path = FOtherPaths[static_cast<size_t>(i)];
    if (OpenKeyReadOnly(sim.key)) path = ReadString("AppPath");
    if (path.empty()) path = ReadSetupPath(sim);
    if (path.empty()) continue;
    CompleteFolder(path);
    FVersions.set(static_cast<size_t>(sim.version));
  }
  FFolderMissing.reset();
  for (int i = 0; i < kSimulatorCount; ++i) {
    const int32_t version = kSimulators[i].version;
    const auto bit = static_cast<size_t>(version);
    if (FVersions.test(bit) && !platform::DirectoryExists(SimPath(version)))
      FFolderMissing.set(bit);
  }
}

// The simulator writes its per-user value at its first start; until then only its
// installer's machine-wide one tells the folder.
std::string TFSRegistry::ReadSetupPath(const TSimulator& sim) {
  if (sim.setup_key == nullptr) return std::string();
  SelectRoot(platform::RegistryRoot::kLocalMachine);
  const bool opened =
      sim.setup_key_64 ? OpenKey64ReadOnly(sim.setup_key) : OpenKeyReadOnly(sim.setup_key);
  return opened ? ReadString("SetupPath") : std::string();
}

const std::string& TFSRegistry::SimPath(int32_t version) const {
  static const std::string kNone;
  if (version == kVersionFS9) return FFS9Path;
  if (version == kVersionFSX) return FFSXPath;
  for (int i = 0; i < kSimulatorCount; ++i)
    if (kSimulators[i].version == version && kSimulators[i].key != nullptr)
      return FOtherPaths[static_cast<size_t>(i)];
  return kNone;
}

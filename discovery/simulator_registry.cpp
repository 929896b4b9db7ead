#include "discovery/simulator_registry.h"

#include <utility>

#include "discovery/simulators.h"
#include "frame/exceptions.h"

namespace {

const char kFS9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFSXKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

// A found folder, which always ends with a backslash so that file names can be appended;
// nothing for an empty one.
void AddFolder(int32_t version, std::string folder, TInstalledSimulators* found) {
  if (folder.empty()) return;
  if (folder.back() != '\\') folder += '\\';
  found->FVersions.set(static_cast<size_t>(version));
  found->FFolders[version] = std::move(folder);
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

bool TRegistry::FolderExists(const std::string& path) { return registry_->FolderExists(path); }

const std::string& TInstalledSimulators::SimPath(int32_t version) const {
  static const std::string kNone;
  const auto it = FFolders.find(version);
  return it == FFolders.end() ? kNone : it->second;
}

TSimulatorRegistry::TSimulatorRegistry(std::unique_ptr<platform::Registry> registry)
    : TRegistry(std::move(registry)) {}

TSimulatorRegistry::TProbedPlace TSimulatorRegistry::ProbePlace(
    const platform::RegistryPlace& place) {
  TProbedPlace probed{
      place, std::make_unique<TSimulatorRegistry>(platform::OpenRegistry(place)), {}};
  probed.FInstalled = probed.FRegistry->Probe();
  return probed;
}

TSimulatorRegistry::TProbedPlace TSimulatorRegistry::ProbeAnyRegistry(
    const std::function<void(const std::string& other, const std::string& error)>& passed_over) {
  TProbedPlace own = ProbePlace(platform::RegistryPlace());
  if (own.FInstalled.FVersions.any()) return own;
  std::string first_error;
  for (const platform::RegistryPlace& other : platform::AlternativeRegistries()) {
    // A damaged place found by the search is not the user's choice: a later one may serve.
    TProbedPlace found;
    try {
      found = ProbePlace(other);
    } catch (const ERegistryException& e) {
      if (passed_over) passed_over(other.name, e.Message());
      if (first_error.empty()) first_error = e.Message();
      continue;
    }
    if (found.FInstalled.FVersions.any()) return found;
  }
  // A place that could not be read is no place without a simulator.
  if (!first_error.empty()) throw ERegistryException(first_error);
  return own;
}

TInstalledSimulators TSimulatorRegistry::Probe() {
  TInstalledSimulators found;
  SelectRoot(platform::RegistryRoot::kCurrentUser);
  std::string fs9 = OpenKeyReadOnly(kFS9Key) ? ReadString("AppPath") : std::string();
  std::string fsx = OpenKeyReadOnly(kFSXKey) ? ReadString("AppPath") : std::string();
  if (fsx.empty()) fsx = ReadSetupPath(*FindSimulator(kVersionFSX));
  if (fs9.empty()) fs9 = ReadFS9MachinePath();
  AddFolder(kVersionFS9, fs9, &found);
  AddFolder(kVersionFSX, fsx, &found);
  ProbeOtherSimulators(&found);
  NoteMissingFolders(&found);
  return found;
}

// FS9 installations that never ran under this user are registered machine-wide only.
std::string TSimulatorRegistry::ReadFS9MachinePath() {
  SelectRoot(platform::RegistryRoot::kLocalMachine);
  return OpenKeyReadOnly(kFS9Key) ? ReadString("EXE Path") : std::string();
}

void TSimulatorRegistry::ProbeOtherSimulators(TInstalledSimulators* found) {
  // The others have one key and one value each, read by the same rules.
  for (int i = 0; i < kSimulatorCount; ++i) {
    const TSimulator& sim = kSimulators[i];
    if (sim.key == nullptr) continue;
    SelectRoot(sim.root);
    std::string path = OpenKeyReadOnly(sim.key) ? ReadString("AppPath") : std::string();
    if (path.empty()) path = ReadSetupPath(sim);
    AddFolder(sim.version, path, found);
  }
}

void TSimulatorRegistry::NoteMissingFolders(TInstalledSimulators* found) {
  for (const auto& [version, folder] : found->FFolders)
    if (!FolderExists(folder)) found->FFolderMissing.set(static_cast<size_t>(version));
}

// The simulator writes its per-user value at its first start; until then only its
// installer's machine-wide one tells the folder.
std::string TSimulatorRegistry::ReadSetupPath(const TSimulator& sim) {
  if (sim.setup_key == nullptr) return std::string();
  SelectRoot(platform::RegistryRoot::kLocalMachine);
  const bool opened =
      sim.setup_key_64 ? OpenKey64ReadOnly(sim.setup_key) : OpenKeyReadOnly(sim.setup_key);
  return opened ? ReadString("SetupPath") : std::string();
}

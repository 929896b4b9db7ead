// Finding scenery.cfg through the registry. Kept apart from loading and saving so that
// those link without the registry.
#include "discovery/simulator_registry.h"
#include "discovery/simulators.h"
#include "library/library_location.h"
#include "library/scenery_library.h"
#include "platform/file_system.h"

namespace {

// A folder of "Shell Folders" under |root|; empty when the key or the value is missing.
std::string ShellFolder(TRegistry& registry, platform::RegistryRoot root, const std::string& name) {
  registry.SelectRoot(root);
  if (!registry.OpenKeyReadOnly(
          "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders")) {
    return std::string();
  }
  return registry.ReadString(name);
}

// The library of |sim| installed in |sim_folder|.
std::string LibraryFile(TRegistry& registry, const TSimulator& sim, const std::string& sim_folder) {
  if (sim.place == nullptr) return sim_folder + "scenery.cfg";
  std::string common =
      ShellFolder(registry, platform::RegistryRoot::kLocalMachine, "Common AppData") + sim.place +
      "scenery.cfg";
  if (sim.roaming_too && !platform::FileExists(common)) {
    const std::string roaming =
        ShellFolder(registry, platform::RegistryRoot::kCurrentUser, "AppData");
    if (!roaming.empty() && platform::FileExists(roaming + sim.place + "scenery.cfg"))
      return roaming + sim.place + "scenery.cfg";
  }
  return common;
}

}  // namespace

TLibraryLocation LocateLibrary(TRegistry& registry, const TInstalledSimulators& installed,
                               int32_t sim_choice) {
  TLibraryLocation location;
  const int32_t version = ChooseSimulator(installed.FVersions, sim_choice, installed.FFolderMissing,
                                          &location.FPassedOver);
  if (version == 0) return location;
  location.FSimVersion = version;
  location.FSimFolder = installed.SimPath(version);
  location.FFile = LibraryFile(registry, *FindSimulator(version), location.FSimFolder);
  return location;
}

void TSceneryLibrary::Load(const TLibraryLocation& location) {
  FCfgFileName = location.FFile;
  FSimFolder = location.FSimFolder;
  FSimVersion = location.FSimVersion;
  LoadFromFile(FCfgFileName);
}

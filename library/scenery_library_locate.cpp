// Finding scenery.cfg through the registry. Kept apart from loading and saving so that
// those link without the registry.
#include "discovery/fs_registry.h"
#include "discovery/simulators.h"
#include "library/pending_library.h"
#include "library/scenery_library.h"
#include "platform/file_system.h"

namespace {

// A folder of "Shell Folders" under |root|; empty when the key or the value is missing.
std::string ShellFolder(TFSRegistry& registry, platform::RegistryRoot root,
                        const std::string& name) {
  registry.SelectRoot(root);
  if (!registry.OpenKeyReadOnly(
          "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders")) {
    return std::string();
  }
  return registry.ReadString(name);
}

}  // namespace

TFSLumara::TFSLumara(TFSRegistry& registry, int32_t sim_choice,
                     const std::function<void(const std::string&)>& before_load) {
  FCfgFileName = LocateSceneryCfg(registry, sim_choice);
  // The hold comes before any look at the files: another run's save may be replacing the
  // library at this moment, and where the system's replace is not one step (Wine's), the
  // name can be missing for an instant.
  if (!FCfgFileName.empty() && before_load &&
      platform::DirectoryExists(FCfgFileName.substr(0, FCfgFileName.find_last_of("\\/:") + 1)))
    before_load(FCfgFileName);
  // FS9 swaps in the library its dialog left pending at its next start, which would undo
  // this run's change: the swap is made now, and the run works on its result.
  if (FSimVersion == kVersionFS9 && !FCfgFileName.empty())
    FPendingApplied = ApplyPendingLibrary(FCfgFileName);
  if (!FCfgFileName.empty() && platform::FileExists(FCfgFileName)) {
    LoadFromFile(FCfgFileName);
  } else {
    FCfgFileName.clear();
  }
}

std::string TFSLumara::LocateSceneryCfg(TFSRegistry& registry, int32_t sim_choice) {
  FPassedOver.clear();
  const int32_t version =
      ChooseSimulator(registry.FVersions, sim_choice, registry.FFolderMissing, &FPassedOver);
  if (version == 0) return std::string();
  FSimVersion = version;
  FSimFolder = registry.SimPath(version);
  const TSimulator& sim = *FindSimulator(version);
  if (sim.place == nullptr) return FSimFolder + "scenery.cfg";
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

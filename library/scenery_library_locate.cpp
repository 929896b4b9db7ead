// Finding scenery.cfg through the registry. Kept apart from loading and saving so that
// those link without the registry.
#include "discovery/fs_registry.h"
#include "library/scenery_library.h"
#include "platform/file_system.h"

TFSLumara::TFSLumara(int32_t sim_choice,
                     const std::function<void(const std::string&)>& before_load) {
  FCfgFileName = LocateSceneryCfg(sim_choice);
  if (!FCfgFileName.empty() && platform::FileExists(FCfgFileName)) {
    if (before_load) before_load(FCfgFileName);
    LoadFromFile(FCfgFileName);
  } else {
    FCfgFileName.clear();
  }
}

std::string TFSLumara::LocateSceneryCfg(int32_t sim_choice) {
  TFSRegistry registry;
  const bool fs9 = registry.FVersions.test(9);
  const bool fsx = registry.FVersions.test(10);
  if (registry.FVersions.none() || (sim_choice == 10 && !fsx) || (sim_choice == 9 && !fs9)) {
    return std::string();
  }
  if (sim_choice != 9 && fsx) {
    std::string common_app_data;
    registry.SelectRoot(platform::RegistryRoot::kLocalMachine);
    if (registry.OpenKeyReadOnly(
            "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders")) {
      common_app_data = registry.ReadString("Common AppData");
    }
    FSimFolder = registry.FFSXPath;
    return common_app_data + "\\Microsoft\\FSX\\" + "scenery.cfg";
  }
  FSimFolder = registry.FFS9Path;
  return registry.FFS9Path + "scenery.cfg";
}

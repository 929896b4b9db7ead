#include "discovery/simulators.h"

#include <algorithm>

// Keys and places as public tools that read these simulators' libraries look them up:
// - FSX: Steam Edition: HKCU "Software\Microsoft\Microsoft Games\Flight Simulator - Steam
//   Edition\10.0", "AppPath"; library "<ProgramData>\Microsoft\FSX-SE\scenery.cfg" (the
//   atools FsPaths of a navigation map, and the MakeRwys scenery.cfg path table).
// - Prepar3D v2 to v6: HKCU "Software\Lockheed Martin\Prepar3D vN", "AppPath" (atools
//   FsPaths for v2 to v5, the swift simulator plugin for v2 to v6); libraries
//   "<ProgramData>\Lockheed Martin\Prepar3D vN\scenery.cfg" (atools for v3 to v6; MakeRwys
//   for v2 to v5). v2 is read from the user's "<AppData>\Lockheed Martin\Prepar3D v2" by
//   atools and from ProgramData by MakeRwys, so both places are looked at.
// - Prepar3D v1: "Software\LockheedMartin\Prepar3D" (no blank) under HKLM (FSActiveFires;
//   swift reads the same name under HKCU); its library "<ProgramData>\Lockheed
//   Martin\Prepar3D\scenery.cfg", without a version in the folder name (MakeRwys).
// - Installs that have never been started: their installers write the folder as "SetupPath"
//   of a key under HKLM, in the 32-bit view for the 32-bit simulators (FSX, Prepar3D v1 to
//   v3) and in the 64-bit view for Prepar3D v4 to v6. HKLM "Software\Microsoft\Microsoft
//   Games\Flight Simulator\10.0" "SetupPath" for FSX (FSActiveFires, swift, ffs2play);
//   "Software\LockheedMartin\Prepar3D" and "Software\Lockheed Martin\Prepar3D v2"
//   (FSActiveFires), "... v3" (a migration tool), "... v4" and "v5" (CsSimConnect,
//   ffs2play), "v6" (a joystick mapper's game table). FSX: Steam Edition's key is taken by
//   the same rule; no public tool was found that reads it.
const TSimulator kSimulators[] = {
    {kVersionFS9, "FS9", platform::RegistryRoot::kCurrentUser, nullptr, nullptr, false, nullptr,
     false, cgFS9},
    {kVersionFSX, "FSX", platform::RegistryRoot::kCurrentUser, nullptr, "\\Microsoft\\FSX\\", false,
     "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0", false, cgFSX},
    {kVersionFSXSteam, "FSX: Steam Edition", platform::RegistryRoot::kCurrentUser,
     "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0",
     "\\Microsoft\\FSX-SE\\", false,
     "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0", false,
     cgFSXSteam},
    {21, "Prepar3D v1", platform::RegistryRoot::kLocalMachine,
     "\\Software\\LockheedMartin\\Prepar3D", "\\Lockheed Martin\\Prepar3D\\", false,
     "\\Software\\LockheedMartin\\Prepar3D", false, cgPrepar3D},
    {22, "Prepar3D v2", platform::RegistryRoot::kCurrentUser,
     "\\Software\\Lockheed Martin\\Prepar3D v2", "\\Lockheed Martin\\Prepar3D v2\\", true,
     "\\Software\\Lockheed Martin\\Prepar3D v2", false, cgPrepar3D},
    {23, "Prepar3D v3", platform::RegistryRoot::kCurrentUser,
     "\\Software\\Lockheed Martin\\Prepar3D v3", "\\Lockheed Martin\\Prepar3D v3\\", false,
     "\\Software\\Lockheed Martin\\Prepar3D v3", false, cgPrepar3D},
    {24, "Prepar3D v4", platform::RegistryRoot::kCurrentUser,
     "\\Software\\Lockheed Martin\\Prepar3D v4", "\\Lockheed Martin\\Prepar3D v4\\", false,
     "\\Software\\Lockheed Martin\\Prepar3D v4", true, cgPrepar3D},
    {25, "Prepar3D v5", platform::RegistryRoot::kCurrentUser,
     "\\Software\\Lockheed Martin\\Prepar3D v5", "\\Lockheed Martin\\Prepar3D v5\\", false,
     "\\Software\\Lockheed Martin\\Prepar3D v5", true, cgPrepar3D},
    {26, "Prepar3D v6", platform::RegistryRoot::kCurrentUser,
     "\\Software\\Lockheed Martin\\Prepar3D v6", "\\Lockheed Martin\\Prepar3D v6\\", false,
     "\\Software\\Lockheed Martin\\Prepar3D v6", true, cgPrepar3D},
};
const int kSimulatorCount = sizeof kSimulators / sizeof kSimulators[0];

const TSimulator* FindSimulator(int32_t version) {
  for (const TSimulator& sim : kSimulators)
    if (sim.version == version) return &sim;
  return nullptr;
}

namespace {

// The rows in the order of the run's own choice: by choice group, within one the newest first.
const std::vector<const TSimulator*>& ChoiceOrder() {
  static const std::vector<const TSimulator*> order = [] {
    std::vector<const TSimulator*> rows;
    for (const TSimulator& sim : kSimulators) rows.push_back(&sim);
    std::sort(rows.begin(), rows.end(), [](const TSimulator* a, const TSimulator* b) {
      return a->choice != b->choice ? a->choice < b->choice : a->version > b->version;
    });
    return rows;
  }();
  return order;
}

}  // namespace

int32_t ChooseSimulator(const TSimulatorVersions& installed, int32_t forced,
                        const TSimulatorVersions& gone, std::vector<int32_t>* passed_over) {
  if (FindSimulator(forced) != nullptr)
    return installed.test(static_cast<size_t>(forced)) ? forced : 0;
  // An uninstall may leave its registration behind: its folder went with the simulator.
  for (const TSimulator* sim : ChoiceOrder()) {
    const int32_t version = sim->version;
    const auto bit = static_cast<size_t>(version);
    if (!installed.test(bit)) continue;
    if (!gone.test(bit)) return version;
    if (passed_over != nullptr) passed_over->push_back(version);
  }
  return 0;
}

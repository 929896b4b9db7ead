// The simulators the tool works on: the version number that names each one (also in the
// settings' "ForceVersion"), where it registers its folder, where it keeps scenery.cfg, and
// which one a run takes when several are installed.
#pragma once

#include <cstdint>
#include <vector>

#include "discovery/simulator_versions.h"
#include "platform/registry.h"

// The version numbers of the simulators the code names; Prepar3D vN is 20 + N, written in
// its row alone.
enum TSimulatorVersion : int32_t {
  kVersionFS9 = 9,
  kVersionFSX = 10,
  kVersionFSXSteam = 11,
};

// Where a simulator stands in the run's own choice (no version forced): the installed one of
// the first group is taken, within a group the newest (highest version number). FS9 and FSX
// users see the choice they always had; the others only without them.
enum TChoiceGroup : int { cgFSX, cgFS9, cgFSXSteam, cgPrepar3D };

struct TSimulator {
  int32_t version;
  const char* name;  // as "-ws" writes it for installers; never on the console
  platform::RegistryRoot root;
  const char* key;    // holds the text value "AppPath"; null for FS9 and FSX, probed apart
  const char* place;  // scenery.cfg's folder below the common application data; null: the
                      // simulator's own folder
  bool roaming_too;   // scenery.cfg may lie below the user's roaming application data instead
  // The HKLM key whose text value "SetupPath" its installer writes, read when the key above
  // gives no folder (the simulator has never been started); null for FS9.
  const char* setup_key;
  bool setup_key_64;  // the key is in the 64-bit view (64-bit programs), else 32-bit first
  TChoiceGroup choice;
};

// Every simulator, FS9 and FSX first, then in the order their keys are probed; a new
// version is a new row, and nothing else in the code.
extern const TSimulator kSimulators[];
extern const int kSimulatorCount;

// The entry of |version|; null when no simulator has that number.
const TSimulator* FindSimulator(int32_t version);

// The version a run works on, 0 when none fits. A forced version of the table is taken when
// it is installed, and only then, whether its folder is there or not. Any other number (-1
// among them) lets the run choose by the rows' choice groups: FSX when installed, else FS9;
// only when neither is, FSX: Steam Edition, then the newest Prepar3D. That choice passes
// over the installed versions in |gone| (registered, but their folder is not there), and
// |passed_over| hears each it passed over, in the order of the choice.
int32_t ChooseSimulator(const TSimulatorVersions& installed, int32_t forced,
                        const TSimulatorVersions& gone = TSimulatorVersions(),
                        std::vector<int32_t>* passed_over = nullptr);

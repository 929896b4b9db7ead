// Where a run's library is: found through the registry and the probe's result, before
// anything is loaded or locked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TRegistry;
struct TInstalledSimulators;

struct TLibraryLocation {
  std::string FFile;        // scenery.cfg; empty when no installed simulator fits the choice
  std::string FSimFolder;   // the simulator's folder, ending with "\"; empty with FFile
  int32_t FSimVersion = 0;  // the simulator's version (simulators.h); 0 with no file
  // The versions the run's own choice passed over because their folder is not there.
  std::vector<int32_t> FPassedOver;
};

// The library of the simulator that |sim_choice| (a version of simulators.h, or -1 for the
// run's own choice) takes among |installed|, which the probe of |registry| found; the
// registry also tells where the application data folders are. Looks at no file but the
// libraries that decide between the common and the roaming folder.
TLibraryLocation LocateLibrary(TRegistry& registry, const TInstalledSimulators& installed,
                               int32_t sim_choice);

// Which simulator a run is forced to: the settings file's "ForceVersion" or the environment,
// and whether the probe found it.
#pragma once

#include <cstdint>
#include <string>

#include "discovery/simulator_versions.h"

// The environment variable that forces a simulator version for one run, as "ForceVersion"
// does; an installer sets it so that its update and uninstaller work on the simulator it
// installed into.
inline constexpr const char* kForceVersionVariable = "FSLUMARA_FORCE_VERSION";

// The version a run is forced to: |variable| read as "ForceVersion" is (a value that is no
// number gives -1) when it is not empty, else |setting|, the settings file's value.
int32_t ForcedVersion(int32_t setting, const std::string& variable);

// Whether the run can work with |forced| (kAnyVersion, or a version that must be among
// |installed|).
bool ForcedVersionInstalled(int32_t forced, const TSimulatorVersions& installed);

// Simulator version numbers as the probe and the layers above pass them around; the
// simulators themselves are listed in simulators.h.
#pragma once

#include <bitset>
#include <cstdint>

// A set of simulator version numbers, 0 to 255.
using TSimulatorVersions = std::bitset<256>;

// "ForceVersion" and a simulator choice without a version: any simulator will do.
constexpr int32_t kAnyVersion = -1;

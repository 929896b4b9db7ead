#include "interpreter/simulator_choice.h"

#include "frame/settings_file.h"

int32_t ForcedVersion(int32_t setting, const std::string& variable) {
  if (variable.empty()) return setting;
  int32_t value;
  return ParseSettingsInteger(variable, &value) ? value : -1;
}

bool ForcedVersionInstalled(int32_t forced, const TSimulatorVersions& installed) {
  if (forced == kAnyVersion) return true;
  return forced >= 0 && forced < static_cast<int32_t>(installed.size()) &&
         installed.test(static_cast<size_t>(forced));
}

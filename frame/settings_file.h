// The program's settings file (fslumara.ini): section "Main", keys read and written one at
// a time with the Windows INI rules.
#pragma once

#include <cstdint>
#include <string>

// The environment variable that forces a simulator version for one run, as "ForceVersion"
// does; an installer sets it so that its update and uninstaller work on the simulator it
// installed into.
inline constexpr const char* kForceVersionVariable = "FSLUMARA_FORCE_VERSION";

// The version a run is forced to: |variable| read as "ForceVersion" is (a value that is no
// number gives -1) when it is not empty, else |setting|, the settings file's value.
int32_t ForcedVersion(int32_t setting, const std::string& variable);

class TOrvikFSINIFile {
 public:
  explicit TOrvikFSINIFile(std::string file_name) : FFileName(std::move(file_name)) {}

  // Reads "ForceVersion" (default -1), "UseLastRun" (default false) and "ExitCodes"
  // (default empty) of section "Main".
  void ReadAll();
  // Writes the current local date and time into "LastRun"; throws EIniFileException naming
  // the file when it cannot be written.
  void WriteLastRun();

  // Integer: decimal, or hexadecimal with "0x"; anything else gives |def|.
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
  // Read as an integer: 0 false, any other integer true, anything else |def|.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  const std::string FFileName;
  int32_t FForceVersion = -1;
  bool FUseLastRun = false;
  std::string FExitCodes;  // "detailed" asks for detailed exit statuses
};

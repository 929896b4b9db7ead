// The program's settings file (fslumara.ini): section "Main", keys read and written one at
// a time with the Windows INI rules.
#pragma once

#include <cstdint>
#include <string>

// A settings integer: decimal, or hexadecimal behind "0x"; false for anything else (the "$"
// form and a sign in front of "0x" are not settings syntax).
bool ParseSettingsInteger(const std::string& text, int32_t* value);

class TSettingsFile {
 public:
  explicit TSettingsFile(std::string file_name) : FFileName(std::move(file_name)) {}

  // Reads "UseLastRun" (default false) and "ExitCodes" (default empty) of section "Main";
  // the application reads its own keys through ReadInteger.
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
  bool FUseLastRun = false;
  std::string FExitCodes;  // "detailed" asks for detailed exit statuses
};

#include "frame/settings_file.h"

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "platform/ansi_text.h"
#include "platform/system.h"

bool ParseSettingsInteger(const std::string& text, int32_t* value) {
  const bool hex = text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (!hex) {
    const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.find_first_not_of("0123456789", sign) != std::string::npos) return false;
  }
  return TryStrToInt(text, value);
}

void TSettingsFile::ReadAll() {
  FUseLastRun = ReadBool("Main", "UseLastRun", false);
  if (!platform::IniReadString(FFileName, "Main", "ExitCodes", &FExitCodes)) FExitCodes.clear();
}

void TSettingsFile::WriteLastRun() {
  WriteString("Main", "LastRun", platform::LocalDateTimeText());
}

int32_t TSettingsFile::ReadInteger(const std::string& section, const std::string& key,
                                   int32_t def) const {
  std::string text;
  if (!platform::IniReadString(FFileName, section, key, &text)) return def;
  int32_t value;
  return ParseSettingsInteger(text, &value) ? value : def;
}

bool TSettingsFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TSettingsFile::WriteString(const std::string& section, const std::string& key,
                                const std::string& value) {
  std::string error;
  if (!platform::IniWriteString(FFileName, section, key, value, &error))
    throw EIniFileException("Unable to write to " + FileNameText(FFileName));
}

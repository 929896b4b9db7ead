// Process, environment, settings-file and text services.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The command-line parameters after the program name, split by the Windows rules (blanks
// separate, double quotes group and are removed), in the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// An environment variable in the ANSI code page; empty when it is not set.
std::string GetEnvironmentVariable(const std::string& name);

// UTF-8 text converted to the ANSI code page. Characters the code page cannot hold become
// "?"; bytes that are not valid UTF-8 are kept as they are.
std::string Utf8ToAnsi(const std::string& utf8);

// The current local date and time as the user's default date-time text.
std::string LocalDateTimeText();

// Settings (INI) files with the Windows rules: section and key names compare without case;
// a missing file, section or key is reported as missing.
bool IniReadString(const std::string& file, const std::string& section, const std::string& key,
                   std::string* value);

// Writes one key, creating the file and the section when they are missing and keeping
// every other line. On failure |error| says why.
bool IniWriteString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value, std::string* error);

}  // namespace platform

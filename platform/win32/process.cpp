// Command-line parameters and environment variables.
#include "platform/system.h"
#include "platform/win32/windows_api.h"

namespace platform {

// The mingw run time has already split the command line by the Windows rules (and, by its
// default, without expanding wildcards), in the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

std::string GetEnvironmentVariable(const std::string& name) {
  std::string value(256, '\0');
  DWORD length =
      GetEnvironmentVariableA(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
  // A value longer than the buffer reports the size it needs, NUL included; it may change
  // between calls, so ask until it fits.
  while (length >= value.size()) {
    value.resize(length);
    length = GetEnvironmentVariableA(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
  }
  value.resize(length);
  return value;
}

}  // namespace platform

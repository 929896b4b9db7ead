// Process and environment services of the POSIX build.
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "platform/posix/code_page.h"
#include "platform/system.h"

namespace platform {

// The shell has already split the words; only their text changes from UTF-8 to ANSI.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToAnsi(argv[i]));
  return arguments;
}

std::string GetEnvironmentVariable(const std::string& name) {
  const char* value = getenv(posix::AnsiToUtf8(name).c_str());
  return value != nullptr ? Utf8ToAnsi(value) : std::string();
}

std::string LocalDateTimeText() {
  const time_t now = time(nullptr);
  tm local;
  if (localtime_r(&now, &local) == nullptr) return std::string();
  char text[64];
  snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
           local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace platform

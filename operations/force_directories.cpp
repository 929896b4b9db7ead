#include "operations/force_directories.h"

#include "platform/ansi_text.h"
#include "platform/file_system.h"

bool ForceDirectories(const std::string& path) {
  if (path.empty()) return false;
  if (platform::DirectoryExists(path)) return true;
  const std::string dir = ExcludeTrailingDelimiter(path);
  if (dir.empty()) return false;
  // Every call gets a shorter path, so the recursion ends at the first existing folder.
  const size_t last = dir.find_last_of("\\/");
  if (last != std::string::npos && !ForceDirectories(dir.substr(0, last + 1))) return false;
  // Someone else may have made it in the meantime.
  return platform::CreateDirectory(dir) || platform::DirectoryExists(dir);
}

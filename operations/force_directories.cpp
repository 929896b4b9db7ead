#include "operations/force_directories.h"

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/windows_path.h"

bool ForceDirectories(const std::string& path) {
  if (path.empty()) return false;
  if (platform::DirectoryExists(path)) return true;
  const std::string dir = ExcludeTrailingDelimiter(path);
  if (dir.empty()) return false;
  // Every call gets a shorter path, so the recursion ends at the first existing folder.
  const size_t parent_end = windows_path::LastNameStart(dir);
  if (parent_end > 0 && parent_end < dir.size() && !ForceDirectories(dir.substr(0, parent_end)))
    return false;
  // Someone else may have made it in the meantime.
  return platform::CreateDirectory(dir) || platform::DirectoryExists(dir);
}

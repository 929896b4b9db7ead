#include "operations/folder_paths.h"

#include "platform/ansi_text.h"
#include "platform/file_system.h"

bool IsSameOrBelow(const std::string& inner, const std::string& outer) {
  // Both end with a delimiter, so "C:\Scenery2\" does not count as below "C:\Scenery\".
  return StartsText(IncludeTrailingDelimiter(outer), IncludeTrailingDelimiter(inner));
}

bool IsDriveRoot(const std::string& full_path) {
  const std::string path = IncludeTrailingDelimiter(full_path);
  if (path.size() == 1) return true;
  if (path.size() == 3 && path[1] == ':') return true;
  if (path.size() > 2 && path[0] == '\\' && path[1] == '\\') {
    const size_t server_end = path.find('\\', 2);
    if (server_end == std::string::npos) return true;
    const size_t share_end = path.find('\\', server_end + 1);
    return share_end == std::string::npos || share_end == path.size() - 1;
  }
  return false;
}

std::string ResolvedFolder(const std::string& path) {
  std::string full = IncludeTrailingDelimiter(platform::FullPathName(path));
  // From the whole path upwards, the first folder that exists carries the names below it.
  size_t end = full.size();
  for (;;) {
    std::string final_path;
    if (platform::FinalFolderPath(full.substr(0, end), &final_path))
      return IncludeTrailingDelimiter(final_path) + full.substr(end);
    if (IsDriveRoot(full.substr(0, end))) return full;
    const size_t last = full.find_last_of('\\', end - 2);
    if (last == std::string::npos) return full;
    end = last + 1;
  }
}

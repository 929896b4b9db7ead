#include "operations/folder_paths.h"

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/windows_path.h"

bool IsSameOrBelow(const std::string& inner, const std::string& outer) {
  // Both end with a delimiter, so "C:\Scenery2\" does not count as below "C:\Scenery\".
  return StartsText(IncludeTrailingDelimiter(outer), IncludeTrailingDelimiter(inner));
}

bool IsDriveRoot(const std::string& full_path) {
  return windows_path::IsRoot(IncludeTrailingDelimiter(full_path));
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
    const size_t parent_end =
        windows_path::LastNameStart(std::string_view(full).substr(0, end - 1));
    if (parent_end == 0) return full;
    end = parent_end;
  }
}

#include "operations/relative_path.h"

#include <string_view>
#include <vector>

#include "frame/file_helpers.h"
#include "platform/ansi_text.h"

namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

// "X:" or "\\server\share" at the start of |path|, followed by a delimiter or the end;
// empty for anything else (a rooted path without drive, or a drive-relative "X:name").
std::string_view RootedDrive(std::string_view path) {
  size_t end = 0;
  if (path.size() >= 2 && path[1] == ':') {
    end = 2;
  } else if (path.size() > 2 && IsDelimiter(path[0]) && IsDelimiter(path[1])) {
    size_t server_end = path.find_first_of("\\/", 2);
    if (server_end == std::string_view::npos || server_end == 2) return {};
    end = path.find_first_of("\\/", server_end + 1);
    if (end == std::string_view::npos) end = path.size();
    if (end == server_end + 1) return {};
  } else {
    return {};
  }
  if (end < path.size() && !IsDelimiter(path[end])) return {};
  return path.substr(0, end);
}

// The folder names after the drive; doubled delimiters give no empty names.
std::vector<std::string_view> FolderNames(std::string_view rest) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = rest.size();
    if (end > start) names.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

}  // namespace

std::string RelativeToFolder(const std::string& folder, const std::string& path) {
  if (IsRelativePath(path)) return path;
  const std::string_view drive = RootedDrive(path);
  const std::string_view folder_drive = RootedDrive(folder);
  if (drive.empty() || !SameText(drive, folder_drive)) return path;

  const std::vector<std::string_view> from =
      FolderNames(std::string_view(folder).substr(folder_drive.size()));
  const std::vector<std::string_view> to = FolderNames(std::string_view(path).substr(drive.size()));
  size_t common = 0;
  while (common < from.size() && common < to.size() && SameText(from[common], to[common])) {
    ++common;
  }

  std::string result;
  for (size_t i = common; i < from.size(); ++i) result += "..\\";
  for (size_t i = common; i < to.size(); ++i) {
    result += to[i];
    result += '\\';
  }
  if (!result.empty()) result.pop_back();
  return result;
}

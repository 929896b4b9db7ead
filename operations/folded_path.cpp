#include "operations/folded_path.h"

#include <vector>

namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

bool IsLiteral(std::string_view path) {
  return path.size() >= 4 && IsDelimiter(path[0]) && IsDelimiter(path[1]) && path[2] == '?' &&
         IsDelimiter(path[3]);
}

// "\\.\C:\...": the device form of a drive path, which names the same folder as "C:\...".
bool IsDeviceDrivePath(std::string_view path) {
  return path.size() >= 7 && IsDelimiter(path[0]) && IsDelimiter(path[1]) && path[2] == '.' &&
         IsDelimiter(path[3]) && path[5] == ':' && IsDelimiter(path[6]);
}

// The length of the part of |path| that names no folder: "C:", "C:\", "\", "\\server\share\"
// or "\\.\C:\" (a device path names its device like a share).
size_t RootLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return path.size() > 2 && IsDelimiter(path[2]) ? 3 : 2;
  if (path.size() >= 2 && IsDelimiter(path[0]) && IsDelimiter(path[1])) {
    // Two names after the leading pair: server and share, or "." and the device.
    size_t p = 2;
    for (int names = 0; names < 2 && p < path.size(); ++names) {
      while (p < path.size() && !IsDelimiter(path[p])) ++p;
      if (p < path.size()) ++p;
    }
    return p;
  }
  return !path.empty() && IsDelimiter(path[0]) ? 1 : 0;
}

// A name as Windows reads it: the last name of a path loses all its trailing dots and
// blanks, any other name one trailing dot ("a..\" is "a.\"); "." and ".." stay as they are.
std::string_view TrimName(std::string_view name, bool last) {
  if (name == "." || name == "..") return name;
  size_t end = name.size();
  if (!last) return end > 0 && name[end - 1] == '.' ? name.substr(0, end - 1) : name;
  while (end > 0 && (name[end - 1] == '.' || name[end - 1] == ' ')) --end;
  return name.substr(0, end);
}

}  // namespace

bool NeedsFolding(std::string_view path) {
  if (IsLiteral(path)) return false;
  if (IsDeviceDrivePath(path)) return true;
  const size_t root = RootLength(path);
  for (size_t start = root; start <= path.size();) {
    size_t end = start;
    while (end < path.size() && !IsDelimiter(path[end])) ++end;
    const std::string_view name = path.substr(start, end - start);
    if (end < path.size() && path[end] == '/') return true;
    if (name.empty()) {
      if (end < path.size()) return true;  // a doubled delimiter
    } else if (name == "." || name == ".." ||
               TrimName(name, end == path.size()).size() != name.size()) {
      return true;
    }
    start = end + 1;
  }
  for (size_t i = 0; i < root; ++i) {
    if (path[i] == '/') return true;
  }
  return false;
}

std::string FoldedPath(const std::string& path) {
  if (!NeedsFolding(path)) return path;
  const std::string_view all = IsDeviceDrivePath(path) ? std::string_view(path).substr(4) : path;
  const size_t root_length = RootLength(all);
  std::string result(all.substr(0, root_length));
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  const bool rooted = root_length > 0 && IsDelimiter(all[root_length - 1]);

  std::vector<std::string_view> names;
  size_t start = root_length;
  while (start < all.size()) {
    size_t end = start;
    while (end < all.size() && !IsDelimiter(all[end])) ++end;
    const std::string_view name = TrimName(all.substr(start, end - start), end == all.size());
    if (name == "..") {
      if (!names.empty() && names.back() != "..") {
        names.pop_back();
      } else if (!rooted) {
        names.push_back(name);
      }
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) result += '\\';
    result += names[i];
  }
  if (!names.empty() && IsDelimiter(all.back())) result += '\\';
  return result;
}

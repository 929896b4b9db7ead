#include "platform/windows_path.h"

namespace windows_path {

namespace {

// Where the name that starts at |start| ends: at the next delimiter or the end of |text|.
size_t NameEnd(std::string_view text, size_t start) {
  while (start < text.size() && !IsDelimiter(text[start])) ++start;
  return start;
}

size_t SkipDelimiters(std::string_view text, size_t start) {
  while (start < text.size() && IsDelimiter(text[start])) ++start;
  return start;
}

bool BeginsWithTwoDelimiters(std::string_view path) {
  return path.size() >= 2 && IsDelimiter(path[0]) && IsDelimiter(path[1]);
}

// "\\?\" or "\\.\": the start of a path in the device namespace.
bool HasDevicePrefix(std::string_view path) {
  return path.size() >= 4 && BeginsWithTwoDelimiters(path) && (path[2] == '?' || path[2] == '.') &&
         IsDelimiter(path[3]);
}

// A ".." step: it takes away the name before it; with none there it stays only in a
// relative path, where it climbs above the folder the path starts from.
void StepUp(std::vector<std::string_view>* names, bool rooted) {
  if (!names->empty() && names->back() != "..") {
    names->pop_back();
  } else if (!rooted) {
    names->push_back("..");
  }
}

}  // namespace

bool IsDelimiter(char c) { return c == '\\' || c == '/'; }

size_t FolderPartEnd(std::string_view path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (IsDelimiter(path[i - 1])) return i;
  }
  return HasDrive(path) ? 2 : 0;
}

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

bool HasDriveRoot(std::string_view path) {
  return HasDrive(path) && path.size() > 2 && IsDelimiter(path[2]);
}

std::string MissingDriveReason(std::string_view path) {
  const char letter = path[0] >= 'a' && path[0] <= 'z' ? static_cast<char>(path[0] - 32) : path[0];
  return std::string("Drive ") + letter + ": is not there";
}

size_t ShareLength(std::string_view path) {
  if (!BeginsWithTwoDelimiters(path)) return 0;
  const size_t share = SkipDelimiters(path, NameEnd(path, 2));
  return NameEnd(path, share);
}

bool NamesServerAndShare(std::string_view path) {
  if (!BeginsWithTwoDelimiters(path)) return false;
  const size_t server_end = NameEnd(path, 2);
  const size_t share = SkipDelimiters(path, server_end);
  return server_end > 2 && NameEnd(path, share) > share;
}

size_t RootLength(std::string_view path) {
  if (HasDrive(path)) return HasDriveRoot(path) ? 3 : 2;
  if (const size_t share = ShareLength(path); share > 0) {
    return share < path.size() ? share + 1 : share;  // a delimiter follows the share name
  }
  return !path.empty() && IsDelimiter(path[0]) ? 1 : 0;
}

bool IsRoot(std::string_view path) {
  if (path.empty() || (HasDrive(path) && path.size() == 2)) return false;
  return RootLength(path) == path.size();
}

bool IsLiteralPath(std::string_view path) { return path.substr(0, 4) == "\\\\?\\"; }

std::string_view DeviceDrivePath(std::string_view path) {
  if (!HasDevicePrefix(path) || !HasDriveRoot(path.substr(4))) return {};
  return path.substr(4);
}

std::string Backslashed(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  return result;
}

std::string_view TrimmedName(std::string_view name, bool last) {
  if (name == "." || name == "..") return name;
  if (!last) return !name.empty() && name.back() == '.' ? name.substr(0, name.size() - 1) : name;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  return name;
}

std::vector<std::string_view> Names(std::string_view text) {
  std::vector<std::string_view> names;
  for (size_t start = SkipDelimiters(text, 0); start < text.size();) {
    const size_t end = NameEnd(text, start);
    names.push_back(text.substr(start, end - start));
    start = SkipDelimiters(text, end);
  }
  return names;
}

std::vector<std::string_view> FoldedNames(std::string_view rest, bool rooted) {
  std::vector<std::string_view> names;
  for (size_t start = 0; start < rest.size();) {
    const size_t end = NameEnd(rest, start);
    const std::string_view name = TrimmedName(rest.substr(start, end - start), end == rest.size());
    if (name == "..") {
      StepUp(&names, rooted);
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

std::string JoinedNames(const std::vector<std::string_view>& names) {
  std::string result;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) result += '\\';
    result += names[i];
  }
  return result;
}

size_t LastNameStart(std::string_view path) {
  const size_t last = path.find_last_of("\\/");
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace windows_path

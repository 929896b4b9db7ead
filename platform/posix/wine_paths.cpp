#include "platform/posix/wine_paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "frame/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/code_page.h"
#include "platform/system.h"

namespace platform::posix {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

bool HasDriveAndRoot(std::string_view path) {
  return HasDrive(path) && path.size() > 2 && IsSeparator(path[2]);
}

bool NameExists(const std::string& host) {
  struct stat st;
  return lstat(host.c_str(), &st) == 0;
}

// The link or folder with its symbolic links resolved; as given when that fails (a dangling
// link stays a name that nothing can be found below).
std::string Resolved(const std::string& host) {
  char* resolved = realpath(host.c_str(), nullptr);
  if (resolved == nullptr) return host;
  std::string result(resolved);
  free(resolved);
  return result;
}

void AppendName(std::string* host, std::string_view name) {
  if (host->empty() || host->back() != '/') host->push_back('/');
  host->append(name);
}

// The on-disk name in |folder| that equals |name| (Windows-1252) without case; empty when
// there is none.
std::string FindWithoutCase(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return std::string();
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (SameText(Utf8ToAnsi(entry->d_name), name)) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

struct Drive {
  char letter;
  std::string root;
};

// Every drive of the prefix with its resolved folder, in letter order of the listing.
std::vector<Drive> ListDrives() {
  std::vector<Drive> drives;
  bool have_c = false, have_z = false;
  const std::string devices = WinePrefix() + "/dosdevices";
  if (DIR* dir = opendir(devices.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string_view name(entry->d_name);
      if (name.size() != 2 || name[1] != ':' || !IsDriveLetter(name[0])) continue;
      char* resolved = realpath((devices + "/" + entry->d_name).c_str(), nullptr);
      const char letter = UpperLetter(name[0]);
      have_c |= letter == 'C';
      have_z |= letter == 'Z';
      if (resolved == nullptr) continue;  // a dangling drive holds nothing
      drives.push_back({letter, resolved});
      free(resolved);
    }
    closedir(dir);
  }
  if (!have_c) {
    const std::string drive_c = WinePrefix() + "/drive_c";
    if (NameExists(drive_c)) drives.push_back({'C', Resolved(drive_c)});
  }
  if (!have_z) drives.push_back({'Z', "/"});
  return drives;
}

// Length of |root| when it is |host| itself or a folder above it, else 0.
size_t RootMatch(const std::string& root, const std::string& host) {
  if (root == "/") return 1;
  if (host.compare(0, root.size(), root) != 0) return 0;
  if (host.size() != root.size() && host[root.size()] != '/') return 0;
  return root.size();
}

}  // namespace

std::string WinePrefix() {
  const char* prefix = getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') {
    std::string result(prefix);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
  }
  const char* home = getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "";
  }
  return std::string(home) + "/.wine";
}

std::string DriveRoot(char letter) {
  if (!IsDriveLetter(letter)) return std::string();
  const char lower = static_cast<char>(UpperLetter(letter) + 32);
  const std::string prefix = WinePrefix();
  const std::string link = prefix + "/dosdevices/" + lower + ":";
  if (NameExists(link)) return Resolved(link);
  if (lower == 'c') return Resolved(prefix + "/drive_c");
  if (lower == 'z') return "/";
  return std::string();
}

std::string FullPathNameIn(const std::string& current, const std::string& path) {
  if (path.empty()) return current;
  std::string combined;
  if (HasDrive(path)) {
    if (HasDriveAndRoot(path)) {
      combined = path;
    } else if (HasDrive(current) && UpperLetter(current[0]) == UpperLetter(path[0])) {
      combined = current + "\\" + path.substr(2);  // "C:name": relative to C:'s current folder
    } else {
      combined = path.substr(0, 2) + "\\" + path.substr(2);
    }
  } else if (IsSeparator(path[0])) {
    combined = current.substr(0, 2) + path;
  } else {
    combined = current + "\\" + path;
  }

  std::string result = combined.substr(0, 2);
  std::vector<std::string_view> names;
  const std::string_view rest = std::string_view(combined).substr(2);
  for (size_t i = 0; i < rest.size();) {
    while (i < rest.size() && IsSeparator(rest[i])) ++i;
    size_t end = i;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view name = rest.substr(i, end - i);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    i = end;
  }
  result.push_back('\\');
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) result.push_back('\\');
    result.append(names[i]);
  }
  if (!names.empty() && IsSeparator(path.back())) result.push_back('\\');
  return result;
}

std::string WindowsPathOfHost(const std::string& host) {
  const std::vector<Drive> drives = ListDrives();
  const Drive* best = nullptr;
  size_t best_length = 0;
  for (const Drive& drive : drives) {
    const size_t length = RootMatch(drive.root, host);
    if (length > best_length || (length == best_length && length > 0 && best != nullptr &&
                                 drive.letter < best->letter)) {
      best = &drive;
      best_length = length;
    }
  }
  // Outside every drive (Z: taken elsewhere): the host path as it stands, on Z:.
  std::string result = best != nullptr ? std::string(1, best->letter) : std::string("Z");
  result += ":\\";
  const std::string_view rest = std::string_view(host).substr(best != nullptr ? best_length : 0);
  bool first = true;
  for (size_t i = 0; i < rest.size();) {
    while (i < rest.size() && rest[i] == '/') ++i;
    size_t end = rest.find('/', i);
    if (end == std::string_view::npos) end = rest.size();
    if (end > i) {
      if (!first) result.push_back('\\');
      result += Utf8ToAnsi(std::string(rest.substr(i, end - i)));
      first = false;
    }
    i = end;
  }
  return result;
}

bool HostPath(const std::string& path, std::string* host) {
  const std::string full = FullPathName(path);
  if (!HasDriveAndRoot(full)) return false;
  std::string root = DriveRoot(full[0]);
  if (root.empty()) return false;
  std::vector<std::string_view> names;
  const std::string_view rest = std::string_view(full).substr(3);
  for (size_t i = 0; i < rest.size();) {
    size_t end = rest.find('\\', i);
    if (end == std::string_view::npos) end = rest.size();
    if (end > i) names.push_back(rest.substr(i, end - i));
    i = end + 1;
  }
  const bool trailing = !names.empty() && full.back() == '\\';

  std::string as_written = root;
  for (std::string_view name : names) AppendName(&as_written, AnsiToUtf8(name));
  if (names.empty() || NameExists(as_written)) {
    *host = std::move(as_written);
  } else {
    std::string current = std::move(root);
    bool missing = false;
    for (std::string_view name : names) {
      const size_t length = current.size();
      AppendName(&current, AnsiToUtf8(name));
      if (missing || NameExists(current)) continue;
      const std::string parent = current.substr(0, length);
      const std::string found = FindWithoutCase(parent, std::string(name));
      if (found.empty()) {
        missing = true;
      } else {
        current.resize(length);
        AppendName(&current, found);
      }
    }
    *host = std::move(current);
  }
  if (trailing) host->push_back('/');
  return true;
}

}  // namespace platform::posix

namespace platform {

std::string CurrentDirectory() {
  std::string buffer(4096, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return posix::WindowsPathOfHost("/");
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return posix::WindowsPathOfHost(buffer);
}

std::string FullPathName(const std::string& path) {
  // The current folder is looked up only for paths that need it.
  if (posix::HasDriveAndRoot(path)) return posix::FullPathNameIn(path.substr(0, 3), path);
  return posix::FullPathNameIn(CurrentDirectory(), path);
}

}  // namespace platform

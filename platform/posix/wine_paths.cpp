#include "platform/posix/wine_paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/code_page.h"
#include "platform/system.h"
#include "platform/windows_path.h"

namespace platform::posix {

namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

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

struct Drive {
  char letter;
  std::string root;
};

// Every drive of |prefix| with its resolved folder, in letter order of the listing.
std::vector<Drive> ListDrives(const std::string& prefix) {
  std::vector<Drive> drives;
  bool have_c = false, have_z = false;
  const std::string devices = prefix + "/dosdevices";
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
    const std::string drive_c = prefix + "/drive_c";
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

// The root that a rooted path without drive ("\\x") lies on when the current folder is
// |current|: its drive, or its share.
std::string_view RootOfCurrent(std::string_view current) {
  if (windows_path::HasDrive(current)) return current.substr(0, 2);
  return current.substr(0, windows_path::ShareLength(current));
}

// |path| made absolute against |current|, its steps not yet folded.
std::string AbsolutePath(const std::string& current, const std::string& path) {
  if (windows_path::ShareLength(path) > 0) return "\\\\" + path.substr(2);
  if (windows_path::HasDriveRoot(path)) return path;
  if (windows_path::HasDrive(path)) {
    // "C:name" is relative to C:'s current folder; on another drive it starts at the root.
    if (windows_path::HasDrive(current) && UpperLetter(current[0]) == UpperLetter(path[0]))
      return current + "\\" + path.substr(2);
    return path.substr(0, 2) + "\\" + path.substr(2);
  }
  if (windows_path::IsDelimiter(path[0])) return std::string(RootOfCurrent(current)) + path;
  return current + "\\" + path;
}

// The names of |written| (a host path) below |root|, and where each ends in it after the
// root's own end.
void SplitBelowRoot(const std::string& written, const std::string& root,
                    std::vector<std::string_view>* names, std::vector<size_t>* ends) {
  ends->assign(1, root.size());
  for (size_t i = root.back() == '/' ? root.size() : root.size() + 1;;) {
    size_t end = written.find('/', i);
    if (end == std::string::npos) end = written.size();
    names->push_back(std::string_view(written).substr(i, end - i));
    ends->push_back(end);
    if (end == written.size()) break;
    i = end + 1;
  }
}

// The prefix BindWinePrefix() bound the run to; empty when none.
std::string& BoundPrefix() {
  static std::string prefix;
  return prefix;
}

// The folder of the process as a Windows path on |prefix|'s drives.
std::string CurrentDirectoryOn(const std::string& prefix) {
  std::string buffer(4096, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return WindowsPathOfHostOn(prefix, "/");
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return WindowsPathOfHostOn(prefix, buffer);
}

// FullPathName() for the drives of |prefix|.
std::string FullPathNameOn(const std::string& prefix, const std::string& path) {
  // The current folder is looked up only for paths that need it.
  if (windows_path::HasDriveRoot(path)) return FullPathNameIn(path.substr(0, 3), path);
  return FullPathNameIn(CurrentDirectoryOn(prefix), path);
}

}  // namespace

std::string WinePrefix() {
  if (!BoundPrefix().empty()) return BoundPrefix();
  const char* prefix = getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') {
    std::string result(prefix);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
  }
  return HomeFolder() + "/.wine";
}

void BindWinePrefix(const std::string& prefix) { BoundPrefix() = prefix; }

std::string HomeFolder() {
  const char* home = getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "";
  }
  return home;
}

std::string DriveRoot(char letter) { return DriveRootOn(WinePrefix(), letter); }

std::string DriveRootOn(const std::string& prefix, char letter) {
  if (!IsDriveLetter(letter)) return std::string();
  const char lower = static_cast<char>(UpperLetter(letter) + 32);
  const std::string link = prefix + "/dosdevices/" + lower + ":";
  // Every call on a path needs its drive, and resolving the link reads every link on the way.
  static std::unordered_map<std::string, std::string> roots;
  if (const auto it = roots.find(link); it != roots.end()) return it->second;
  std::string root = lower == 'z' ? std::string("/") : std::string();
  if (NameExists(link)) {
    root = Resolved(link);
  } else if (lower == 'c') {
    root = Resolved(prefix + "/drive_c");
  }
  roots.emplace(link, root);
  return root;
}

std::string MissingDriveText(const std::string& full) {
  if (!windows_path::HasDriveRoot(full)) return std::string();
  const std::string root = DriveRoot(full[0]);
  struct stat st;
  if (!root.empty() && stat(root.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return std::string();
  return windows_path::MissingDriveReason(full);
}

std::string FullPathNameIn(const std::string& current, const std::string& path) {
  if (path.empty()) return current;
  // "\\?\C:\x" and "\\.\C:\x" are the device forms of C:\x.
  if (const std::string_view drive_path = windows_path::DeviceDrivePath(path); !drive_path.empty())
    return FullPathNameIn(current, std::string(drive_path));
  const std::string absolute = AbsolutePath(current, path);
  // Below a root ".." never leaves it; a share's server and share names are its root.
  const size_t root_length = windows_path::RootLength(absolute);
  std::string result = windows_path::Backslashed(std::string_view(absolute).substr(0, root_length));
  if (result.empty() || !windows_path::IsDelimiter(result.back())) result.push_back('\\');
  const std::vector<std::string_view> names =
      windows_path::FoldedNames(std::string_view(absolute).substr(root_length), true);
  result += windows_path::JoinedNames(names);
  if (!names.empty() && windows_path::IsDelimiter(path.back())) result.push_back('\\');
  return result;
}

std::string WindowsPathOfHost(const std::string& host) {
  return WindowsPathOfHostOn(WinePrefix(), host);
}

std::string WindowsPathOfHostOn(const std::string& prefix, const std::string& host) {
  const std::vector<Drive> drives = ListDrives(prefix);
  const Drive* best = nullptr;
  size_t best_length = 0;
  for (const Drive& drive : drives) {
    const size_t length = RootMatch(drive.root, host);
    if (length > best_length ||
        (length == best_length && length > 0 && best != nullptr && drive.letter < best->letter)) {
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
  HostName name(path);
  if (!name.ok()) return false;
  struct stat st;
  if (lstat(name.c_str(), &st) != 0) name.LookUp();
  *host = name.str();
  return true;
}

HostName::HostName(const std::string& path, bool keep_trailing)
    : HostName(WinePrefix(), path, keep_trailing) {}

HostName::HostName(const std::string& prefix, const std::string& path, bool keep_trailing)
    : keep_trailing_(keep_trailing), full_(FullPathNameOn(prefix, path)) {
  if (!windows_path::HasDriveRoot(full_)) return;
  root_ = DriveRootOn(prefix, full_[0]);
  if (root_.empty()) return;
  ok_ = true;
  // The full path has one "\" between names and no empty names.
  std::string_view rest = std::string_view(full_).substr(3);
  trailing_ = !rest.empty() && rest.back() == '\\';
  if (trailing_) rest.remove_suffix(1);
  std::string written = root_;
  if (!rest.empty()) {
    for (size_t i = 0; i <= rest.size();) {
      size_t end = rest.find('\\', i);
      if (end == std::string_view::npos) end = rest.size();
      names_.push_back(rest.substr(i, end - i));
      i = end + 1;
    }
    if (written.back() != '/') written.push_back('/');
    const size_t start = written.size();
    written += AnsiToUtf8(rest);
    std::replace(written.begin() + static_cast<ptrdiff_t>(start), written.end(), '\\', '/');
  }
  SetHost(std::move(written));
}

void HostName::SetHost(std::string host) {
  name_ = std::move(host);
  host_ = name_;
  if (trailing_ && keep_trailing_) host_.push_back('/');
}

bool HostName::Retry(int error) {
  if (!ok_ || looked_up_ || (error != ENOENT && error != ENOTDIR)) return false;
  const std::string before = host_;
  LookUp();
  errno = error;
  return host_ != before;
}

bool HostName::LookUp() {
  if (!looked_up_) {
    looked_up_ = true;
    found_ = ok_ && Find();
  }
  return found_;
}

bool HostName::Find() {
  if (names_.empty()) return true;
  // The names in UTF-8 and where each ends in the path as written.
  const std::string written = name_;
  std::vector<std::string_view> utf8;
  std::vector<size_t> ends;
  SplitBelowRoot(written, root_, &utf8, &ends);
  // The deepest folder that exists as written: for a new name, its parent.
  size_t level = names_.size() - 1;
  std::string folder;
  struct stat st;
  for (;; --level) {
    folder = written.substr(0, ends[level]);
    if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) break;
    if (level == 0) return false;
  }
  for (size_t i = level;; ++i) {
    const std::string name(utf8[i]);
    const std::string on_disk = FindInFolder(folder, st, names_[i], name, &ticket_);
    AppendName(&folder, on_disk.empty() ? name : on_disk);
    const bool last = i + 1 == names_.size();
    if (on_disk.empty() || last || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      // Below a name that is not there the rest stays as written.
      folder.append(written, ends[i + 1]);
      SetHost(std::move(folder));
      return !on_disk.empty() && last;
    }
  }
}

void HostName::Created() { NoteCreated(name_, &ticket_); }

void HostName::Removed() { NoteRemoved(name_, &ticket_); }

bool DirectoryExistsOn(const std::string& prefix, const std::string& path) {
  if (path.empty()) return false;
  HostName host(prefix, path, true);
  struct stat st;
  return host.ok() && host.Run([&](const char* name) { return stat(name, &st); }) == 0 &&
         S_ISDIR(st.st_mode);
}

}  // namespace platform::posix

namespace platform {

std::string CurrentDirectory() { return posix::CurrentDirectoryOn(posix::WinePrefix()); }

bool CurrentDirectoryExists() {
  std::string buffer(4096, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return false;
    buffer.resize(buffer.size() * 2);
  }
  return true;
}

std::string FullPathName(const std::string& path) {
  return posix::FullPathNameOn(posix::WinePrefix(), path);
}

}  // namespace platform

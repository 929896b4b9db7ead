// Windows paths on the host, the way Wine maps them: drive X: is the prefix's
// dosdevices/x: link (C: falls back to drive_c and Z: to / when the link is missing), names
// are Windows-1252 inside and UTF-8 on disk, and a name that does not exist as written is
// looked up without case.
#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/folder_listings.h"

namespace platform::posix {

// The prefix every Windows path of the run lies on: the one BindWinePrefix() bound the run
// to; else $WINEPREFIX, or ~/.wine when it is not set.
std::string WinePrefix();

// Binds the run to |prefix| (a host path): WinePrefix() gives it from now on, so every file
// call and the system's registry use its drives. Made once, when the run has chosen the
// place it works in (platform::BindPathsToPlace); a process-wide setting because every file
// call maps its path through it.
void BindWinePrefix(const std::string& prefix);

// $HOME, or the user's home folder from the password database when it is not set.
std::string HomeFolder();

// The host folder that drive |letter| stands for, symbolic links resolved; empty when the
// prefix has no such drive. Read once per process and prefix: the links are not expected to
// change while the program runs.
std::string DriveRoot(char letter);
// The same for the drives of |prefix|.
std::string DriveRootOn(const std::string& prefix, char letter);

// Why the drive of |full| (a full Windows path) cannot be looked at: the prefix has no
// mapping for it, or its mapping leads to a folder that is not there (an unplugged disk);
// empty when the drive is there or |full| has no drive.
std::string MissingDriveText(const std::string& full);

// |path| resolved against |current| (a full path such as "C:\Games"): "/" becomes "\",
// repeated separators count as one, "." and ".." steps are folded; a trailing delimiter
// is kept. "\\server\share\..." keeps its share as the root (no drive maps it, so
// nothing is found there); "\\?\C:\..." and "\\.\C:\..." are C:\....
std::string FullPathNameIn(const std::string& current, const std::string& path);

// The Windows path of an absolute host path: on the drive whose folder is the longest
// prefix of it.
std::string WindowsPathOfHost(const std::string& host);
std::string WindowsPathOfHostOn(const std::string& prefix, const std::string& host);

// Whether |path| is a folder on the drives of |prefix| (names looked up without case):
// DirectoryExists for the run's own prefix, and for a place the run is not bound to.
bool DirectoryExistsOn(const std::string& prefix, const std::string& path);

// The host path of a Windows path, each name that does not exist as written replaced by an
// existing one that differs only in case; names below the first missing one stay as
// written. A trailing delimiter is kept as "/". False when the path's drive does not exist.
bool HostPath(const std::string& path, std::string* host);

// The host path for one call on a Windows path. The call is made on the path as written
// first; only when that fails for a missing name are the names looked up without case, from
// the deepest folder that exists as written.
class HostName {
 public:
  // |keep_trailing|: a trailing delimiter stays as "/" (calls on the name itself drop it).
  explicit HostName(const std::string& path, bool keep_trailing = true);
  // The host path on the drives of |prefix| instead of the run's.
  HostName(const std::string& prefix, const std::string& path, bool keep_trailing);
  HostName(const HostName&) = delete;
  HostName& operator=(const HostName&) = delete;

  // False when the path's drive does not exist; nothing else is then of use.
  bool ok() const { return ok_; }
  const std::string& str() const { return host_; }
  const char* c_str() const { return host_.c_str(); }

  // After a call failed with |error|: true when looking the names up without case gave
  // another path to try. errno is kept.
  bool Retry(int error);

  // For calls that create the name: looks every name up without case, the last one too
  // even when it exists as written (its folder may hold it in another case). True when the
  // last name was found.
  bool LookUp();

  // Runs |call| (a system call on a host path, negative on failure) on the path as written
  // and, when it fails for a missing name, once more on the path looked up without case.
  template <typename Call>
  auto Run(Call call) {
    auto result = call(c_str());
    if (result < 0 && Retry(errno)) result = call(c_str());
    return result;
  }

  // What the last lookup saw of the folder it looked in.
  const FolderTicket& ticket() const { return ticket_; }

  // The call has created or removed the name: keeps a cached listing of its folder true.
  void Created();
  void Removed();

 private:
  bool Find();
  void SetHost(std::string host);

  bool ok_ = false;
  const bool keep_trailing_;
  bool trailing_ = false;
  bool looked_up_ = false;
  bool found_ = false;
  std::string full_;                     // the full Windows path
  std::string root_;                     // the drive's host folder
  std::vector<std::string_view> names_;  // in |full_|
  std::string name_;                     // the host path without its trailing delimiter
  std::string host_;                     // the path the calls are made on
  FolderTicket ticket_;
};

}  // namespace platform::posix

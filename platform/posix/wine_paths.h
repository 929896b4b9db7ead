// Windows paths on the host, the way Wine maps them: drive X: is the prefix's
// dosdevices/x: link (C: falls back to drive_c and Z: to / when the link is missing), names
// are Windows-1252 inside and UTF-8 on disk, and a name that does not exist as written is
// looked up without case.
#pragma once

#include <string>

namespace platform::posix {

// $WINEPREFIX, or ~/.wine when it is not set.
std::string WinePrefix();

// The host folder that drive |letter| stands for, symbolic links resolved; empty when the
// prefix has no such drive.
std::string DriveRoot(char letter);

// |path| resolved against |current| (a full path such as "C:\Games"): "/" becomes "\",
// repeated separators count as one, "." and ".." steps are folded; a trailing delimiter
// is kept.
std::string FullPathNameIn(const std::string& current, const std::string& path);

// The Windows path of an absolute host path: on the drive whose folder is the longest
// prefix of it.
std::string WindowsPathOfHost(const std::string& host);

// The host path of a Windows path, each name that does not exist as written replaced by an
// existing one that differs only in case; names below the first missing one stay as
// written. A trailing delimiter is kept as "/". False when the path's drive does not exist.
bool HostPath(const std::string& path, std::string* host);

}  // namespace platform::posix

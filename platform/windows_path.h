// Windows paths as text: what separates names, where a path's root ends, the drive, share
// and device forms, and how Windows reads the names (steps and trailing dots and blanks).
// No call here asks the system anything, so every target reads a path alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace windows_path {

// "\" and "/" both separate names.
bool IsDelimiter(char c);

// Just after the folder part of |path|: after its last delimiter, or after the colon of a
// bare drive ("C:*.cfg"); 0 when it has none.
size_t FolderPartEnd(std::string_view path);

// "X:" at the start. Windows takes a colon in second place for a drive, whatever precedes
// it; which letters are drives is the file system's business.
bool HasDrive(std::string_view path);

// "X:\" at the start: a drive and its root folder.
bool HasDriveRoot(std::string_view path);

// The reason given for a path whose drive (|path| has one) is not there: "Drive X: is not
// there", the letter in upper case, the same on every system.
std::string MissingDriveReason(std::string_view path);

// The length of "\\server\share" at the start of |path|: two delimiters, the server name,
// the delimiters after it, the share name (either name may be missing). 0 when |path|
// does not begin with two delimiters.
size_t ShareLength(std::string_view path);

// True when |path| begins with "\\server\share" and names both.
bool NamesServerAndShare(std::string_view path);

// The part of |path| that names no folder: "X:\" or "X:", "\\server\share" with the
// delimiter after it when there is one, or a single leading delimiter; 0 when relative.
size_t RootLength(std::string_view path);

// True when |path| is a root folder and nothing else: "C:\", "\", "\\server\share" with or
// without its delimiter (a bare "C:" names the drive's current folder instead).
bool IsRoot(std::string_view path);

// "\\?\...": Windows takes the rest literally, without reading its names.
bool IsLiteralPath(std::string_view path);

// The drive path that the device forms "\\?\C:\..." and "\\.\C:\..." name ("C:\...");
// empty for any other path.
std::string_view DeviceDrivePath(std::string_view path);

// |text| with every "/" written as "\".
std::string Backslashed(std::string_view text);

// |name| as Windows reads it: the last name of a path loses all its trailing dots and
// blanks ("Harbour. ." is "Harbour"), any other one trailing dot ("a..\" is "a.\"). "."
// and ".." stay as they are.
std::string_view TrimmedName(std::string_view name, bool last);

// The names in |text|; doubled delimiters give no empty names.
std::vector<std::string_view> Names(std::string_view text);

// The names of |rest| (what follows a root) as Windows resolves them: each one trimmed,
// "." and empty names dropped, ".." taking away the name before it. A ".." with nothing
// before it is dropped below a root (|rooted|) and kept in a relative path.
std::vector<std::string_view> FoldedNames(std::string_view rest, bool rooted);

// |names| with "\" between them.
std::string JoinedNames(const std::vector<std::string_view>& names);

// Where the last name of |path| begins: just after its last delimiter, 0 when it has none.
// Unlike FolderPartEnd, the colon of a bare drive ("C:x") ends no folder part.
size_t LastNameStart(std::string_view path);

}  // namespace windows_path

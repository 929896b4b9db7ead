// How full folder paths (with their trailing delimiter) relate to each other and to the
// drive they lie on; used to keep the folder commands away from folders they must not touch.
#pragma once

#include <string>

// |inner| is |outer| or lies below it, compared without case.
bool IsSameOrBelow(const std::string& inner, const std::string& outer);

// "X:\", "\" or "\\server\share\": a folder without a parent.
bool IsDriveRoot(const std::string& full_path);

// The full path of |path| as the file system stores it, with its trailing delimiter: ".",
// ".." and doubled delimiters folded, and the part that exists with its links resolved
// and its names spelled as on disk; the names below the first missing one stay as given.
std::string ResolvedFolder(const std::string& path);

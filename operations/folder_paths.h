// How full folder paths (with their trailing delimiter) relate to each other and to the
// drive they lie on; used to keep the folder commands away from folders they must not touch.
#pragma once

#include <string>

// |inner| is |outer| or lies below it, compared without case.
bool IsSameOrBelow(const std::string& inner, const std::string& outer);

// "X:\", "\" or "\\server\share\": a folder without a parent.
bool IsDriveRoot(const std::string& full_path);

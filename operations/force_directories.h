// Creation of a folder together with every missing folder above it.
#pragma once

#include <string>

// True when |path| exists as a folder afterwards. A trailing delimiter is allowed.
bool ForceDirectories(const std::string& path);

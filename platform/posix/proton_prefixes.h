// The Wine prefixes Steam's Proton keeps for FSX: Steam Edition (app 314160): one in the
// "steamapps/compatdata/314160/pfx" folder of each Steam library.
#pragma once

#include <string>
#include <vector>

namespace platform::posix {

// The prefixes that exist, in the order of the Steam libraries that the libraryfolders.vdf
// files in the steamapps folders of the Steam folders below |home| list (~/.steam/steam,
// ~/.local/share/Steam; Flatpak's below ~/.var/app/com.valvesoftware.Steam, then Snap's
// below ~/snap/steam/common, the same two each), each Steam folder itself first. A file
// that is missing or damaged adds nothing; a prefix reached twice is listed once.
std::vector<std::string> ProtonPrefixes(const std::string& home);

}  // namespace platform::posix

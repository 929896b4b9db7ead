#include "platform/posix/proton_prefixes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/posix/vdf_reader.h"

namespace platform::posix {

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string RealPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result(resolved);
  free(resolved);
  return result;
}

bool ReadFile(const std::string& path, std::string* text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[1 << 14];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// The library folders a libraryfolders.vdf lists: in Steam's present form each numbered
// entry is a block with a "path"; in its older form the numbered entry is the path itself.
std::vector<std::string> ListedLibraries(const std::string& vdf_file) {
  std::vector<std::string> libraries;
  std::string text;
  VdfNode root;
  if (!ReadFile(vdf_file, &text) || !ParseVdf(text, &root)) return libraries;
  const VdfNode* list = FindVdfChild(root, "libraryfolders");
  if (list == nullptr || !list->block) return libraries;
  for (const VdfNode& entry : list->children) {
    if (entry.key.empty() || !std::all_of(entry.key.begin(), entry.key.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    if (!entry.block) {
      libraries.push_back(entry.value);
    } else if (const VdfNode* path = FindVdfChild(entry, "path"); path != nullptr && !path->block) {
      libraries.push_back(path->value);
    }
  }
  return libraries;
}

}  // namespace

std::vector<std::string> ProtonPrefixes(const std::string& home) {
  std::vector<std::string> prefixes;
  std::vector<std::string> seen;  // resolved, so that a linked Steam folder counts once
  auto add = [&](const std::string& library) {
    if (library.empty()) return;
    const std::string prefix = library + "/steamapps/compatdata/314160/pfx";
    if (!IsFolder(prefix)) return;
    const std::string real = RealPath(prefix);
    if (std::find(seen.begin(), seen.end(), real) != seen.end()) return;
    seen.push_back(real);
    prefixes.push_back(prefix);
  };
  // Steam's own install, then Flatpak's (whose sandbox keeps ~/.steam and Steam's data in
  // the app's folder) and Snap's (in the snap's common folder). Each lists its libraries by
  // their host paths.
  static constexpr const char* kSteamFolders[] = {
      "/.steam/steam",
      "/.local/share/Steam",
      "/.var/app/com.valvesoftware.Steam/.steam/steam",
      "/.var/app/com.valvesoftware.Steam/.local/share/Steam",
      "/snap/steam/common/.steam/steam",
      "/snap/steam/common/.local/share/Steam",
  };
  for (const char* steam : kSteamFolders) {
    const std::string folder = home + steam;
    add(folder);
    for (const std::string& library : ListedLibraries(folder + "/steamapps/libraryfolders.vdf"))
      add(library);
  }
  return prefixes;
}

}  // namespace platform::posix

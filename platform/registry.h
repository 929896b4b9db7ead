// Read-only access to the Windows registry (on POSIX: the registry files of the Wine
// prefix named by WINEPREFIX, ~/.wine by default, or of a Proton prefix).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class RegistryRoot { kCurrentUser, kLocalMachine };

// A place with a registry and drives of its own that may stand in for the system's when that
// holds no simulator (on POSIX a Proton prefix of FSX: Steam Edition). The default place is
// the system's own.
struct RegistryPlace {
  std::string name;      // as the user is told of it, in the ANSI code page; empty: the system's
  std::string location;  // where the platform finds it; read by nothing outside platform/
};

enum class RegistryRead {
  kText,        // a text value (plain or expandable, not expanded)
  kMissing,     // no value of that name, or no open key
  kNotText,     // the value exists but is of another type
  kUnreadable,  // the value exists but could not be read
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Selects a root and closes any open key.
  virtual void SelectRoot(RegistryRoot root) = 0;
  // False when the selected root's store is there but cannot be used (a file of it that
  // cannot be read, a prefix of another user); |error| then says why. A store that is not
  // there at all is usable and holds no keys.
  virtual bool RootUsable(std::string* error) { return true; }
  // Opens a key below the root (path begins with "\"). Key names compare without case.
  // A key below HKLM\Software is looked for in the 32-bit view first, then the 64-bit one.
  virtual bool OpenKeyReadOnly(const std::string& path) = 0;
  // Opens a key as a 64-bit program sees it: below HKLM\Software only the 64-bit view, where
  // the installers of 64-bit programs write (a 32-bit system has that one view alone).
  virtual bool OpenKey64ReadOnly(const std::string& path) = 0;
  // Reads a value of the open key; a text is taken up to its first NUL.
  virtual RegistryRead ReadText(const std::string& name, std::string* value) = 0;
  // Whether |path| (a Windows path) is a folder on the drives of this registry's place.
  virtual bool FolderExists(const std::string& path) = 0;
};

// The registry of |place|. For the default place that is the system's: on POSIX the one of
// the prefix the run is bound to (BindPathsToPlace), else the prefix WINEPREFIX names.
std::unique_ptr<Registry> OpenRegistry(const RegistryPlace& place);
inline std::unique_ptr<Registry> OpenSystemRegistry() { return OpenRegistry(RegistryPlace()); }

// Other places whose registry (and drives) may stand in for the system's when that holds
// no simulator: on POSIX with WINEPREFIX unset, the Proton prefixes of FSX: Steam Edition;
// none on Windows.
std::vector<RegistryPlace> AlternativeRegistries();

// Binds the run to |place|: from now on every Windows path of the file system lies on its
// drives and the system's registry is its one. Made once, after the run chose the place it
// works in; nothing for the default place, and nothing on Windows.
void BindPathsToPlace(const RegistryPlace& place);

}  // namespace platform

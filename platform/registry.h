// Read-only access to the Windows registry (on POSIX: the registry files of the Wine
// prefix named by WINEPREFIX, ~/.wine by default, or a Proton prefix chosen in its place).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class RegistryRoot { kCurrentUser, kLocalMachine };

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
};

// The system's registry.
std::unique_ptr<Registry> OpenSystemRegistry();

// Other places whose registry (and drives) may stand in for the system's when that holds
// no simulator: on POSIX with WINEPREFIX unset, the Proton prefixes of FSX: Steam Edition
// (host paths in the ANSI code page); none on Windows.
std::vector<std::string> AlternativeRegistries();

// From now on OpenSystemRegistry() and every Windows path use |place|, one of
// AlternativeRegistries(); an empty text goes back to the system's own.
void UseAlternativeRegistry(const std::string& place);

}  // namespace platform

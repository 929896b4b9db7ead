// Finds the installed simulators (FS9, FSX and the others of simulators.h) and their
// folders in the registry: TSimulatorRegistry::Probe reads them and gives what it found as a value;
// the registry then also serves as read access for locating the library.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "discovery/simulator_versions.h"
#include "platform/registry.h"

struct TSimulator;

// What the probe of one place's registry found.
struct TInstalledSimulators {
  TSimulatorVersions FVersions;  // the version numbers of simulators.h that were found
  // Those of FVersions whose installation folder is not there (left behind by an uninstall).
  TSimulatorVersions FFolderMissing;
  // The installation folder of each of FVersions, ending with "\".
  std::map<int32_t, std::string> FFolders;

  // The installation folder of |version|; empty when not installed.
  const std::string& SimPath(int32_t version) const;
};

// Read-only registry access that raises ERegistryException for a value that is not text.
class TRegistry {
 public:
  explicit TRegistry(std::unique_ptr<platform::Registry> registry);
  virtual ~TRegistry() = default;
  // Raises ERegistryException when the root's store cannot be used (see platform::Registry).
  void SelectRoot(platform::RegistryRoot root);
  bool OpenKeyReadOnly(const std::string& path);
  // The key in the 64-bit view alone (see platform::Registry).
  bool OpenKey64ReadOnly(const std::string& path);
  // The value's text; empty when the value does not exist.
  std::string ReadString(const std::string& name);
  // Whether |path| is a folder on the drives of the registry's place.
  bool FolderExists(const std::string& path);

 private:
  std::unique_ptr<platform::Registry> registry_;
};

class TSimulatorRegistry : public TRegistry {
 public:
  explicit TSimulatorRegistry(std::unique_ptr<platform::Registry> registry);

  // The simulators this registry names, their folders, and which of those are not there.
  // Raises ERegistryException for a value that is not text or a root that cannot be used.
  TInstalledSimulators Probe();

  // A place's registry and what its probe found.
  struct TProbedPlace {
    platform::RegistryPlace FPlace;  // the default (the system's) or another place
    std::unique_ptr<TSimulatorRegistry> FRegistry;
    TInstalledSimulators FInstalled;
  };
  // The probe of |place|'s registry.
  static TProbedPlace ProbePlace(const platform::RegistryPlace& place);
  // Probes the system's registry; when it holds no simulator, each of the platform's
  // alternative places in turn, and gives the first that holds one. An alternative whose
  // probe raises a registry error is passed over: |passed_over| hears its name and the
  // error's message; when no place holds a simulator, the first such error is raised again,
  // else the system's probe is given.
  static TProbedPlace ProbeAnyRegistry(
      const std::function<void(const std::string& other, const std::string& error)>& passed_over);

 private:
  std::string ReadFS9MachinePath();
  std::string ReadSetupPath(const TSimulator& sim);
  // The simulators other than FS9 and FSX: one key and one value each.
  void ProbeOtherSimulators(TInstalledSimulators* found);
  void NoteMissingFolders(TInstalledSimulators* found);
};

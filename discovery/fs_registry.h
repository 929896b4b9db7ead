// Finds the installed simulators (FS9, FSX and the others of simulators.h) and their
// folders in the registry. The whole probe runs
// in the constructor; the object then also serves as read access to the registry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/simulator_versions.h"
#include "platform/registry.h"

// Read-only registry access that raises ERegistryException for a value that is not text.
struct TSimulator;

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

 private:
  std::unique_ptr<platform::Registry> registry_;
};

class TFSRegistry : public TRegistry {
 public:
  // Probes the system's registry.
  TFSRegistry();
  // Probes the given registry (tests hand in their own).
  explicit TFSRegistry(std::unique_ptr<platform::Registry> registry);

  // Probes the system's registry; when it holds no simulator, each of the platform's
  // alternative registries in turn, and makes the first that holds one the system's for the
  // rest of the run. |place| names it, and stays empty when the system's own was kept. An
  // alternative whose probe raises a registry error is passed over: |passed_over| hears its
  // name and the error's message; when no place holds a simulator, the first such error is
  // raised again.
  static std::unique_ptr<TFSRegistry> ProbeAnyRegistry(
      std::string* place,
      const std::function<void(const std::string& other, const std::string& error)>& passed_over);

  std::string FFS9Path;          // ends with "\" when not empty
  std::string FFSXPath;          // ends with "\" when not empty
  TSimulatorVersions FVersions;  // the version numbers of simulators.h that were found
  // Those of FVersions whose installation folder is not there (left behind by an uninstall).
  TSimulatorVersions FFolderMissing;

  // The installation folder of |version| (ending with "\"); empty when not installed.
  const std::string& SimPath(int32_t version) const;

 private:
  void Probe();
  std::string ReadSetupPath(const TSimulator& sim);

  // The folders of the simulators other than FS9 and FSX, by position in kSimulators.
  std::vector<std::string> FOtherPaths;
};

// Finds the installed FS9 and FSX and their folders in the registry. The whole probe runs
// in the constructor; the object then also serves as read access to the registry.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>

#include "platform/registry.h"

// Read-only registry access that raises ERegistryException for a value that is not text.
class TRegistry {
 public:
  explicit TRegistry(std::unique_ptr<platform::Registry> registry);
  virtual ~TRegistry() = default;
  void SelectRoot(platform::RegistryRoot root);
  bool OpenKeyReadOnly(const std::string& path);
  // The value's text; empty when the value does not exist.
  std::string ReadString(const std::string& name);

 private:
  std::unique_ptr<platform::Registry> registry_;
};

class TFSRegistry : public TRegistry {
 public:
  // Probes the system's registry, or the one the installed test factory makes.
  TFSRegistry();
  // Probes the given registry (tests hand in their own).
  explicit TFSRegistry(std::unique_ptr<platform::Registry> registry);

  // Makes every TFSRegistry() created from now on probe what |factory| returns instead of
  // the system's registry; nullptr goes back to the system's registry.
  using RegistryFactory = std::function<std::unique_ptr<platform::Registry>()>;
  static void UseRegistryForTesting(RegistryFactory factory);

  std::string FFS9Path;        // ends with "\" when not empty
  std::string FFSXPath;        // ends with "\" when not empty
  std::bitset<256> FVersions;  // 9 and/or 10

 private:
  void Probe();
};

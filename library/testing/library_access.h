// Test access to what a scenery library document otherwise gets only from a located library
// or a load: tests that build a document by hand set it directly.
#pragma once

#include <cstdint>
#include <string>

#include "library/scenery_library.h"

class TSceneryLibraryTestAccess {
 public:
  static void SetFileName(TSceneryLibrary& doc, const std::string& file) {
    doc.FCfgFileName = file;
  }
  static void SetSimFolder(TSceneryLibrary& doc, const std::string& folder) {
    doc.FSimFolder = folder;
  }
  static void SetSimVersion(TSceneryLibrary& doc, int32_t version) { doc.FSimVersion = version; }
  static void SetModified(TSceneryLibrary& doc, bool modified) { doc.FModified = modified; }
  static void SetLoadWarnings(TSceneryLibrary& doc, int32_t warnings) {
    doc.FLoadWarnings = warnings;
  }
};

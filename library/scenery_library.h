// The scenery library document: scenery.cfg held as an ordered list of sections, each
// with its TSceneryArea record; loading, saving and lookups. Where it is comes from
// LocateLibrary (library_location.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/string_list.h"
#include "library/scenery_area.h"

class TIniValues;
struct TLibraryLocation;

enum TLoadWarning : int32_t { lwDuplicateSections = 1, lwDuplicateLayers = 2 };

class TSceneryLibrary {
 public:
  // An empty document, which has located nothing.
  TSceneryLibrary() = default;

  // Makes the located library this document's own (its file, simulator folder and version)
  // and loads its file.
  void Load(const TLibraryLocation& location);

  // Replaces the whole library by the content of |file_name|.
  void LoadFromFile(const std::string& file_name);
  // The same load from a scenery.cfg text held in memory.
  void LoadFromText(const std::string& text);
  // Writes the library to |file_name|, or to its own file when it is empty.
  void SaveToFile(const std::string& file_name);

  bool IsArea(int index) const;
  static int CompareLayerNumbers(const TStringList& list, int index1, int index2);
  void SortAreas();
  void ComputeMaxAreaNumber();
  void SortSections();
  // The scenery.cfg text of the sections in their current order (SaveToFile writes them
  // in the order SortSections gives).
  std::string BuildText() const;

  int IndexOfLayer(int32_t layer);
  int IndexOfLocal(const std::string& path) const;
  int IndexOfTitle(const std::string& title) const;
  // False when no area holds |layer|.
  bool ActivateLayer(int32_t layer);
  int32_t FindLayerByPath(const std::string& path, bool activate);
  int32_t FindLayerByTitle(const std::string& title, bool activate);

  TSceneryArea* Layer(int index) const { return FSections.ObjectAs<TSceneryArea>(index); }

  // What Load was given: the library's own file, the simulator's folder (ending with "\")
  // and its version; empty and 0 before.
  const std::string& FileName() const { return FCfgFileName; }
  const std::string& SimFolder() const { return FSimFolder; }
  int32_t SimVersion() const { return FSimVersion; }

  // The sections in their order, each owning its TSceneryArea record ([General]'s too).
  TStringList& Sections() { return FSections; }
  const TStringList& Sections() const { return FSections; }

  // Whether the library has changes its own file does not hold yet.
  bool Modified() const { return FModified; }
  void MarkModified() { FModified = true; }

  // The highest area number in use, as the last load or ComputeMaxAreaNumber found it and
  // the editing since keeps it.
  int32_t MaxAreaNumber() const { return FMaxAreaNumber; }
  void SetMaxAreaNumber(int32_t number) { FMaxAreaNumber = number; }

  // The TLoadWarning flags of the last load, until the layers are renumbered.
  int32_t LoadWarnings() const { return FLoadWarnings; }
  void ClearLoadWarnings() { FLoadWarnings = 0; }

  // The layer the last lookup by path or title found (-1: none), which operations given
  // layer -1 work on; 0 before any lookup.
  int32_t FoundLayer() const { return FFoundLayer; }
  void SetFoundLayer(int32_t layer) { FFoundLayer = layer; }

 private:
  // Tests build documents by hand without a located library or a load.
  friend class TSceneryLibraryTestAccess;

  std::string FCfgFileName;
  std::string FSimFolder;
  int32_t FSimVersion = 0;
  TStringList FSections{true};
  bool FModified = false;
  int32_t FMaxAreaNumber = 0;
  int32_t FLoadWarnings = 0;
  int32_t FFoundLayer = 0;

  // Builds the library from a loaded engine (the steps shared by both loads).
  // |file_name| (empty for a text in memory) is named in the report of a bad value.
  void LoadFromEngine(const TIniValues& ini, const std::string& file_name);
  // The positions of FSections in the order SortSections gives them.
  std::vector<int> NameOrder() const;
  // The text of the sections at |order|'s positions, in that order.
  std::string BuildText(const std::vector<int>& order) const;
  // True when SortAreas would leave the list as it is.
  bool InLayerOrder() const;
  // Remembers the layer of the area at |index| (-1: none), activating it when asked.
  int32_t TakeFoundLayer(int index, bool activate);
};

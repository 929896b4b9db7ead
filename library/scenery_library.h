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

class TSceneryLibrary : public TObject {
 public:
  // An empty document, which has located nothing.
  TSceneryLibrary() = default;
  ~TSceneryLibrary() override = default;

  // Makes the located library this document's own (its file, simulator folder and version)
  // and loads its file.
  void Load(const TLibraryLocation& location);

  // Replaces the whole library by the content of |file_name|.
  virtual void LoadFromFile(const std::string& file_name);
  // The same load from a scenery.cfg text held in memory.
  void LoadFromText(const std::string& text);
  // Writes the library to |file_name|, or to FCfgFileName when it is empty.
  virtual void SaveToFile(const std::string& file_name);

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

  std::string FCfgFileName;
  std::string FSimFolder;
  int32_t FSimVersion = 0;  // the located simulator's version; 0 before
  TStringList FSections{true};
  bool FModified = false;
  int32_t FMaxAreaNumber = 0;
  int32_t FLoadWarnings = 0;
  int32_t FFoundLayer = 0;

 private:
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

// Every operation a command performs on the scenery library document it holds: the
// scenery check, layer editing, and installing and removing scenery folders, and the save
// that settles the backups of installations and removals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/scenery_library.h"

class TMessageSink;
struct TLibraryLocation;

class TConfigurator {
 public:
  // An empty configurator; |sink| (may be null) hears its progress and messages.
  explicit TConfigurator(TMessageSink* sink) : FSink(sink) {}

  // The document, for what reads or builds it directly.
  TSceneryLibrary& Library() { return FLibrary; }
  const TSceneryLibrary& Library() const { return FLibrary; }

  // The document's loads and lookups, as the commands use them.
  void Load(const TLibraryLocation& location) { FLibrary.Load(location); }
  void LoadFromFile(const std::string& file_name) { FLibrary.LoadFromFile(file_name); }
  // Loads the configuration |file_name| as the library, to be saved to the library's own
  // file.
  void ActivateConfiguration(const std::string& file_name);
  bool ActivateLayer(int32_t layer) { return FLibrary.ActivateLayer(layer); }
  int32_t FindLayerByPath(const std::string& path, bool activate) {
    return FLibrary.FindLayerByPath(path, activate);
  }
  int32_t FindLayerByTitle(const std::string& title, bool activate) {
    return FLibrary.FindLayerByTitle(title, activate);
  }

  static std::string AreaSectionName(int32_t area_number);
  // The area number a new area takes: the next one, or past 999 the lowest free one;
  // -1 when none is free.
  int32_t FreeAreaNumber() const;
  // Mode 0 closes a gap above |layer|, mode 1 opens one at |layer|. False, and nothing
  // changes, when a layer number would pass the 32-bit range.
  bool ShiftLayerNumbers(int mode, int32_t layer);
  // Whether opening a gap at |layer| keeps every layer number within the 32-bit range.
  bool CanOpenGapAt(int64_t layer) const;
  // The area whose folder is |folded| (a FoldedPath without trailing delimiter), however
  // its stored folder is spelt; -1 for none.
  int IndexOfFolder(const std::string& folded) const;
  // Frees the area at |index| and deletes its entry, giving its area number back when it
  // was the highest, and closes the gap its layer leaves. Marks the library modified.
  void RemoveArea(int index);
  void CheckSceneryCfg(bool repair);

  // Layer editing. The operations that return a Boolean give false when they changed
  // nothing: no area held the layer, title or folder, it was protected, or it had no
  // neighbour to change places with.
  void SortLayers();
  bool MoveLayerDown(int32_t layer);
  bool MoveLayerUp(int32_t layer);
  // The layer number the new area got; -1 when it was refused, with a line saying why.
  int32_t InsertLayer(const std::string& path, const std::string& title, int32_t layer);
  bool DeleteLayer(int32_t layer);
  bool DeleteLayerByTitle(const std::string& title);
  void DeleteInactiveLayers();
  bool ToggleLayer(int32_t layer);
  // Both give whether any area matched.
  bool SetAddonSceneryActive(bool active);
  bool SetNamedSceneryActive(const std::string& text, bool active);
  void NumberLayersByPosition();
  static std::string TitleFromPath(const std::string& text);

  // Scenery folders. The copy and the removal give false when they refused to start (no
  // such area, a protected one, a folder the guards keep); a file that could not be copied
  // or deleted shows only by its missing dot.
  bool CopySceneryFiles(const std::string& source, const std::string& destination, int mode);
  bool RemoveSceneryFiles(int32_t layer);
  // A backup of |title| whose area is no longer in the library is stale: it is replaced
  // by a fresh one and the insertion goes ahead.
  bool InsertSceneryLayer(const std::string& path, const std::string& title);
  // True when the area was deleted (its backup goes once the library is saved), or when
  // there was no such area but a stale backup of its title, which goes too. Either way a
  // line says why when it is false.
  bool RemoveSceneryLayer(const std::string& title);
  // The backup of scenery.cfg that InsertSceneryLayer takes for |title|.
  std::string BackupFileName(const std::string& title) const;

  // Saving the library itself also settles the backups of this run's insertions and
  // removals: those of insertions are kept once the library holds their areas, and deleted
  // when it could not be saved; those of removals are deleted only once it was saved.
  void SaveToFile(const std::string& file_name);
  // Deletes the backups of this run's insertions that the library on disk does not hold,
  // for a run that ends without saving them.
  void DiscardUnsavedBackups();
  // Backups that could not be deleted after the save (each had its line).
  int BackupsLeft() const { return FBackupsLeft; }

 private:
  TSceneryLibrary FLibrary;
  TMessageSink* FSink;  // where progress and messages go
  // Backups written by InsertSceneryLayer whose insertion is not saved yet.
  std::vector<std::string> FUnsavedBackups;
  // Backups to delete once the library without their areas is saved; |stale| when the area
  // was gone before the command that asked for it.
  struct TDoomedBackup {
    std::string name;
    bool stale;
  };
  std::vector<TDoomedBackup> FDoomedBackups;
  int FBackupsLeft = 0;

  // Message |message| as one line, when there is a sink.
  void Say(int message, const std::string& arg, const std::string& arg2 = std::string());

  // Where a new area goes, as InsertLayer works it out.
  struct TInsertion {
    std::string local;
    int position;
    int32_t number;
    int32_t area_number;
  };
  // Works out the insertion of |path| at |layer| (-1: after the last) without changing
  // anything; false, with a line saying why, when it is refused.
  bool PlanInsertion(const std::string& path, const std::string& title, int32_t layer,
                     TInsertion* plan);
  // Makes the planned insertion and gives its layer number.
  int32_t Insert(const TInsertion& plan, const std::string& title);
  // Whether an area of the library has a title whose backup is |backup|.
  bool BackupHasItsArea(const std::string& backup) const;
  // Deletes the backups of FDoomedBackups, after the library was saved.
  void DeleteDoomedBackups();
};

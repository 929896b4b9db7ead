// The scenery library document with every operation a command performs on it: the
// scenery check, layer editing, and installing and removing scenery folders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/scenery_library.h"

class TOrvikFSProgObj;

class TFsTessaro : public TFSLumara {
 public:
  TFsTessaro(int32_t sim_choice, TOrvikFSProgObj* prog_obj,
             const std::function<void(const std::string&)>& before_load = nullptr);

  static std::string AreaSectionName(int32_t area_number);
  int32_t NextAreaNumber() const { return FMaxAreaNumber + 1; }
  // Mode 0 closes a gap above |layer|, mode 1 opens one at |layer|.
  void ShiftLayerNumbers(int mode, int32_t layer);
  // Frees the area at |index| and deletes its entry, giving its area number back when it
  // was the highest, and closes the gap its layer leaves. Sets FModified.
  void RemoveArea(int index);
  void CheckSceneryCfg(bool repair);

  // Layer editing.
  void SortLayers();
  void MoveLayerDown(int32_t layer);
  void MoveLayerUp(int32_t layer);
  int32_t InsertLayer(const std::string& path, const std::string& title, int32_t layer);
  bool DeleteLayer(int32_t layer);
  bool DeleteLayerByTitle(const std::string& title);
  void DeleteInactiveLayers();
  void ToggleLayer(int32_t layer);
  void SetAddonSceneryActive(bool active);
  void SetNamedSceneryActive(const std::string& text, bool active);
  void NumberLayersByPosition();
  static std::string TitleFromPath(const std::string& text);

  // Scenery folders.
  void CopySceneryFiles(const std::string& source, const std::string& destination, int mode);
  void RemoveSceneryFiles(int32_t layer);
  bool InsertSceneryLayer(const std::string& path, const std::string& title);
  bool RemoveSceneryLayer(const std::string& title);
  // The backup of scenery.cfg that InsertSceneryLayer takes for |title|.
  std::string BackupFileName(const std::string& title) const;

  // Saving the library itself also settles the backups of this run's insertions: they
  // are kept once the library holds their areas, and deleted when it could not be saved.
  void SaveToFile(const std::string& file_name) override;

  TOrvikFSProgObj* FProgObj;
  // Backups written by InsertSceneryLayer whose insertion is not saved yet.
  std::vector<std::string> FUnsavedBackups;

 protected:
  // For tests: a configurator that has located nothing.
  TFsTessaro(Empty e, TOrvikFSProgObj* prog_obj) : TFSLumara(e), FProgObj(prog_obj) {}
};

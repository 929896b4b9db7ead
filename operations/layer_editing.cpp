// Editing the library in memory: renumbering, moving, inserting, deleting, activating and
// toggling layers. Nothing here touches scenery.cfg; the caller saves when FModified is set.
#include <algorithm>
#include <cstdint>
#include <string>

#include "frame/ansi_text.h"
#include "frame/file_helpers.h"
#include "operations/relative_path.h"
#include "operations/tessaro.h"
#include "platform/file_system.h"

namespace {

constexpr int kMaxSections = 1000;
constexpr std::string_view kAddonScenery = "Addon Scenery\\";

bool HasSceneryFolder(const std::string& path) {
  return platform::DirectoryExists(IncludeTrailingDelimiter(path) + "scenery");
}

}  // namespace

void TFsTessaro::NumberLayersByPosition() {
  for (int i = 0; i < FSections.Count(); ++i) {
    if (IsArea(i)) Layer(i)->FLayer = i;
  }
}

std::string TFsTessaro::TitleFromPath(const std::string& text) {
  if (StartsText(kAddonScenery, text)) return text.substr(kAddonScenery.size());
  return text;
}

void TFsTessaro::SortLayers() {
  NumberLayersByPosition();
  for (int i = 0; i < FSections.Count(); ++i) {
    if (IsArea(i)) FSections.SetString(i, AreaSectionName(Layer(i)->FLayer));
  }
  FLoadWarnings = 0;
  FModified = true;
}

// Both moves take the nearest layer number that an area holds in the probed range, which is
// what probing number after number with IndexOfLayer finds, in one pass over the list: a
// layer number read from a file can be far away from its neighbours.
void TFsTessaro::MoveLayerDown(int32_t layer) {
  if (layer == -1) layer = FFoundLayer;
  const int a = IndexOfLayer(layer);
  if (a < 0 || layer <= 1) return;
  int32_t lower = 0;
  for (int i = 0; i < FSections.Count(); ++i) {
    if (!IsArea(i)) continue;
    const int32_t n = Layer(i)->FLayer;
    if (n >= 1 && n < layer && n > lower) lower = n;
  }
  if (lower == 0) return;
  const int b = IndexOfLayer(lower);
  Layer(a)->FLayer = lower;
  Layer(b)->FLayer = layer;
  FSections.Exchange(a, b);
  FModified = true;
}

void TFsTessaro::MoveLayerUp(int32_t layer) {
  if (layer == -1) layer = FFoundLayer;
  const int a = IndexOfLayer(layer);
  if (a < 0) return;
  // The next number is always probed; beyond it, only numbers below the entry count.
  const int64_t limit = std::max<int64_t>(int64_t{layer} + 1, FSections.Count() - 1);
  int64_t higher = limit + 1;
  for (int i = 0; i < FSections.Count(); ++i) {
    if (!IsArea(i)) continue;
    const int64_t n = Layer(i)->FLayer;
    if (n > layer && n <= limit && n < higher) higher = n;
  }
  if (higher > limit) return;
  const int b = IndexOfLayer(static_cast<int32_t>(higher));
  Layer(a)->FLayer = static_cast<int32_t>(higher);
  Layer(b)->FLayer = layer;
  FSections.Exchange(a, b);
  FModified = true;
}

int32_t TFsTessaro::InsertLayer(const std::string& path, const std::string& title, int32_t layer) {
  const std::string local = ExcludeTrailingDelimiter(RelativeToFolder(FSimFolder, path));
  if (FSections.Count() >= kMaxSections || local.empty() || IndexOfLocal(local) >= 0) return -1;
  if (!HasSceneryFolder(local) && !(IsRelativePath(local) && HasSceneryFolder(FSimFolder + local)))
    return -1;
  // An area with a layer number below 1 is saved without its keys, and the next load of
  // scenery.cfg fails on it.
  if (layer != -1 && layer < 1) return -1;

  int position = FSections.Count();
  int32_t number = layer;
  if (layer != -1) {
    const int holder = IndexOfLayer(layer);
    if (holder >= 0) position = holder;
  } else {
    number = FSections.Count() >= 2 ? Layer(FSections.Count() - 1)->FLayer + 1 : 1;
    if (number < 1) return -1;
  }
  ShiftLayerNumbers(1, number);

  const std::string area_title = SameText(title, local) ? TitleFromPath(title) : title;
  auto* area =
      new TFSScnLayer(area_title, local, std::string(), number, true, false, std::string(), -1);
  FSections.Insert(position, AreaSectionName(NextAreaNumber()), area);
  ++FMaxAreaNumber;
  FModified = true;
  return number;
}

bool TFsTessaro::DeleteLayer(int32_t layer) {
  if (layer == -1) layer = FFoundLayer;
  const int index = IndexOfLayer(layer);
  if (index < 1 || Layer(index)->FRequired) return false;
  RemoveArea(index);
  return true;
}

bool TFsTessaro::DeleteLayerByTitle(const std::string& title) {
  FFoundLayer = -1;
  const int index = IndexOfTitle(title);
  if (index < 1 || Layer(index)->FRequired) return false;
  RemoveArea(index);
  return true;
}

void TFsTessaro::DeleteInactiveLayers() {
  int index = 0;
  while (index < FSections.Count()) {
    const TFSScnLayer* area = Layer(index);
    if (area == nullptr || area->FActive || area->FRequired) {
      ++index;
      continue;
    }
    RemoveArea(index);
  }
  // Several areas may have gone; the highest area number left is counted afresh.
  ComputeMaxAreaNumber();
}

void TFsTessaro::ToggleLayer(int32_t layer) {
  if (layer == -1) layer = FFoundLayer;
  const int index = IndexOfLayer(layer);
  if (index < 0 || Layer(index)->FRequired) return;
  Layer(index)->FActive = !Layer(index)->FActive;
  FModified = true;
}

void TFsTessaro::SetAddonSceneryActive(bool active) {
  for (int i = 0; i < FSections.Count(); ++i) {
    TFSScnLayer* area = Layer(i);
    if (area == nullptr || area->FRequired || !StartsText(kAddonScenery, area->FLocal)) continue;
    area->FActive = active;
    FModified = true;
  }
}

void TFsTessaro::SetNamedSceneryActive(const std::string& text, bool active) {
  for (int i = 0; i < FSections.Count(); ++i) {
    TFSScnLayer* area = Layer(i);
    if (area == nullptr || area->FRequired || FindText(area->FLocal, text) == std::string::npos)
      continue;
    area->FActive = active;
    FModified = true;
  }
}

// Editing the library in memory: renumbering, moving, inserting, deleting, activating and
// toggling layers. Nothing here touches scenery.cfg; the caller saves when the library is modified.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/file_helpers.h"
#include "frame/message_numbers.h"
#include "library/area_number.h"
#include "operations/configurator.h"
#include "operations/folded_path.h"
#include "operations/relative_path.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

namespace {

constexpr int kMaxSections = 1000;
// Section names hold three digits: "Area.1000" reads back as area 100.
constexpr int32_t kMaxAreaNumber = 999;
constexpr std::string_view kAddonScenery = "Addon Scenery\\";

bool HasSceneryFolder(const std::string& path) {
  return platform::DirectoryExists(IncludeTrailingDelimiter(path) + "scenery");
}

// The area number the section name |name| stands for; -1 for none.
int32_t AreaNumberOf(const std::string& name) {
  int32_t number;
  return ReadAreaNumber(name, &number) ? number : -1;
}

}  // namespace

void TConfigurator::NumberLayersByPosition() {
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (FLibrary.IsArea(i)) FLibrary.Layer(i)->FLayer = i;
  }
}

std::string TConfigurator::TitleFromPath(const std::string& text) {
  if (StartsText(kAddonScenery, text)) return text.substr(kAddonScenery.size());
  return text;
}

void TConfigurator::SortLayers() {
  NumberLayersByPosition();
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (FLibrary.IsArea(i))
      FLibrary.Sections().SetString(i, AreaSectionName(FLibrary.Layer(i)->FLayer));
  }
  FLibrary.ClearLoadWarnings();
  FLibrary.MarkModified();
}

// Both moves take the nearest layer number that an area holds in the probed range, which is
// what probing number after number with IndexOfLayer finds, in one pass over the list: a
// layer number read from a file can be far away from its neighbours.
bool TConfigurator::MoveLayerDown(int32_t layer) {
  if (layer == -1) layer = FLibrary.FoundLayer();
  const int a = FLibrary.IndexOfLayer(layer);
  if (a < 0 || layer <= 1) return false;
  int32_t lower = 0;
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (!FLibrary.IsArea(i)) continue;
    const int32_t n = FLibrary.Layer(i)->FLayer;
    if (n >= 1 && n < layer && n > lower) lower = n;
  }
  if (lower == 0) return false;
  const int b = FLibrary.IndexOfLayer(lower);
  FLibrary.Layer(a)->FLayer = lower;
  FLibrary.Layer(b)->FLayer = layer;
  FLibrary.Sections().Exchange(a, b);
  FLibrary.MarkModified();
  return true;
}

bool TConfigurator::MoveLayerUp(int32_t layer) {
  if (layer == -1) layer = FLibrary.FoundLayer();
  const int a = FLibrary.IndexOfLayer(layer);
  if (a < 0) return false;
  // The next number is always probed; beyond it, only numbers below the entry count.
  const int64_t limit = std::max<int64_t>(int64_t{layer} + 1, FLibrary.Sections().Count() - 1);
  int64_t higher = limit + 1;
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (!FLibrary.IsArea(i)) continue;
    const int64_t n = FLibrary.Layer(i)->FLayer;
    if (n > layer && n <= limit && n < higher) higher = n;
  }
  if (higher > limit) return false;
  const int b = FLibrary.IndexOfLayer(static_cast<int32_t>(higher));
  FLibrary.Layer(a)->FLayer = static_cast<int32_t>(higher);
  FLibrary.Layer(b)->FLayer = layer;
  FLibrary.Sections().Exchange(a, b);
  FLibrary.MarkModified();
  return true;
}

int TConfigurator::IndexOfFolder(const std::string& folded) const {
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (!FLibrary.IsArea(i)) continue;
    const std::string& stored = FLibrary.Layer(i)->FLocal;
    if (NeedsFolding(stored) ? SameText(ExcludeTrailingDelimiter(FoldedPath(stored)), folded)
                             : SameText(stored, folded))
      return i;
  }
  return -1;
}

int32_t TConfigurator::FreeAreaNumber() const {
  if (FLibrary.MaxAreaNumber() < kMaxAreaNumber) return FLibrary.MaxAreaNumber() + 1;
  std::vector<bool> taken(kMaxAreaNumber + 1);
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (!FLibrary.IsArea(i)) continue;
    const int32_t number = AreaNumberOf(FLibrary.Sections().Strings(i));
    if (number >= 1 && number <= kMaxAreaNumber) taken[number] = true;
  }
  for (int32_t number = 1; number <= kMaxAreaNumber; ++number) {
    if (!taken[number]) return number;
  }
  return -1;
}

int32_t TConfigurator::InsertLayer(const std::string& path, const std::string& title,
                                   int32_t layer) {
  TInsertion plan;
  return PlanInsertion(path, title, layer, &plan) ? Insert(plan, title) : -1;
}

bool TConfigurator::PlanInsertion(const std::string& path, const std::string& title, int32_t layer,
                                  TInsertion* plan) {
  // One folder has many spellings ("Harbour.", ".\Harbour"): the folded one is compared
  // and stored.
  plan->local = ExcludeTrailingDelimiter(RelativeToFolder(FLibrary.SimFolder(), FoldedPath(path)));
  const std::string& local = plan->local;
  const std::string shown = local.empty() ? ExcludeTrailingDelimiter(FLibrary.SimFolder()) : local;
  // An installer must learn why: a full library is no scenery that is installed already.
  if (FLibrary.Sections().Count() >= kMaxSections) {
    Say(kMsgLibraryFull, IntToStr(kMaxSections - 1), title);
    return false;
  }
  if (local.empty()) {
    Say(kMsgSimulatorFolderItself, shown, title);
    return false;
  }
  const int holder = IndexOfFolder(local);
  if (holder >= 0) {
    Say(kMsgFolderInLibrary, FLibrary.Layer(holder)->FLocal, FLibrary.Layer(holder)->FTitle);
    return false;
  }
  if (!HasSceneryFolder(local) &&
      !(IsRelativePath(local) && HasSceneryFolder(FLibrary.SimFolder() + local))) {
    Say(kMsgNoSceneryFolder, local, title);
    return false;
  }
  // An area with a layer number below 1 is saved without its keys, and the next load of
  // scenery.cfg fails on it.
  if (layer != -1 && layer < 1) {
    Say(kMsgNoLayerNumber, IntToStr(layer), title);
    return false;
  }
  plan->area_number = FreeAreaNumber();
  if (plan->area_number < 0) {
    Say(kMsgLibraryFull, IntToStr(kMaxAreaNumber), title);
    return false;
  }
  plan->position = FLibrary.Sections().Count();
  int64_t number = layer;
  if (layer != -1) {
    const int at = FLibrary.IndexOfLayer(layer);
    if (at >= 0) plan->position = at;
  } else {
    number = FLibrary.Sections().Count() >= 2
                 ? int64_t{FLibrary.Layer(FLibrary.Sections().Count() - 1)->FLayer} + 1
                 : 1;
  }
  // Opening the gap must not push the highest layer number past the 32-bit range.
  if (number < 1 || number > INT32_MAX) {
    Say(kMsgNoLayerNumber, IntToStr(number), title);
    return false;
  }
  if (!CanOpenGapAt(number)) {
    Say(kMsgNoLayerNumber,
        IntToStr(number) + " (the areas above would pass " + IntToStr(INT32_MAX) + ")", title);
    return false;
  }
  plan->number = static_cast<int32_t>(number);
  return true;
}

int32_t TConfigurator::Insert(const TInsertion& plan, const std::string& title) {
  ShiftLayerNumbers(1, plan.number);
  const std::string area_title = SameText(title, plan.local) ? TitleFromPath(title) : title;
  auto* area = new TSceneryArea(area_title, plan.local, std::string(), plan.number, true, false,
                                std::string(), -1);
  FLibrary.Sections().Insert(plan.position, AreaSectionName(plan.area_number), area);
  FLibrary.SetMaxAreaNumber(std::max(FLibrary.MaxAreaNumber(), plan.area_number));
  FLibrary.MarkModified();
  return plan.number;
}

bool TConfigurator::DeleteLayer(int32_t layer) {
  if (layer == -1) layer = FLibrary.FoundLayer();
  const int index = FLibrary.IndexOfLayer(layer);
  if (index < 1 || FLibrary.Layer(index)->FRequired) return false;
  RemoveArea(index);
  return true;
}

bool TConfigurator::DeleteLayerByTitle(const std::string& title) {
  FLibrary.SetFoundLayer(-1);
  const int index = FLibrary.IndexOfTitle(title);
  if (index < 1 || FLibrary.Layer(index)->FRequired) return false;
  RemoveArea(index);
  return true;
}

void TConfigurator::DeleteInactiveLayers() {
  int index = 0;
  while (index < FLibrary.Sections().Count()) {
    const TSceneryArea* area = FLibrary.Layer(index);
    if (area == nullptr || area->FActive || area->FRequired) {
      ++index;
      continue;
    }
    RemoveArea(index);
  }
  // Several areas may have gone; the highest area number left is counted afresh.
  FLibrary.ComputeMaxAreaNumber();
}

bool TConfigurator::ToggleLayer(int32_t layer) {
  if (layer == -1) layer = FLibrary.FoundLayer();
  const int index = FLibrary.IndexOfLayer(layer);
  if (index < 0 || FLibrary.Layer(index)->FRequired) return false;
  FLibrary.Layer(index)->FActive = !FLibrary.Layer(index)->FActive;
  FLibrary.MarkModified();
  return true;
}

bool TConfigurator::SetAddonSceneryActive(bool active) {
  bool matched = false;
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    TSceneryArea* area = FLibrary.Layer(i);
    if (area == nullptr || area->FRequired || !StartsText(kAddonScenery, area->FLocal)) continue;
    area->FActive = active;
    FLibrary.MarkModified();
    matched = true;
  }
  return matched;
}

bool TConfigurator::SetNamedSceneryActive(const std::string& text, bool active) {
  bool matched = false;
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    TSceneryArea* area = FLibrary.Layer(i);
    if (area == nullptr || area->FRequired || FindText(area->FLocal, text) == std::string::npos)
      continue;
    area->FActive = active;
    FLibrary.MarkModified();
    matched = true;
  }
  return matched;
}

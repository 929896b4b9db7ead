// The configurator itself and the routines its operations share.
#include "operations/configurator.h"

#include <cstdint>
#include <cstdio>

#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "platform/ansi_text.h"

void TConfigurator::Say(int message, const std::string& arg, const std::string& arg2) {
  if (FSink != nullptr) FSink->WriteMsg(kMsgText, FSink->FormatMsg(message, arg, arg2));
}

std::string TConfigurator::AreaSectionName(int32_t area_number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(area_number));
  return std::string("Area.") + digits;
}

bool TConfigurator::ShiftLayerNumbers(int mode, int32_t layer) {
  if (mode != 0 && mode != 1) return false;
  // Closing a gap lowers only numbers above |layer|, which cannot pass the range.
  if (mode == 1 && !CanOpenGapAt(layer)) return false;
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (!FLibrary.IsArea(i)) continue;
    TSceneryArea* area = FLibrary.Layer(i);
    if (mode == 0 && area->FLayer > layer) {
      --area->FLayer;
    } else if (mode == 1 && area->FLayer >= layer) {
      ++area->FLayer;
    }
  }
  return true;
}

bool TConfigurator::CanOpenGapAt(int64_t layer) const {
  for (int i = 0; i < FLibrary.Sections().Count(); ++i) {
    if (FLibrary.IsArea(i) && FLibrary.Layer(i)->FLayer >= layer &&
        FLibrary.Layer(i)->FLayer == INT32_MAX)
      return false;
  }
  return true;
}

void TConfigurator::RemoveArea(int index) {
  const int32_t highest = FLibrary.MaxAreaNumber();
  if (SameText(FLibrary.Sections().Strings(index), AreaSectionName(highest)))
    FLibrary.SetMaxAreaNumber(highest - 1);
  const int32_t layer = FLibrary.Layer(index)->FLayer;
  FLibrary.Sections().Delete(index);
  // An area without a proper layer number leaves no gap. Closing one at 0 or below would
  // push layer 1 down to 0, and an area with layer 0 is saved without its keys.
  if (layer >= 1) ShiftLayerNumbers(0, layer);
  FLibrary.MarkModified();
}

void TConfigurator::ActivateConfiguration(const std::string& file_name) {
  FLibrary.LoadFromFile(file_name);
  // The load leaves the library unmodified; the save rule is to write it to its own file.
  FLibrary.MarkModified();
}

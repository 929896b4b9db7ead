#include "library/scenery_library.h"

#include <algorithm>

#include "frame/ansi_text.h"
#include "frame/exceptions.h"
#include "library/comfort_ini_file.h"

namespace {

// True for "True"/"False" in any letter case, or a number that is not zero.
bool ReadFlag(const TComfortINIFile& ini, int section, const char* key) {
  std::string text = ini.ReadValue(section, key);
  if (SameText(text, "True")) return true;
  if (SameText(text, "False")) return false;
  double number;
  if (TryStrToFloat(text, &number)) return number != 0;
  throw EConvertError("'" + text + "' is not a valid boolean value");
}

int32_t ReadInteger(const TComfortINIFile& ini, int section, const char* key) {
  return StrToIntDef(ini.ReadValue(section, key), -1);
}

}  // namespace

void TFSLumara::LoadFromFile(const std::string& file_name) {
  FSections.Clear();
  TComfortINIFile ini(file_name, true);
  LoadFromEngine(ini);
}

void TFSLumara::LoadFromText(const std::string& text) {
  FSections.Clear();
  TComfortINIFile ini(std::string(), true);
  ini.LoadFromText(text);
  LoadFromEngine(ini);
}

void TFSLumara::LoadFromEngine(const TComfortINIFile& ini) {
  const int count = ini.SectionCount();
  FSections.Reserve(count);
  for (int i = 0; i < count; ++i) FSections.Add(ini.SectionName(i));

  for (int i = 0; i < count; ++i) {
    TFSScnLayer* layer;
    if (SameText(FSections.Strings(i), "General")) {
      bool clean_on_exit = ReadFlag(ini, i, "Clean_on_Exit");
      layer = new TFSScnLayer(ini.ReadValue(i, "Title"), "General",
                              ini.ReadValue(i, "Description"), -1, clean_on_exit, true,
                              std::string(), -1);
    } else {
      // A missing Exclude reads as empty and a missing GroupNum as -1, the same values the
      // defaults give, so the engine's sections are left untouched.
      std::string local = ini.ReadValue(i, "Local");
      std::string remote = ini.ReadValue(i, "Remote");
      int32_t number = ReadInteger(ini, i, "Layer");
      bool active = ReadFlag(ini, i, "Active");
      bool required = ReadFlag(ini, i, "Required");
      layer = new TFSScnLayer(ini.ReadValue(i, "Title"), std::move(local), std::move(remote),
                              number, active, required, ini.ReadValue(i, "Exclude"),
                              ReadInteger(ini, i, "GroupNum"));
    }
    FSections.SetObject(i, layer);
  }

  if (ini.HasDuplicateSections()) FLoadWarnings = lwDuplicateSections;
  ComputeMaxAreaNumber();
  SortAreas();
  for (int p = 2; p < FSections.Count(); ++p) {
    if (IsArea(p) && IsArea(p - 1) && Layer(p)->FLayer == Layer(p - 1)->FLayer) {
      FLoadWarnings |= lwDuplicateLayers;
      break;
    }
  }
  FModified = false;
}

bool TFSLumara::IsArea(int index) const {
  return FSections.Objects(index) != nullptr && !SameText(FSections.Strings(index), "General");
}

int TFSLumara::CompareLayerNumbers(const TStringList& list, int index1, int index2) {
  const TFSScnLayer* a = list.ObjectAs<TFSScnLayer>(index1);
  const TFSScnLayer* b = list.ObjectAs<TFSScnLayer>(index2);
  if (a == nullptr || b == nullptr) return 0;
  // Layer values come from hand-edited files; the plain int difference could overflow.
  int64_t d = int64_t{a->FLayer} - b->FLayer;
  return static_cast<int>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

void TFSLumara::SortAreas() {
  FSections.CustomSort(&TFSLumara::CompareLayerNumbers);
  int general = FSections.IndexOf("General");
  if (general < 0) throw EListError("List index out of bounds (-1): no [General] section");
  FSections.Move(general, 0);
}

void TFSLumara::ComputeMaxAreaNumber() {
  FMaxAreaNumber = 0;
  for (int i = 0; i < FSections.Count(); ++i) {
    if (!IsArea(i)) continue;
    const std::string& name = FSections.Strings(i);
    // The area number stands in characters 6 to 8: "Area.nnn".
    std::string_view digits = name.size() > 5 ? std::string_view(name).substr(5, 3)
                                               : std::string_view();
    int32_t number;
    if (!TryStrToInt(digits, &number)) {
      throw EConvertError("'" + std::string(digits) + "' is not a valid integer value (area '" +
                          name + "')");
    }
    FMaxAreaNumber = std::max(FMaxAreaNumber, number);
  }
}

#include "library/scenery_library.h"

#include <algorithm>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "library/area_number.h"
#include "library/ini_reader.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

namespace {

// SameText for an ASCII word: only the two cases of its letters fold to them.
bool IsWord(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((text[i] | 0x20) != lower_word[i]) return false;
  }
  return true;
}

// Where a value stands, for the report of one that cannot be converted: among 900 areas
// the message alone tells nobody what to mend.
struct TValuePlace {
  const std::string& file;  // empty for a text held in memory
  const std::string& section;
  std::string Describe(std::string_view key) const {
    std::string where = file.empty() ? std::string() : "file \"" + file + "\", ";
    return where + "section [" + section + "], key " + std::string(key);
  }
};

// True for "True"/"False" in any letter case, or a number that is not zero.
bool ReadFlag(std::string_view text, const TValuePlace& place, std::string_view key) {
  if (IsWord(text, "true")) return true;
  if (IsWord(text, "false")) return false;
  double number;
  if (TryStrToFloat(text, &number)) return number != 0;
  throw EConvertError("'" + std::string(text) + "' is not a valid boolean value (" +
                      place.Describe(key) + ")");
}

// The reader ends the text at its first NUL byte. NUL bytes that only pad the end (as a
// crash during a write can leave them) lose nothing; one with text after it would cut the
// library short, and the next save would drop every section behind it.
void CheckNulBytes(const std::string& text, const std::string& file_name) {
  const size_t nul = text.find('\0');
  if (nul == std::string::npos || text.find_first_not_of('\0', nul) == std::string::npos) return;
  const std::string name =
      file_name.empty() ? std::string("The library text") : "File " + QuotedFileName(file_name);
  throw EFOpenError(name + " holds a NUL byte at offset " + std::to_string(nul) +
                    " with more text after it");
}

int32_t ReadInteger(std::string_view text) { return StrToIntDef(text, -1); }

constexpr std::string_view kGeneralKeys[] = {"Title", "Description", "Clean_on_Exit"};
enum { gTitle, gDescription, gCleanOnExit, gCount };

// In the order the area's values are read: the first unreadable flag decides the error.
constexpr std::string_view kAreaKeys[] = {"Local",    "Remote",  "Layer",    "Active",
                                          "Required", "Exclude", "GroupNum", "Title"};
enum { aLocal, aRemote, aLayer, aActive, aRequired, aExclude, aGroupNum, aTitle, aCount };

}  // namespace

void TSceneryLibrary::LoadFromFile(const std::string& file_name) {
  FSections.Clear();
  // As the reader's own load: a missing file gives no sections.
  std::string text;
  if (!file_name.empty() && platform::FileExists(file_name)) {
    text = TIniReader::ReadWholeText(file_name);
  }
  CheckNulBytes(text, file_name);
  TIniValues ini(text, true);
  LoadFromEngine(ini, file_name);
}

void TSceneryLibrary::LoadFromText(const std::string& text) {
  FSections.Clear();
  CheckNulBytes(text, std::string());
  TIniValues ini(text, true);
  LoadFromEngine(ini, std::string());
}

void TSceneryLibrary::LoadFromEngine(const TIniValues& ini, const std::string& file_name) {
  const int count = ini.SectionCount();
  FSections.Reserve(count);
  for (int i = 0; i < count; ++i) FSections.Add(std::string(ini.SectionName(i)));

  std::string_view values[aCount];
  for (int i = 0; i < count; ++i) {
    TSceneryArea* layer;
    const TValuePlace place{file_name, FSections.Strings(i)};
    if (SameText(FSections.Strings(i), "General")) {
      ini.ReadValues(i, kGeneralKeys, gCount, values);
      bool clean_on_exit = ReadFlag(values[gCleanOnExit], place, kGeneralKeys[gCleanOnExit]);
      layer = new TSceneryArea(std::string(values[gTitle]), "General",
                               std::string(values[gDescription]), -1, clean_on_exit, true,
                               std::string(), -1);
    } else {
      // A missing Exclude reads as empty and a missing GroupNum as -1: the values the
      // defaults give, so the engine's sections need no entries added for them.
      ini.ReadValues(i, kAreaKeys, aCount, values);
      int32_t number = ReadInteger(values[aLayer]);
      bool active = ReadFlag(values[aActive], place, kAreaKeys[aActive]);
      bool required = ReadFlag(values[aRequired], place, kAreaKeys[aRequired]);
      layer = new TSceneryArea(std::string(values[aTitle]), std::string(values[aLocal]),
                               std::string(values[aRemote]), number, active, required,
                               std::string(values[aExclude]), ReadInteger(values[aGroupNum]));
    }
    FSections.SetObject(i, layer);
  }

  if (ini.HasDuplicateSections()) FLoadWarnings = lwDuplicateSections;
  ComputeMaxAreaNumber();
  SortAreas();
  // The areas are in layer order, so equal numbers stand next to each other, but a
  // repeated [General] can stand between them: compare each area with the previous area.
  const TSceneryArea* previous = nullptr;
  for (int p = 1; p < FSections.Count(); ++p) {
    if (!IsArea(p)) continue;
    if (previous != nullptr && previous->FLayer == Layer(p)->FLayer) {
      FLoadWarnings |= lwDuplicateLayers;
      break;
    }
    previous = Layer(p);
  }
  FModified = false;
}

bool TSceneryLibrary::IsArea(int index) const {
  return FSections.Objects(index) != nullptr && !SameText(FSections.Strings(index), "General");
}

int TSceneryLibrary::CompareLayerNumbers(const TStringList& list, int index1, int index2) {
  const TSceneryArea* a = list.ObjectAs<TSceneryArea>(index1);
  const TSceneryArea* b = list.ObjectAs<TSceneryArea>(index2);
  if (a == nullptr || b == nullptr) return 0;
  // Layer values come from hand-edited files; the plain int difference could overflow.
  int64_t d = int64_t{a->FLayer} - b->FLayer;
  return static_cast<int>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

bool TSceneryLibrary::InLayerOrder() const {
  if (FSections.Count() == 0 || FSections.IndexOf("General") != 0) return false;
  for (int i = 0; i < FSections.Count(); ++i) {
    // Without every record the comparer is no order, and only the sort itself can tell.
    if (Layer(i) == nullptr) return false;
    if (i > 0 && Layer(i - 1)->FLayer > Layer(i)->FLayer) return false;
  }
  return true;
}

void TSceneryLibrary::SortAreas() {
  if (InLayerOrder()) return;
  const int count = FSections.Count();
  std::vector<int> order;
  order.reserve(count);
  for (int i = 0; i < count && Layer(i) != nullptr; ++i) order.push_back(i);
  if (static_cast<int>(order.size()) == count) {
    // With every record the comparer is a plain order of the layer numbers: sort those
    // directly instead of calling it through the list.
    std::vector<int32_t> numbers(count);
    for (int i = 0; i < count; ++i) numbers[i] = Layer(i)->FLayer;
    std::stable_sort(order.begin(), order.end(),
                     [&numbers](int a, int b) { return numbers[a] < numbers[b]; });
    FSections.Reorder(order);
  } else {
    FSections.CustomSort(&TSceneryLibrary::CompareLayerNumbers);
  }
  int general = FSections.IndexOf("General");
  if (general < 0) throw EListError("List index out of bounds (-1): no [General] section");
  FSections.Move(general, 0);
}

void TSceneryLibrary::ComputeMaxAreaNumber() {
  FMaxAreaNumber = 0;
  for (int i = 0; i < FSections.Count(); ++i) {
    if (!IsArea(i)) continue;
    const std::string& name = FSections.Strings(i);
    int32_t number;
    if (!ReadAreaNumber(name, &number)) {
      throw EConvertError("'" + std::string(AreaNumberDigits(name)) +
                          "' is not a valid integer value (area '" + name + "')");
    }
    FMaxAreaNumber = std::max(FMaxAreaNumber, number);
  }
}

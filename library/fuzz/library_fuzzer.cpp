// libFuzzer target for the scenery.cfg reader and for load-then-save. Beyond crashes and
// sanitizer reports it checks that a library that loaded is saved to a text that loads
// again to the same records.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "frame/exceptions.h"
#include "library/ini_reader.h"
#include "library/scenery_library.h"

namespace {

class TFuzzLibrary : public TSceneryLibrary {};

using Row = std::tuple<std::string, std::string, std::string, std::string, std::string, int32_t,
                       int32_t, bool, bool>;

// The records without their order: areas of equal layer may come back in another order.
std::vector<Row> SortedRows(const TSceneryLibrary& doc) {
  std::vector<Row> rows;
  for (int i = 0; i < doc.Sections().Count(); ++i) {
    const TSceneryArea* l = doc.Layer(i);
    rows.emplace_back(doc.Sections().Strings(i), l->FTitle, l->FLocal, l->FRemote, l->FExclude,
                      l->FLayer, l->FGroupNum, l->FActive, l->FRequired);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

[[noreturn]] void Fail(const char* what, const std::string& saved) {
  std::fprintf(stderr, "property violated: %s\n--- saved text ---\n%s\n", what, saved.c_str());
  std::abort();
}

void ExerciseReader(const std::string& text) {
  TIniReader ini(std::string(), true);
  ini.LoadFromText(text);
  ini.HasDuplicateSections();
  for (int s = 0; s < ini.SectionCount(); ++s) {
    ini.ReadValue(s, ini.SectionName(s));
    ini.ReadValue(s, "Title");
    const TStringList& keys = ini.KeyList(s);
    if (keys.Count() > 0) ini.IndexOfKey(s, keys.Name(0));
  }
  ini.ClearComments();
  ini.ClearSection(0);
  ini.ClearSection(ini.SectionCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ExerciseReader(text);

  TFuzzLibrary doc;
  try {
    doc.LoadFromText(text);
  } catch (const Exception&) {
    return 0;  // a library that does not load is not saved
  }
  const std::vector<Row> rows = SortedRows(doc);

  // The text SaveToFile writes: name order while writing, layer order afterwards.
  doc.SortSections();
  const std::string saved = doc.BuildText();
  doc.SortAreas();
  if (SortedRows(doc) != rows) Fail("the save changed the records", saved);

  TFuzzLibrary again;
  try {
    again.LoadFromText(saved);
  } catch (const Exception& e) {
    Fail(e.what(), saved);
  }
  if (SortedRows(again) != rows) Fail("the saved text loads to other records", saved);
  if (again.LoadWarnings() != doc.LoadWarnings()) Fail("other load warnings", saved);
  if (again.MaxAreaNumber() != doc.MaxAreaNumber()) Fail("another highest area number", saved);
  return 0;
}

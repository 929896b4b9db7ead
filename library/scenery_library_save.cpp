#include "library/scenery_library.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view FlagText(bool flag) { return flag ? "TRUE" : "FALSE"; }

// Appends Key=Value CR LF. The reader trims a value and strips one pair of matching
// quotes, so a value that would lose blanks or quotes that way is written inside an extra
// pair of double quotes, which the reader removes again.
void AppendText(std::string& out, std::string_view key, const std::string& value) {
  out += key;
  out += '=';
  const bool protect =
      !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                         (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                          value.back() == value.front()));
  if (protect) out += '"';
  out += value;
  if (protect) out += '"';
  out += "\r\n";
}

void AppendRaw(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += '=';
  out += value;
  out += "\r\n";
}

void AppendNumber(std::string& out, std::string_view key, int32_t value) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendRaw(out, key, std::string_view(digits, end - digits));
}

void AppendGeneral(std::string& out, const TSceneryArea& layer) {
  AppendText(out, "Title", layer.FTitle);
  AppendText(out, "Description", layer.FRemote);
  AppendRaw(out, "Clean_on_Exit", FlagText(layer.FActive));
}

// Every area gets its folder, layer and flags, whatever their values: without the flags
// the file could not be loaded again.
void AppendArea(std::string& out, const TSceneryArea& layer) {
  AppendText(out, "Title", layer.FTitle);
  if (layer.FLocal == "Scenery\\World") AppendRaw(out, "Texture_ID", "1");
  AppendText(out, "Local", layer.FLocal);
  AppendNumber(out, "Layer", layer.FLayer);
  AppendRaw(out, "Active", FlagText(layer.FActive));
  AppendRaw(out, "Required", FlagText(layer.FRequired));
  if (!layer.FRemote.empty()) AppendText(out, "Remote", layer.FRemote);
  if (!layer.FExclude.empty()) AppendText(out, "Exclude", layer.FExclude);
  if (layer.FGroupNum != -1) AppendNumber(out, "GroupNum", layer.FGroupNum);
}

}  // namespace

std::vector<int> TSceneryLibrary::NameOrder() const {
  const int count = FSections.Count();
  // Each name upper-cased once: comparing those byte by byte gives the order CompareText
  // gives, without folding the case again in every comparison.
  std::vector<std::string> keys;
  keys.reserve(count);
  for (int i = 0; i < count; ++i) keys.push_back(AnsiUpperCase(FSections.Strings(i)));
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
  // The first [General] in name order goes first.
  for (int i = 0; i < count; ++i) {
    if (SameText(FSections.Strings(order[i]), "General")) {
      std::rotate(order.begin(), order.begin() + i, order.begin() + i + 1);
      break;
    }
  }
  return order;
}

void TSceneryLibrary::SortSections() {
  const std::vector<int> order = NameOrder();
  std::vector<int> rank(order.size());
  for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i);
  FSections.CustomSort([&rank](const TStringList&, int a, int b) { return rank[a] - rank[b]; });
}

std::string TSceneryLibrary::BuildText() const {
  std::vector<int> order(FSections.Count());
  for (int i = 0; i < FSections.Count(); ++i) order[i] = i;
  return BuildText(order);
}

std::string TSceneryLibrary::BuildText(const std::vector<int>& order) const {
  std::string out;
  // About 130 bytes per area in the libraries the simulators ship.
  out.reserve(static_cast<size_t>(FSections.Count()) * 160);
  // Each entry is its own section, also when another has the same name (as after a load
  // of repeated sections): nothing is merged or dropped.
  for (int i : order) {
    const std::string& name = FSections.Strings(i);
    out += '[';
    out += name;
    out += "]\r\n";
    const TSceneryArea* layer = Layer(i);
    if (layer != nullptr && SameText(name, "General")) {
      AppendGeneral(out, *layer);
    } else if (layer != nullptr) {
      AppendArea(out, *layer);
    }
    out += "\r\n";
  }
  return out;
}

void TSceneryLibrary::SaveToFile(const std::string& file_name) {
  const std::string& target = file_name.empty() ? FCfgFileName : file_name;
  // The sections are written in name order ([General] first); the list itself keeps its
  // order, and is put in layer order afterwards.
  const std::string text = BuildText(NameOrder());
  // The finished text replaces the file in one step, so that a failed or interrupted save
  // leaves the old library in place.
  std::string error;
  const bool written = platform::ReplaceFileContents(target, text, &error);
  // Only the library's own file takes the changes in: a copy written elsewhere ("-cs")
  // leaves them still to be saved.
  if (written && SameText(target, FCfgFileName)) FModified = false;
  // What a killed save of the library left beside it goes with the next good one.
  if (written && file_name.empty()) platform::RemoveStaleTemporaryFiles(target);
  try {
    if (!InLayerOrder()) SortAreas();
  } catch (const EListError&) {
    // A library without [General] has no layer order; a write error is the one to report.
    if (written) throw;
  }
  if (!written) throw EFCreateError("Cannot create file " + QuotedFileName(target) + ". " + error);
}

#include "library/comfort_ini_file.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "frame/ansi_text.h"
#include "frame/exceptions.h"
#include "frame/file_helpers.h"
#include "platform/file_system.h"
#include "platform/system.h"

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsMarkByte(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xBB: case 0xBF: case 0xEF: case 0xFE: case 0xFF: return true;
    default: return false;
  }
}

std::string_view TrimView(std::string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Position (0-based) where the trailing comment of a key line starts, or npos. Only the
// first occurrence of each marker is looked at; it counts at the start of the line or
// right after a blank or a tab.
size_t CommentStart(std::string_view line) {
  static constexpr std::string_view kMarkers[] = {";", "#", "//", "\\\\"};
  size_t start = std::string_view::npos;
  for (std::string_view marker : kMarkers) {
    size_t p = line.find(marker);
    if (p == std::string_view::npos) continue;
    if (p == 0) return 0;
    if ((line[p - 1] == ' ' || line[p - 1] == '\t') && p < start) start = p;
  }
  return start;
}

}  // namespace

TComfortINIFile::TComfortINIFile(const std::string& file_name, bool convert_utf8)
    : FFileName(file_name), FConvertUtf8(convert_utf8) {
  if (FileAvailable(FFileName)) Load();
}

TComfortINIFile::~TComfortINIFile() { Clear(); }

bool TComfortINIFile::FileAvailable(const std::string& file_name) {
  return platform::FileExists(file_name);
}

void TComfortINIFile::Clear() {
  for (int i = 0; i < FSections.Count(); ++i) delete FSections.ObjectAs<TStringList>(i);
  FSections.Clear();
}

void TComfortINIFile::ClearComments() {
  for (int s = 0; s < FSections.Count(); ++s) {
    TStringList& keys = KeyList(s);
    for (int i = 0; i < keys.Count(); ++i) keys.SetObject(i, nullptr);
  }
}

void TComfortINIFile::ClearSection(int index) {
  if (index < 0 || index >= FSections.Count()) return;
  KeyList(index).Clear();
}

void TComfortINIFile::Load() {
  std::string text;
  std::string error;
  if (!platform::ReadWholeFile(FFileName, &text, &error)) {
    throw EFOpenError("Cannot open file \"" + FFileName + "\". " + error);
  }
  LoadFromText(text);
}

void TComfortINIFile::LoadFromText(const std::string& text) {
  Clear();
  std::string_view rest(text);
  rest = rest.substr(0, rest.find('\0'));

  size_t mark = 0;
  while (mark < 4 && mark < rest.size() && IsMarkByte(rest[mark])) ++mark;
  FMark.assign(rest.substr(0, mark));
  FUtf8 = FMark == "\xEF\xBB\xBF";
  rest.remove_prefix(mark);
  const bool convert = FUtf8 && FConvertUtf8;

  TStringList* current = nullptr;
  std::string converted;
  while (!rest.empty()) {
    size_t end = rest.find_first_of("\r\n");
    std::string_view raw = rest.substr(0, end);
    if (end == std::string_view::npos) {
      rest = {};
    } else {
      size_t next = end + 1;
      if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
      rest.remove_prefix(next);
    }

    if (convert) {
      converted = platform::Utf8ToAnsi(std::string(raw));
      raw = converted;
    }
    std::string_view line = TrimView(raw);
    if (line.empty()) continue;

    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close != std::string_view::npos && close >= 2) {
        current = NewKeyList();
        AddSection(std::string(line.substr(1, close - 1)), current);
        std::string_view after = TrimView(line.substr(close + 1));
        if (!after.empty()) current->Add(std::string(), new TStringObj(std::string(after)));
        continue;
      }
    }

    if (current == nullptr) {
      // Text before the first header opens a nameless section; its first line is kept
      // whole, even when it looks like a key.
      current = NewKeyList();
      AddSection(std::string(), current);
      current->Add(std::string(), new TStringObj(std::string(line)));
      continue;
    }

    if (line.find('=') == std::string_view::npos) {
      current->Add(std::string(), new TStringObj(std::string(line)));
      continue;
    }

    size_t comment = CommentStart(line);
    TStringObj* comment_obj = nullptr;
    if (comment != std::string_view::npos) {
      comment_obj = new TStringObj(std::string(line.substr(comment)));
      line = line.substr(0, comment);
    }
    std::string entry(line);
    NormalizeKeyValue(entry);
    current->Add(std::move(entry), comment_obj);
  }

  AfterLoadFirst();
  AfterLoadLast();
}

std::string TComfortINIFile::SectionName(int index) const {
  if (index < 0 || index >= FSections.Count()) return std::string();
  return FSections.Strings(index);
}

TStringList& TComfortINIFile::KeyList(int section) const {
  return *FSections.ObjectAs<TStringList>(section);
}

int TComfortINIFile::IndexOfKey(int section, const std::string& key) const {
  if (key.empty()) return -1;
  return KeyList(section).IndexOfName(key);
}

std::string TComfortINIFile::ReadValue(int section, const std::string& key) const {
  int i = IndexOfKey(section, key);
  return i < 0 ? std::string() : KeyList(section).ValueFromIndex(i);
}

void TComfortINIFile::AppendValue(int section, const std::string& key, const std::string& value) {
  KeyList(section).Add(key + "=" + value);
}

bool TComfortINIFile::HasDuplicateSections() const {
  // Sorting the names finds any repeated pair without comparing every pair.
  std::vector<std::string_view> names;
  names.reserve(FSections.Count());
  for (int i = 0; i < FSections.Count(); ++i) names.emplace_back(FSections.Strings(i));
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) != names.end();
}

int TComfortINIFile::NormalizeKeyValue(std::string& line) {
  size_t eq = line.find('=');
  if (eq != std::string::npos) {
    size_t after = eq + 1;
    while (after < line.size() && IsBlank(line[after])) ++after;
    line.erase(eq + 1, after - eq - 1);
    size_t before = eq;
    while (before > 0 && IsBlank(line[before - 1])) --before;
    line.erase(before, eq - before);
    eq = before;
  }
  size_t end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  line.resize(end);
  if (eq == std::string::npos) return 0;

  const size_t last = line.size() - 1;
  const char q = line[last];
  if ((q == '"' || q == '\'') && eq + 1 < last && line[eq + 1] == q) {
    line.erase(last, 1);
    line.erase(eq + 1, 1);
  }
  return static_cast<int>(eq) + 1;
}

TStringList* TComfortINIFile::NewKeyList() { return new TStringList(true); }

int TComfortINIFile::AddSection(const std::string& name, TStringList* key_list) {
  return FSections.Add(name, key_list);
}

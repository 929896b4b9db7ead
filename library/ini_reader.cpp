#include "library/ini_reader.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_helpers.h"
#include "frame/file_name_text.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/system.h"

namespace {

constexpr size_t npos = std::string_view::npos;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsMarkByte(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xBB:
    case 0xBF:
    case 0xEF:
    case 0xFE:
    case 0xFF:
      return true;
    default:
      return false;
  }
}

std::string_view TrimLeftView(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return s.substr(b);
}

std::string_view TrimRightView(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

std::string_view TrimView(std::string_view s) { return TrimRightView(TrimLeftView(s)); }

// The bytes a line scan stops at: line ends, "=" and the comment markers.
enum : uint8_t { cPlain, cLineEnd, cEqual, cSemicolon, cHash, cSlash, cBackslash };

struct TByteClasses {
  uint8_t of[256] = {};
  constexpr TByteClasses() {
    of[static_cast<unsigned char>('\r')] = cLineEnd;
    of[static_cast<unsigned char>('\n')] = cLineEnd;
    of[static_cast<unsigned char>('=')] = cEqual;
    of[static_cast<unsigned char>(';')] = cSemicolon;
    of[static_cast<unsigned char>('#')] = cHash;
    of[static_cast<unsigned char>('/')] = cSlash;
    of[static_cast<unsigned char>('\\')] = cBackslash;
  }
};
constexpr TByteClasses kClasses;

// One line of the text, found in a single pass together with the first "=" and the first
// occurrence of each comment marker (";", "#", "//", "\\"), as positions in the text.
struct TLine {
  size_t begin, end;  // without the line end
  size_t next;        // start of the following line
  size_t equal = npos;
  size_t marker[4] = {npos, npos, npos, npos};
};

// Lines are short: one pass over the bytes with the class table beats a library scan
// restarted at every "=" and marker.
TLine ScanLine(std::string_view text, size_t begin) {
  TLine line;
  line.begin = begin;
  const char* const data = text.data();
  const size_t n = text.size();
  size_t p = begin;
  for (; p < n; ++p) {
    const uint8_t c = kClasses.of[static_cast<unsigned char>(data[p])];
    if (c == cPlain) continue;
    if (c == cLineEnd) break;
    if (c == cEqual) {
      if (line.equal == npos) line.equal = p;
      continue;
    }
    const int m = c - cSemicolon;
    if (line.marker[m] != npos) continue;
    // The two-character markers need their second character.
    if (m >= 2 && (p + 1 >= n || data[p + 1] != data[p])) continue;
    line.marker[m] = p;
  }
  line.end = p;
  if (p < n && data[p] == '\r' && p + 1 < n && data[p + 1] == '\n') ++p;
  line.next = p < n ? p + 1 : p;
  return line;
}

// Where the trailing comment of the key line starting at |begin| starts, or npos. A
// marker's first occurrence counts at the start of the line or right after a blank or a
// tab; a first occurrence that does not count rules that marker out for the whole line.
size_t CommentStart(std::string_view text, const TLine& line, size_t begin) {
  size_t start = npos;
  for (size_t p : line.marker) {
    if (p == npos) continue;
    if (p == begin) return p;
    if ((text[p - 1] == ' ' || text[p - 1] == '\t') && p < start) start = p;
  }
  return start;
}

// A key line as NormalizeKeyValue leaves it: blanks around the first "=" and at the end
// removed, one pair of matching quotes around the value removed.
struct TKeyParts {
  std::string_view key;
  std::string_view value;
  bool has_equal;
};

TKeyParts SplitKeyLine(std::string_view line, size_t equal) {
  if (equal == npos) return {TrimRightView(line), {}, false};
  std::string_view value = TrimView(line.substr(equal + 1));
  if (value.size() >= 2 && (value.back() == '"' || value.back() == '\'') &&
      value.front() == value.back()) {
    value = value.substr(1, value.size() - 2);
  }
  return {TrimRightView(line.substr(0, equal)), value, true};
}

// The normalised line; |source| is the line the parts were taken from.
std::string JoinKeyLine(std::string_view source, const TKeyParts& parts) {
  // Most lines are kept as they are written: copy them in one piece.
  if (parts.has_equal && parts.key.data() == source.data() &&
      parts.key.size() + 1 + parts.value.size() == source.size() &&
      parts.value.data() == source.data() + parts.key.size() + 1) {
    return std::string(source);
  }
  std::string line;
  line.reserve(parts.key.size() + 1 + parts.value.size());
  line += parts.key;
  if (parts.has_equal) {
    line += '=';
    line += parts.value;
  }
  return line;
}

// A quick test before SameText for the ASCII key names the callers look for: a name of
// another length, or whose first character differs other than in letter case, is not it.
bool MayBeKey(std::string_view name, std::string_view key) {
  return name.size() == key.size() && ((name[0] ^ key[0]) & ~0x20) == 0;
}

// The text after its encoding mark (stored in |mark|), converted from UTF-8 when asked;
// the result points into |text| or |converted|.
std::string_view PrepareText(const std::string& text, bool convert_utf8, std::string* mark,
                             bool* utf8, std::string* converted) {
  std::string_view all(text);
  all = all.substr(0, all.find('\0'));

  size_t length = 0;
  while (length < 4 && length < all.size() && IsMarkByte(all[length])) ++length;
  mark->assign(all.substr(0, length));
  *utf8 = *mark == "\xEF\xBB\xBF";
  all.remove_prefix(length);

  // Line ends are plain ASCII and never part of a UTF-8 sequence, so converting the whole
  // text at once converts every line alike.
  if (*utf8 && convert_utf8) {
    *converted = platform::Utf8ToAnsi(std::string(all));
    all = *converted;
  }
  return all;
}

// A "[name]" header opens a section; text after its "]" is a comment. False when |line|
// is no header.
template <class Sink>
bool ParseHeader(std::string_view line, Sink& sink) {
  if (line[0] != '[') return false;
  const size_t close = line.find(']');
  if (close == npos || close < 2) return false;
  sink.Section(line.substr(1, close - 1));
  std::string_view after = TrimView(line.substr(close + 1));
  if (!after.empty()) sink.Comment(after);
  return true;
}

// A key line, with the comment after its value cut off; |begin| is where the trimmed
// |line| starts in |all|.
template <class Sink>
void ParseKeyLine(std::string_view all, const TLine& scan, size_t begin, std::string_view line,
                  Sink& sink) {
  size_t equal = scan.equal - begin;
  const size_t comment = CommentStart(all, scan, begin);
  std::string_view comment_text;
  if (comment != npos) {
    const size_t cut = comment - begin;
    comment_text = line.substr(cut);
    line = line.substr(0, cut);
    if (equal >= cut) equal = npos;
  }
  sink.Key(line, SplitKeyLine(line, equal), comment_text);
}

// The one parser of both readers: hands |sink| each section header, comment line and key
// line, as views into |all|.
template <class Sink>
void ParseText(std::string_view all, Sink& sink) {
  bool in_section = false;
  for (size_t pos = 0; pos < all.size();) {
    const TLine scan = ScanLine(all, pos);
    pos = scan.next;
    std::string_view raw = all.substr(scan.begin, scan.end - scan.begin);
    const std::string_view left = TrimLeftView(raw);
    const size_t begin = scan.end - left.size();  // where the trimmed line starts
    const std::string_view line = TrimRightView(left);
    if (line.empty()) continue;
    if (ParseHeader(line, sink)) {
      in_section = true;
    } else if (!in_section) {
      // Text before the first header opens a nameless section; its first line is kept
      // whole, even when it looks like a key.
      sink.Section(std::string_view());
      in_section = true;
      sink.Comment(line);
    } else if (scan.equal == npos) {
      sink.Comment(line);
    } else {
      ParseKeyLine(all, scan, begin, line, sink);
    }
  }
}

// Takes |value| for the first still wanted key that |name| is.
void MatchKey(std::string_view name, std::string_view value, const std::string_view* keys,
              int count, uint32_t* wanted, std::string_view* values) {
  for (int k = 0; k < count; ++k) {
    if ((*wanted >> k & 1) != 0 && MayBeKey(name, keys[k]) &&
        (name == keys[k] || SameText(name, keys[k]))) {
      values[k] = value;
      *wanted &= ~(uint32_t{1} << k);
      return;
    }
  }
}

uint32_t StartValues(const std::string_view* keys, int count, std::string_view* values) {
  uint32_t wanted = 0;
  for (int k = 0; k < count; ++k) {
    values[k] = std::string_view();
    if (!keys[k].empty()) wanted |= uint32_t{1} << k;
  }
  return wanted;
}

bool HasDuplicateNames(std::vector<std::string_view>& names) {
  if (names.size() < 2) return false;
  // Files the program wrote are in name order after their [General]: check that order
  // and look [General] up in it, and sort only when the names are in no such order.
  const auto rest = names.begin() + 1;
  if (std::is_sorted(rest, names.end())) {
    return std::adjacent_find(rest, names.end()) != names.end() ||
           std::binary_search(rest, names.end(), names.front());
  }
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) != names.end();
}

}  // namespace

TIniReader::TIniReader(const std::string& file_name, bool convert_utf8)
    : FFileName(file_name), FConvertUtf8(convert_utf8) {
  // An empty name is the in-memory use (LoadFromText); it names no file.
  if (!FFileName.empty() && FileAvailable(FFileName)) Load();
}

TIniReader::~TIniReader() { Clear(); }

bool TIniReader::FileAvailable(const std::string& file_name) {
  return platform::FileExists(file_name);
}

void TIniReader::Clear() {
  for (int i = 0; i < FSections.Count(); ++i) delete FSections.ObjectAs<TStringList>(i);
  FSections.Clear();
}

void TIniReader::ClearComments() {
  for (int s = 0; s < FSections.Count(); ++s) {
    TStringList& keys = KeyList(s);
    for (int i = 0; i < keys.Count(); ++i) keys.SetObject(i, nullptr);
  }
}

void TIniReader::ClearSection(int index) {
  if (index < 0 || index >= FSections.Count()) return;
  KeyList(index).Clear();
}

void TIniReader::Load() { LoadFromText(ReadWholeText(FFileName)); }

std::string TIniReader::ReadWholeText(const std::string& file_name) {
  std::string text;
  std::string error;
  if (!platform::ReadWholeFile(file_name, &text, &error)) {
    throw EFOpenError("Cannot open file " + QuotedFileName(file_name) + ". " + error);
  }
  return text;
}

void TIniReader::LoadFromText(const std::string& text) {
  Clear();
  std::string converted;
  const std::string_view all = PrepareText(text, FConvertUtf8, &FMark, &FUtf8, &converted);

  struct TSink {
    TIniReader& ini;
    TStringList* current = nullptr;
    void Section(std::string_view name) {
      current = ini.NewKeyList();
      ini.AddSection(std::string(name), current);
    }
    void Comment(std::string_view text) const {
      current->Add(std::string(), new TStringObj(std::string(text)));
    }
    void Key(std::string_view line, const TKeyParts& parts, std::string_view comment) const {
      TStringObj* comment_obj = comment.empty() ? nullptr : new TStringObj(std::string(comment));
      current->Add(JoinKeyLine(line, parts), comment_obj);
    }
  } sink{*this};
  ParseText(all, sink);
}

std::string TIniReader::SectionName(int index) const {
  if (index < 0 || index >= FSections.Count()) return std::string();
  return FSections.Strings(index);
}

TStringList& TIniReader::KeyList(int section) const {
  return *FSections.ObjectAs<TStringList>(section);
}

int TIniReader::IndexOfKey(int section, const std::string& key) const {
  if (key.empty()) return -1;
  return KeyList(section).IndexOfName(key);
}

std::string TIniReader::ReadValue(int section, const std::string& key) const {
  int i = IndexOfKey(section, key);
  return i < 0 ? std::string() : KeyList(section).ValueFromIndex(i);
}

void TIniReader::ReadValues(int section, const std::string_view* keys, int count,
                            std::string_view* values) const {
  uint32_t wanted = StartValues(keys, count, values);
  const TStringList& list = KeyList(section);
  for (int i = 0; i < list.Count() && wanted != 0; ++i) {
    std::string_view entry(list.Strings(i));
    size_t eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    // The first entry of a key counts.
    MatchKey(entry.substr(0, eq), entry.substr(eq + 1), keys, count, &wanted, values);
  }
}

bool TIniReader::HasDuplicateSections() const {
  // Sorting the names finds any repeated pair without comparing every pair.
  std::vector<std::string_view> names;
  names.reserve(FSections.Count());
  for (int i = 0; i < FSections.Count(); ++i) names.emplace_back(FSections.Strings(i));
  return HasDuplicateNames(names);
}

int TIniReader::NormalizeKeyValue(std::string& line) {
  const TKeyParts parts = SplitKeyLine(line, line.find('='));
  const int position = parts.has_equal ? static_cast<int>(parts.key.size()) + 1 : 0;
  line = JoinKeyLine(line, parts);
  return position;
}

TStringList* TIniReader::NewKeyList() {
  auto* list = new TStringList(true);
  list->Reserve(8);  // the keys of one area
  return list;
}

int TIniReader::AddSection(const std::string& name, TStringList* key_list) {
  return FSections.Add(name, key_list);
}

TIniValues::TIniValues(const std::string& text, bool convert_utf8) {
  std::string mark;
  bool utf8 = false;
  const std::string_view all = PrepareText(text, convert_utf8, &mark, &utf8, &FConverted);
  // About 130 bytes and five keys per area in the libraries the simulators ship.
  FSections.reserve(all.size() / 128 + 1);
  FEntries.reserve(all.size() / 24 + 1);

  struct TSink {
    TIniValues& ini;
    void Section(std::string_view name) const {
      ini.FSections.push_back({name, ini.FEntries.size()});
    }
    void Comment(std::string_view /*text*/) const {}
    void Key(std::string_view /*line*/, const TKeyParts& parts,
             std::string_view /*comment*/) const {
      // A line whose "=" fell into its comment is no key to look up.
      if (parts.has_equal) ini.FEntries.push_back({parts.key, parts.value});
    }
  } sink{*this};
  ParseText(all, sink);
}

void TIniValues::ReadValues(int section, const std::string_view* keys, int count,
                            std::string_view* values) const {
  uint32_t wanted = StartValues(keys, count, values);
  const size_t first = FSections[section].first;
  const size_t last = static_cast<size_t>(section) + 1 < FSections.size()
                          ? FSections[section + 1].first
                          : FEntries.size();
  for (size_t i = first; i < last && wanted != 0; ++i) {
    MatchKey(FEntries[i].key, FEntries[i].value, keys, count, &wanted, values);
  }
}

bool TIniValues::HasDuplicateSections() const {
  std::vector<std::string_view> names;
  names.reserve(FSections.size());
  for (const TSection& section : FSections) names.push_back(section.name);
  return HasDuplicateNames(names);
}

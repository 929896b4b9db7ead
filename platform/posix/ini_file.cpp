// Settings (INI) files with the rules of the Windows profile functions, read and written one
// key at a time. A file that starts with a UTF-8 mark is UTF-8 throughout; any other is ANSI.
#include <string_view>

#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/posix/code_page.h"
#include "platform/system.h"

namespace platform {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Where a key of a section is in a file's text.
struct KeyPlace {
  bool section_found = false;
  size_t section_end = 0;  // after the section's last line that is not blank
  bool key_found = false;
  size_t line_begin = 0, line_end = 0;  // the key's line, without its line end
  size_t value_begin = 0;               // after the "="
};

class IniText {
 public:
  explicit IniText(std::string text) : text_(std::move(text)) {
    utf8_ = std::string_view(text_).substr(0, kUtf8Mark.size()) == kUtf8Mark;
  }

  const std::string& text() const { return text_; }
  // Where the lines begin, after a UTF-8 mark.
  size_t start() const { return utf8_ ? kUtf8Mark.size() : 0; }
  bool utf8() const { return utf8_; }

  // The ANSI form of a piece of the file.
  std::string Ansi(std::string_view piece) const {
    return utf8_ ? Utf8ToAnsi(std::string(piece)) : std::string(piece);
  }
  // A piece of ANSI text in the file's form.
  std::string Stored(std::string_view ansi) const {
    return utf8_ ? posix::AnsiToUtf8(ansi) : std::string(ansi);
  }

  // The first section of that name and the first key of that name in it.
  KeyPlace Find(const std::string& section, const std::string& key) const {
    KeyPlace place;
    bool inside = false;
    size_t next;
    for (size_t pos = start(); pos < text_.size(); pos = next) {
      const std::string_view line = LineAt(pos, &next);
      const std::string trimmed = Trim(Ansi(line));
      if (trimmed.empty()) continue;
      if (trimmed[0] == '[') {
        if (inside) break;
        const size_t close = trimmed.find(']');
        inside = SameText(Trim(std::string_view(trimmed).substr(1, close - 1)), section);
        if (inside) {
          place.section_found = true;
          place.section_end = next;
        }
        continue;
      }
      if (!inside) continue;
      place.section_end = next;
      const size_t equals = line.find('=');
      if (place.key_found || equals == std::string_view::npos ||
          !SameText(Trim(Ansi(line.substr(0, equals))), key))
        continue;
      place.key_found = true;
      place.line_begin = pos;
      place.line_end = pos + line.size();
      place.value_begin = pos + equals + 1;
    }
    return place;
  }

  // The line end the file uses already; CR LF for a new one.
  std::string_view LineEnd() const {
    const size_t lf = text_.find('\n');
    return lf != std::string::npos && (lf == 0 || text_[lf - 1] != '\r') ? "\n" : "\r\n";
  }

 private:
  std::string_view LineAt(size_t pos, size_t* next) const {
    size_t end = text_.find('\n', pos);
    if (end == std::string::npos) end = text_.size();
    *next = end < text_.size() ? end + 1 : end;
    if (end > pos && text_[end - 1] == '\r') --end;
    return std::string_view(text_).substr(pos, end - pos);
  }

  std::string text_;
  bool utf8_ = false;
};

}  // namespace

bool IniReadString(const std::string& file, const std::string& section, const std::string& key,
                   std::string* value) {
  std::string text, error;
  if (!ReadWholeFile(file, &text, &error)) return false;
  const IniText ini(std::move(text));
  const KeyPlace place = ini.Find(section, key);
  if (!place.key_found) return false;
  *value = Trim(ini.Ansi(
      std::string_view(ini.text()).substr(place.value_begin, place.line_end - place.value_begin)));
  // As the Windows profile reader: one pair of matching quotes around the value goes.
  if (value->size() >= 2 && (value->front() == '"' || value->front() == '\'') &&
      value->back() == value->front()) {
    *value = value->substr(1, value->size() - 2);
  }
  return true;
}

bool IniWriteString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value, std::string* error) {
  std::string text;
  const PathKind kind = QueryPath(file, error);
  if (kind == PathKind::kUnknown) return false;  // it may be there: never start it afresh
  if (kind != PathKind::kNone) {
    std::string why;
    if (!ReadWholeFile(file, &text, &why)) {
      *error = file + ": " + why;  // unreadable: rewriting it would lose its other lines
      return false;
    }
  }
  const IniText ini(std::move(text));
  const KeyPlace place = ini.Find(section, key);
  const std::string_view line_end = ini.LineEnd();
  std::string result = ini.text();
  if (place.key_found) {
    // The key keeps its spelling; only the value changes.
    const std::string_view old_key =
        std::string_view(result).substr(place.line_begin, place.value_begin - 1 - place.line_begin);
    const std::string line = Trim(old_key) + "=" + ini.Stored(value);
    result.replace(place.line_begin, place.line_end - place.line_begin, line);
  } else {
    std::string lines;
    const size_t at = place.section_found ? place.section_end : result.size();
    if (at > ini.start() && result[at - 1] != '\n') lines += line_end;  // the last line had no end
    if (!place.section_found) lines += "[" + ini.Stored(section) + "]" + std::string(line_end);
    lines += ini.Stored(key) + "=" + ini.Stored(value) + std::string(line_end);
    result.insert(at, lines);
  }
  return ReplaceFileContents(file, result, error);
}

}  // namespace platform

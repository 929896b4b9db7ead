// The registry of the POSIX build: the text files Wine keeps in the prefix, user.reg for
// HKEY_CURRENT_USER and system.reg for HKEY_LOCAL_MACHINE, read without Wine.
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/ansi_text.h"
#include "platform/posix/code_page.h"
#include "platform/posix/wine_paths.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace platform {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf16(char32_t code_point, std::u16string* out) {
  if (code_point < 0x10000) {
    out->push_back(static_cast<char16_t>(code_point));
  } else {
    code_point -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
  }
}

// UTF-16 text as Windows-1252, up to its first NUL; |upper| folds the case for comparing.
void Utf16ToAnsi(std::u16string_view text, bool upper, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == 0) break;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    const char ansi = posix::AnsiFromCodePoint(c);
    out->push_back(upper ? AnsiUpperChar(ansi) : ansi);
  }
}

// Reads a text in Wine's escaped form from |line|[pos] up to the unescaped |end| character.
// Returns the position after |end|, or kNone when the line ends first.
size_t ParseEscaped(std::string_view line, size_t pos, char end, std::u16string* out) {
  out->clear();
  while (pos < line.size() && line[pos] != end) {
    if (line[pos] != '\\') {
      char32_t c;
      const size_t length = posix::DecodeUtf8(line, pos, &c);
      if (length == 0) {  // not UTF-8: the byte stands for itself
        out->push_back(static_cast<unsigned char>(line[pos++]));
      } else {
        AppendUtf16(c, out);
        pos += length;
      }
      continue;
    }
    if (++pos >= line.size()) return kNone;
    const char c = line[pos++];
    switch (c) {
      case 'a': out->push_back(u'\a'); break;
      case 'b': out->push_back(u'\b'); break;
      case 'e': out->push_back(u'\x1B'); break;
      case 'f': out->push_back(u'\f'); break;
      case 'n': out->push_back(u'\n'); break;
      case 'r': out->push_back(u'\r'); break;
      case 't': out->push_back(u'\t'); break;
      case 'v': out->push_back(u'\v'); break;
      case 'x': {  // up to four hex digits: one UTF-16 unit
        int value = 0, digits = 0;
        while (digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0) {
          value = value * 16 + HexDigit(line[pos++]);
          ++digits;
        }
        out->push_back(digits == 0 ? u'x' : static_cast<char16_t>(value));
        break;
      }
      case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
        int value = c - '0';
        for (int digits = 1; digits < 3 && pos < line.size() && line[pos] >= '0' &&
                             line[pos] <= '7';
             ++digits) {
          value = value * 8 + (line[pos++] - '0');
        }
        out->push_back(static_cast<char16_t>(value));
        break;
      }
      default:  // \\, \" and any other character stand for themselves
        out->push_back(static_cast<unsigned char>(c));
        break;
    }
  }
  return pos < line.size() ? pos + 1 : kNone;
}

void TrimBackslashes(std::string* path) {
  const size_t begin = path->find_first_not_of('\\');
  if (begin == std::string::npos) {
    path->clear();
    return;
  }
  path->erase(path->find_last_not_of('\\') + 1);
  path->erase(0, begin);
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// One registry file: its text, and where each key's values are. Keys that appear only as
// the parents of others exist too, without values.
class RegistryFile {
 public:
  struct Key {
    size_t first_section = kNone;
    size_t last_section = kNone;
  };

  // Reads and indexes the file; false when it is missing or not a Wine registry file.
  bool Load(const std::string& host_path);

  bool Win64() const { return win64_; }

  // The key of a path in upper case without leading and trailing "\"; null when there is
  // no such key. The file's root is always there.
  const Key* FindKey(std::string_view upper_path) const;

  RegistryRead ReadText(const Key& key, const std::string& name, std::string* value) const;

 private:
  struct Section {
    size_t offset;  // where its value lines begin
    size_t next;    // the key's next section, kNone at the last
  };

  void AddKey(const std::string& upper_path, size_t offset);
  // Position of the last value line of |key| named |upper_name| (after its "="), or kNone.
  size_t FindValue(const Key& key, const std::string& upper_name) const;
  RegistryRead ParseData(size_t pos, std::string* value) const;
  bool ParseHexBytes(size_t pos, std::string* bytes) const;
  std::string_view LineAt(size_t pos, size_t* next) const;

  std::string text_;
  bool win64_ = false;
  std::unordered_map<std::string, Key, TextHash, std::equal_to<>> keys_;
  std::vector<Section> sections_;
};

std::string_view RegistryFile::LineAt(size_t pos, size_t* next) const {
  size_t end = text_.find('\n', pos);
  if (end == std::string::npos) end = text_.size();
  *next = end < text_.size() ? end + 1 : end;
  if (end > pos && text_[end - 1] == '\r') --end;
  return std::string_view(text_).substr(pos, end - pos);
}

bool RegistryFile::Load(const std::string& host_path) {
  const int fd = open(host_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[1 << 16];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text_.append(buffer, got);
  close(fd);

  size_t pos = 0, next = 0;
  if (LineAt(0, &next) != "WINE REGISTRY Version 2") return false;
  keys_.emplace(std::string(), Key());
  std::u16string name;
  std::string upper;
  for (pos = next; pos < text_.size(); pos = next) {
    std::string_view line = LineAt(pos, &next);
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) continue;
    if (line[i] == '[') {
      if (ParseEscaped(line, i + 1, ']', &name) == kNone) continue;  // not a key line
      Utf16ToAnsi(name, true, &upper);
      TrimBackslashes(&upper);
      AddKey(upper, next);
    } else if (line.substr(i) == "#arch=win64") {
      win64_ = true;
    } else if (line.substr(i) == "#arch=win32") {
      win64_ = false;
    }
  }
  return true;
}

void RegistryFile::AddKey(const std::string& upper_path, size_t offset) {
  auto found = keys_.find(std::string_view(upper_path));
  if (found == keys_.end()) {
    found = keys_.emplace(upper_path, Key()).first;
    // Its parents, up to the first one already known (whose own parents are known then).
    for (size_t cut = upper_path.rfind('\\'); cut != std::string::npos && cut > 0;
         cut = upper_path.rfind('\\', cut - 1)) {
      const std::string_view parent = std::string_view(upper_path).substr(0, cut);
      if (keys_.find(parent) != keys_.end()) break;
      keys_.emplace(std::string(parent), Key());
    }
  }
  // A key written twice has its values in both places.
  Key& key = found->second;
  const size_t index = sections_.size();
  sections_.push_back({offset, kNone});
  if (key.first_section == kNone) {
    key.first_section = index;
  } else {
    sections_[key.last_section].next = index;
  }
  key.last_section = index;
}

const RegistryFile::Key* RegistryFile::FindKey(std::string_view upper_path) const {
  const auto found = keys_.find(upper_path);
  return found != keys_.end() ? &found->second : nullptr;
}

size_t RegistryFile::FindValue(const Key& key, const std::string& upper_name) const {
  size_t result = kNone;
  std::u16string name;
  std::string upper;
  for (size_t s = key.first_section; s != kNone; s = sections_[s].next) {
    size_t next;
    for (size_t pos = sections_[s].offset; pos < text_.size(); pos = next) {
      const std::string_view line = LineAt(pos, &next);
      size_t i = 0;
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i == line.size()) continue;
      if (line[i] == '[') break;  // the next key
      size_t after;
      if (line[i] == '@') {
        upper.clear();
        after = i + 1;
      } else if (line[i] == '"') {
        after = ParseEscaped(line, i + 1, '"', &name);
        if (after == kNone) continue;
        Utf16ToAnsi(name, true, &upper);
      } else {
        continue;  // comments, #time and the like, continuation lines
      }
      while (after < line.size() && IsBlank(line[after])) ++after;
      if (after >= line.size() || line[after] != '=' || upper != upper_name) continue;
      ++after;
      while (after < line.size() && IsBlank(line[after])) ++after;
      result = pos + after;  // a later line of the same name wins, as when Wine loads it
    }
  }
  return result;
}

bool RegistryFile::ParseHexBytes(size_t pos, std::string* bytes) const {
  bytes->clear();
  size_t next;
  std::string_view line = LineAt(pos, &next);
  size_t i = 0;
  for (;;) {
    while (i < line.size() && (IsBlank(line[i]) || line[i] == ',')) ++i;
    if (i == line.size()) return true;
    if (line[i] == '\\' && i + 1 == line.size()) {  // continued on the next line
      if (next >= text_.size()) return false;
      line = LineAt(next, &next);
      i = 0;
      continue;
    }
    if (i + 1 >= line.size() || HexDigit(line[i]) < 0 || HexDigit(line[i + 1]) < 0) return false;
    bytes->push_back(static_cast<char>(HexDigit(line[i]) * 16 + HexDigit(line[i + 1])));
    i += 2;
  }
}

RegistryRead RegistryFile::ParseData(size_t pos, std::string* value) const {
  size_t next;
  const std::string_view line = LineAt(pos, &next);
  std::u16string text;
  // Type of "str(N):" and "hex(N):" data, in hex as Wine writes it.
  auto typed = [&](std::string_view tag, size_t* after) -> long {
    if (line.substr(0, tag.size()) != tag) return -1;
    size_t i = tag.size();
    long type = 0;
    while (i < line.size() && HexDigit(line[i]) >= 0 && type < 0x1000000)
      type = type * 16 + HexDigit(line[i++]);
    if (i == tag.size() || line.substr(i, 2) != "):") return -1;
    *after = i + 2;
    return type;
  };
  size_t after = 0;  // where the opening quote of a text is
  long type;
  if (!line.empty() && line[0] == '"') {
    // plain text
  } else if ((type = typed("str(", &after)) >= 0) {
    if (type != 1 && type != 2) return RegistryRead::kNotText;
    if (after >= line.size() || line[after] != '"') return RegistryRead::kUnreadable;
  } else if ((type = typed("hex(", &after)) >= 0) {
    if (type != 1 && type != 2) return RegistryRead::kNotText;
    std::string bytes;
    if (!ParseHexBytes(pos + after, &bytes)) return RegistryRead::kUnreadable;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)  // UTF-16LE
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    Utf16ToAnsi(text, false, value);
    return RegistryRead::kText;
  } else if (line.substr(0, 6) == "dword:" || line.substr(0, 4) == "hex:") {
    return RegistryRead::kNotText;
  } else {
    return RegistryRead::kUnreadable;
  }
  if (ParseEscaped(line, after + 1, '"', &text) == kNone) return RegistryRead::kUnreadable;
  Utf16ToAnsi(text, false, value);
  return RegistryRead::kText;
}

RegistryRead RegistryFile::ReadText(const Key& key, const std::string& name,
                                    std::string* value) const {
  const size_t pos = FindValue(key, AnsiUpperCase(name));
  if (pos == kNone) return RegistryRead::kMissing;
  return ParseData(pos, value);
}

class WineRegistry : public Registry {
 public:
  void SelectRoot(RegistryRoot root) override {
    root_ = root;
    key_ = nullptr;
  }

  bool OpenKeyReadOnly(const std::string& path) override {
    key_ = nullptr;
    file_ = File(root_);
    if (file_ == nullptr) return false;
    std::string upper = AnsiUpperCase(path);
    TrimBackslashes(&upper);
    // The 32-bit view first, as a 32-bit program on 64-bit Windows sees HKLM\Software.
    static constexpr std::string_view kSoftware = "SOFTWARE\\";
    static constexpr std::string_view kWow = "SOFTWARE\\WOW6432NODE";
    if (root_ == RegistryRoot::kLocalMachine && file_->Win64() &&
        upper.compare(0, kSoftware.size(), kSoftware) == 0 && upper.size() > kSoftware.size() &&
        upper.compare(0, kWow.size(), kWow) != 0) {
      const std::string redirected =
          std::string(kWow) + "\\" + upper.substr(kSoftware.size());
      key_ = file_->FindKey(redirected);
      if (key_ != nullptr) return true;
    }
    key_ = file_->FindKey(upper);
    return key_ != nullptr;
  }

  RegistryRead ReadText(const std::string& name, std::string* value) override {
    if (key_ == nullptr) return RegistryRead::kMissing;
    return file_->ReadText(*key_, name, value);
  }

 private:
  // The root's file, read the first time it is needed; null when there is none.
  const RegistryFile* File(RegistryRoot root) {
    const int index = root == RegistryRoot::kCurrentUser ? 0 : 1;
    if (!loaded_[index]) {
      loaded_[index] = true;
      auto file = std::make_unique<RegistryFile>();
      const std::string name = posix::WinePrefix() + (index == 0 ? "/user.reg" : "/system.reg");
      if (file->Load(name)) files_[index] = std::move(file);
    }
    return files_[index].get();
  }

  RegistryRoot root_ = RegistryRoot::kCurrentUser;
  bool loaded_[2] = {false, false};
  std::unique_ptr<RegistryFile> files_[2];
  const RegistryFile* file_ = nullptr;
  const RegistryFile::Key* key_ = nullptr;
};

}  // namespace

std::unique_ptr<Registry> OpenSystemRegistry() { return std::make_unique<WineRegistry>(); }

}  // namespace platform

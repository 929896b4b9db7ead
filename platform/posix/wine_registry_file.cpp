#include "platform/posix/wine_registry_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "platform/ansi_text.h"
#include "platform/posix/wine_registry_text.h"

namespace platform::posix {

std::string_view RegistryFile::LineAt(size_t pos, size_t* next) const {
  const void* found = memchr(text_.data() + pos, '\n', text_.size() - pos);
  size_t end = found != nullptr ? static_cast<const char*>(found) - text_.data() : text_.size();
  *next = end < text_.size() ? end + 1 : end;
  if (end > pos && text_[end - 1] == '\r') --end;
  return text_.substr(pos, end - pos);
}

namespace {

// Reads all of |fd|, which held |expected| bytes, into |buffer|; false on a read error.
bool ReadAll(int fd, size_t expected, std::unique_ptr<char[]>* buffer, size_t* size) {
  size_t capacity = expected + 1;  // one byte more: a file that grew since shows it
  *buffer = std::make_unique_for_overwrite<char[]>(capacity);
  *size = 0;
  for (;;) {
    if (*size == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
      memcpy(larger.get(), buffer->get(), *size);
      *buffer = std::move(larger);
      capacity *= 2;
    }
    const ssize_t n = read(fd, buffer->get() + *size, capacity - *size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    *size += static_cast<size_t>(n);
  }
}

// What a line of a key's section is.
enum class LineKind { kValue, kOther, kNextKey };

// Reads a line of a key's section: for a value line, its name in upper case and where its
// data begins (after the "=" and any blanks). Comments, #time and the like and
// continuation lines are kOther.
LineKind ReadValueLine(std::string_view line, std::string* upper_name, size_t* data) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i == line.size()) return LineKind::kOther;
  if (line[i] == '[') return LineKind::kNextKey;
  size_t after = i + 1;
  if (line[i] == '@') {
    upper_name->clear();
  } else if (line[i] == '"') {
    std::u16string name;
    after = ParseEscaped(line, i + 1, '"', &name);
    if (after == kNoPosition) return LineKind::kOther;
    Utf16ToAnsi(name, true, upper_name);
  } else {
    return LineKind::kOther;
  }
  while (after < line.size() && IsBlank(line[after])) ++after;
  if (after >= line.size() || line[after] != '=') return LineKind::kOther;
  ++after;
  while (after < line.size() && IsBlank(line[after])) ++after;
  *data = after;
  return LineKind::kValue;
}

// The type of "str(N):" and "hex(N):" data, in hex as Wine writes it; -1 when |line| does
// not begin with |tag| and a type. |after| gets where the data follows.
long TypedData(std::string_view line, std::string_view tag, size_t* after) {
  if (line.substr(0, tag.size()) != tag) return -1;
  size_t i = tag.size();
  long type = 0;
  while (i < line.size() && HexDigit(line[i]) >= 0 && type < 0x1000000)
    type = type * 16 + HexDigit(line[i++]);
  if (i == tag.size() || line.substr(i, 2) != "):") return -1;
  *after = i + 2;
  return type;
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::shared_ptr<const RegistryFile> RegistryFile::Open(const std::string& host_path, int* error) {
  // Each probe of a run opens the files again; they are read again only when they changed.
  static std::map<std::string, std::shared_ptr<const RegistryFile>> read;
  struct stat status;
  *error = 0;
  auto it = read.find(host_path);
  if (it != read.end() && stat(host_path.c_str(), &status) == 0 && it->second->SameFile(status))
    return it->second;
  if (it != read.end()) read.erase(it);
  auto file = std::make_shared<RegistryFile>();
  if (!file->Load(host_path, error)) {
    if (*error == ENOENT) *error = 0;  // no file, no keys
    return nullptr;
  }
  return read.emplace(host_path, std::move(file)).first->second;
}

bool RegistryFile::SameFile(const struct stat& status) const {
  return status.st_dev == status_.st_dev && status.st_ino == status_.st_ino &&
         status.st_size == status_.st_size && SameTime(status.st_mtim, status_.st_mtim) &&
         SameTime(status.st_ctim, status_.st_ctim);
}

bool RegistryFile::Load(const std::string& host_path, int* error) {
  *error = 0;
  const int fd = open(host_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  bool read = fstat(fd, &status_) == 0;
  const size_t expected = static_cast<size_t>(std::max<off_t>(status_.st_size, 0));
  if (read && S_ISREG(status_.st_mode) && mapped_.Map(fd, expected, host_path)) {
    text_ = mapped_.text();
  } else if (read) {
    size_t size = 0;
    read = ReadAll(fd, expected, &buffer_, &size);
    text_ = std::string_view(buffer_.get(), size);
  }
  if (!read) *error = errno;
  close(fd);
  if (!read || !ReadHeader()) return false;
  keys_.Build(text_);
  return true;
}

bool RegistryFile::ReadHeader() {
  size_t next = 0;
  if (LineAt(0, &next) != "WINE REGISTRY Version 2") return false;
  // Wine states the architecture in the header, before the first key.
  for (size_t pos = next; pos < text_.size(); pos = next) {
    std::string_view line = LineAt(pos, &next);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (!line.empty() && line.front() == '[') break;
    if (line == "#arch=win64") {
      win64_ = true;
    } else if (line == "#arch=win32") {
      win64_ = false;
    }
  }
  return true;
}

int RegistryFile::FindFirstKey(std::initializer_list<std::string_view> upper_paths,
                               std::vector<size_t>* sections) const {
  int index = 0;
  for (const std::string_view upper : upper_paths) {
    if (keys_.Find(upper, sections)) return index;
    ++index;
  }
  sections->clear();
  return -1;
}

size_t RegistryFile::FindValue(const std::vector<size_t>& sections,
                               const std::string& upper_name) const {
  size_t result = kNoPosition;
  std::string upper;
  for (const size_t section : sections) {
    size_t next;
    for (size_t pos = section; pos < text_.size(); pos = next) {
      size_t data;
      const LineKind kind = ReadValueLine(LineAt(pos, &next), &upper, &data);
      if (kind == LineKind::kNextKey) break;
      // A later line of the same name wins, as when Wine loads the file.
      if (kind == LineKind::kValue && upper == upper_name) result = pos + data;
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

RegistryRead RegistryFile::ParseHexText(size_t pos, std::string* value) const {
  std::string bytes;
  if (!ParseHexBytes(pos, &bytes)) return RegistryRead::kUnreadable;
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)  // UTF-16LE
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  Utf16ToAnsi(text, false, value);
  return RegistryRead::kText;
}

RegistryRead RegistryFile::ParseData(size_t pos, std::string* value) const {
  size_t next;
  const std::string_view line = LineAt(pos, &next);
  size_t after = 0;  // where the opening quote of a text is
  long type;
  if (!line.empty() && line[0] == '"') {
    // plain text
  } else if ((type = TypedData(line, "str(", &after)) >= 0) {
    if (type != 1 && type != 2) return RegistryRead::kNotText;
    if (after >= line.size() || line[after] != '"') return RegistryRead::kUnreadable;
  } else if ((type = TypedData(line, "hex(", &after)) >= 0) {
    if (type != 1 && type != 2) return RegistryRead::kNotText;
    return ParseHexText(pos + after, value);
  } else if (line.substr(0, 6) == "dword:" || line.substr(0, 4) == "hex:") {
    return RegistryRead::kNotText;
  } else {
    return RegistryRead::kUnreadable;
  }
  std::u16string text;
  if (ParseEscaped(line, after + 1, '"', &text) == kNoPosition) return RegistryRead::kUnreadable;
  Utf16ToAnsi(text, false, value);
  return RegistryRead::kText;
}

RegistryRead RegistryFile::ReadText(const std::vector<size_t>& sections, const std::string& name,
                                    std::string* value) const {
  const size_t pos = FindValue(sections, AnsiUpperCase(name));
  if (pos == kNoPosition) return RegistryRead::kMissing;
  return ParseData(pos, value);
}

}  // namespace platform::posix

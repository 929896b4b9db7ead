// One registry file of a Wine prefix (user.reg or system.reg): its text, read once, with its
// key lines indexed, and the values of its keys.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/mapped_file.h"
#include "platform/posix/wine_registry_keys.h"
#include "platform/registry.h"

namespace platform::posix {

class RegistryFile {
 public:
  // The file at |host_path| as it is now: the one read before when the file has not changed
  // since (same inode, size and times), else read afresh. Null when it is missing, cannot be
  // read or is not a Wine registry file; |error| gets the system's error number when it is
  // there but cannot be read, else 0.
  static std::shared_ptr<const RegistryFile> Open(const std::string& host_path, int* error);

  RegistryFile() = default;
  RegistryFile(const RegistryFile&) = delete;
  RegistryFile& operator=(const RegistryFile&) = delete;

  // Reads the file; false when it is missing, cannot be read (|error| gets the system's
  // error number, which is ENOENT when it is missing) or is not a Wine registry file.
  bool Load(const std::string& host_path, int* error);

  bool Win64() const { return win64_; }

  // Returns the index of the first of |upper_paths| (key paths in upper case without
  // leading and trailing "\") that exists, -1 when none does; the file's root is always
  // there. |sections| gets where that key's value lines begin, once for each time the file
  // writes the key.
  int FindFirstKey(std::initializer_list<std::string_view> upper_paths,
                   std::vector<size_t>* sections) const;

  RegistryRead ReadText(const std::vector<size_t>& sections, const std::string& name,
                        std::string* value) const;

 private:
  // Position of the last value line named |upper_name| (after its "="), or kNoPosition.
  size_t FindValue(const std::vector<size_t>& sections, const std::string& upper_name) const;
  RegistryRead ParseData(size_t pos, std::string* value) const;
  // Text written as "hex(2):" or "hex(1):" bytes, UTF-16LE, from |pos|.
  RegistryRead ParseHexText(size_t pos, std::string* value) const;
  bool ParseHexBytes(size_t pos, std::string* bytes) const;
  std::string_view LineAt(size_t pos, size_t* next) const;
  bool ReadHeader();
  bool SameFile(const struct stat& status) const;

  MappedFile mapped_;               // the file's text, or when it cannot be mapped,
  std::unique_ptr<char[]> buffer_;  // the text read into memory
  std::string_view text_;
  RegistryKeyIndex keys_;  // refers to text_
  bool win64_ = false;
  struct stat status_ = {};  // of the file read
};

}  // namespace platform::posix

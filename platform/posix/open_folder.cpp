// Open folders: listing, deleting, removing and opening relative to a folder descriptor,
// never through a path that a link could redirect.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <unordered_map>

#include "platform/file_system.h"
#include "platform/parallel_for.h"
#include "platform/posix/code_page.h"
#include "platform/posix/dir_entries.h"
#include "platform/posix/error_text.h"
#include "platform/posix/file_copy.h"
#include "platform/posix/pending_folder.h"
#include "platform/posix/temporary_file.h"
#include "platform/posix/wildcard.h"
#include "platform/posix/wine_paths.h"

namespace platform {

namespace {

bool HasHighByte(const char* name) {
  for (; *name != '\0'; ++name) {
    if (static_cast<unsigned char>(*name) >= 0x80) return true;
  }
  return false;
}

class PosixFolder final : public Folder {
 public:
  explicit PosixFolder(int fd) : fd_(fd) {}
  ~PosixFolder() override { close(fd_); }
  PosixFolder(const PosixFolder&) = delete;
  PosixFolder& operator=(const PosixFolder&) = delete;

  bool List(const std::string& mask, std::vector<DirEntry>* entries) override {
    entries->clear();
    odd_names_.clear();
    // A descriptor of its own, so that every listing starts at the beginning.
    const int fd = openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
      close(fd);
      return false;
    }
    while (dirent* found = readdir(dir)) {
      const char* raw = found->d_name;
      if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) continue;
      // A name the code page cannot hold would come out with "?" in it: two such names
      // would then be one, and a copy of the one would overwrite the other.
      std::string name;
      if (!posix::Utf8ToAnsiHeld(raw, &name)) continue;
      if (!posix::MatchesMask(mask, name)) continue;
      struct stat own, target;
      bool has_target;
      if (!posix::StatEntry(fd, raw, &own, &target, &has_target)) continue;
      // Bytes that are not UTF-8 stay as they are in the name, which then does not lead
      // back to the file by conversion.
      if (HasHighByte(raw) && posix::AnsiToUtf8(name) != raw) odd_names_[name] = raw;
      entries->emplace_back();
      posix::FillEntry(std::move(name), own, has_target ? &target : nullptr, &entries->back());
    }
    closedir(dir);
    std::sort(entries->begin(), entries->end(), posix::ListedBefore);
    return true;
  }

  bool CopyFile(const DirEntry& entry, const std::string& target, bool fail_if_exists) override {
    const int from = openat(fd_, Host(entry.name).c_str(), O_RDONLY | O_CLOEXEC);
    // errno says why when the source cannot be opened.
    return from >= 0 && posix::CopyOpenedFile(from, target, fail_if_exists);
  }

  bool CopyFileInto(const DirEntry& entry, PendingFolder* target, bool fail_if_exists) override {
    const int from = openat(fd_, Host(entry.name).c_str(), O_RDONLY | O_CLOEXEC);
    return from >= 0 && static_cast<posix::PosixPendingFolder*>(target)->CopyIn(from, entry.name,
                                                                                fail_if_exists);
  }

  bool RemoveStaleTemporary(const DirEntry& entry) override {
    const std::string host = Host(entry.name);
    const bool stale = posix::TemporaryFileWriter(host) > 0
                           ? posix::IsStaleTemporary(host)
                           : IsAbandonedTemporary(entry, CurrentFileTime());
    return stale && posix::RemoveTreeAt(fd_, host);
  }

  bool DeleteFile(const DirEntry& entry) override {
    // The listing has just taken the status: one call per file, as for rm -rf.
    if (!(entry.attributes & kAttrReparsePoint) &&
        (entry.attributes & (kAttrDirectory | kAttrReadOnly))) {
      errno = (entry.attributes & kAttrDirectory) ? EISDIR : posix::kReadOnlyError;
      return false;
    }
    return unlinkat(fd_, Host(entry.name).c_str(), 0) == 0;
  }

  size_t DeleteFiles(const std::vector<DirEntry>& entries,
                     std::vector<std::pair<size_t, std::string>>* failed) override {
    // The kernel deletes files side by side, even in one folder: several threads empty a
    // large folder in a fraction of the time that one takes. For a few small files, waking
    // the helpers would cost more than they save; freeing a large file's blocks takes long.
    constexpr size_t kFewFiles = 32;
    constexpr int64_t kFewBytes = int64_t{16} << 20;
    int64_t bytes = 0;
    for (const DirEntry& entry : entries) bytes += entry.size;
    std::atomic<size_t> deleted{0};
    std::mutex failures;
    const auto one = [&](size_t i) {
      if (DeleteFile(entries[i])) {
        deleted.fetch_add(1, std::memory_order_relaxed);
        return;
      }
      const std::string why = LastFileErrorText();
      const std::lock_guard<std::mutex> hold(failures);
      failed->emplace_back(i, why);
    };
    if (entries.size() < kFewFiles && bytes < kFewBytes) {
      for (size_t i = 0; i < entries.size(); ++i) one(i);
    } else {
      ParallelFor(entries.size(), one);
    }
    return deleted.load();
  }

  bool RemoveFolder(const std::string& name) override {
    const std::string host = Host(name);
    struct stat st;
    if (fstatat(fd_, host.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
      struct stat target;
      return fstatat(fd_, host.c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode) &&
             unlinkat(fd_, host.c_str(), 0) == 0;
    }
    return S_ISDIR(st.st_mode) && unlinkat(fd_, host.c_str(), AT_REMOVEDIR) == 0;
  }

  std::unique_ptr<Folder> OpenFolder(const std::string& name) override {
    const int fd = openat(fd_, Host(name).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFolder>(fd);
  }

 private:
  // The host name of a listed name.
  std::string Host(const std::string& name) const {
    const auto odd = odd_names_.find(name);
    return odd != odd_names_.end() ? odd->second : posix::AnsiToUtf8(name);
  }

  const int fd_;
  // The names of the last listing that conversion does not lead back to, with their
  // spelling on disk.
  std::unordered_map<std::string, std::string> odd_names_;
};

}  // namespace

std::unique_ptr<Folder> OpenFolder(const std::string& path) {
  posix::HostName host(path);
  if (!host.ok()) return nullptr;
  const int fd =
      host.Run([](const char* name) { return open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return nullptr;
  return std::make_unique<PosixFolder>(fd);
}

}  // namespace platform

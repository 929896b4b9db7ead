// Writing a file that must not exist yet, so that its name never holds a partial text.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.h"
#include "platform/posix/error_text.h"
#include "platform/posix/host_io.h"
#include "platform/posix/temporary_file.h"
#include "platform/posix/wine_paths.h"

namespace platform {

bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error) {
  posix::HostName name(path);
  if (!name.ok()) {
    *error = posix::FileErrorText(path, ENOENT);
    return false;
  }
  // The folder may hold the name in another case; that counts as existing too.
  struct stat st;
  if (name.LookUp() || lstat(name.c_str(), &st) == 0) {
    *error = posix::FileErrorText(path, EEXIST);
    return false;
  }
  std::string temporary;
  const int fd = posix::CreateTemporaryBeside(name.str(), &temporary);
  if (fd < 0) {
    *error = posix::FileErrorText(path, errno);
    return false;
  }
  bool ok = posix::WriteAll(fd, contents.data(), contents.size()) && fsync(fd) == 0;
  int failure = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && !posix::RenameWithoutReplacing(temporary, name.str())) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    unlink(temporary.c_str());
    *error = posix::FileErrorText(path, failure);
    return false;
  }
  name.Created();
  // The rename is done; the folder's own sync only hastens it to the disk.
  const std::string folder = name.str().substr(0, name.str().find_last_of('/') + 1);
  const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    fsync(folder_fd);
    close(folder_fd);
  }
  return true;
}

}  // namespace platform

#include "platform/posix/error_text.h"

#include <cerrno>
#include <cstring>

#include "platform/file_system.h"

#include "platform/system.h"

namespace platform::posix {

std::string ErrnoText(int error) {
  if (error == kReadOnlyError) return "The file is read-only";
  return Utf8ToAnsi(strerror(error));
}

std::string FileErrorText(const std::string& file, int error) {
  return file + ": " + ErrnoText(error);
}

}  // namespace platform::posix

namespace platform {

std::string LastFileErrorText() { return posix::ErrnoText(errno); }

bool LastFileErrorWasExisting() { return errno == EEXIST; }

}  // namespace platform

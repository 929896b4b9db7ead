#include "platform/posix/error_text.h"

#include <cstring>

#include "platform/system.h"

namespace platform::posix {

std::string ErrnoText(int error) { return Utf8ToAnsi(strerror(error)); }

std::string FileErrorText(const std::string& file, int error) {
  return file + ": " + ErrnoText(error);
}

}  // namespace platform::posix

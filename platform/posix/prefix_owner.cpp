#include "platform/posix/prefix_owner.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/system.h"

namespace platform::posix {

bool PrefixIsOwn(const std::string& prefix, std::string* error) {
  struct stat status;
  if (stat(prefix.c_str(), &status) != 0 || status.st_uid == getuid()) return true;
  *error = "'" + Utf8ToAnsi(prefix) + "' is not owned by you";
  return false;
}

}  // namespace platform::posix

// Whether this user may work on a Wine prefix: as Wine itself, only on one of its own. A run
// as root on a user's prefix would leave files there that the user cannot change.
#pragma once

#include <string>

namespace platform::posix {

// False when the folder |prefix| (a host path) exists and belongs to another user; |error|
// then says so as Wine does. A missing prefix is no one's: true.
bool PrefixIsOwn(const std::string& prefix, std::string* error);

}  // namespace platform::posix

// File-name masks with the Windows rules.
#pragma once

#include <string_view>

namespace platform::posix {

// True when |name| matches |mask|: "*" stands for any run of characters, "?" for one,
// letters compare without case; a mask ending in ".*" or "." also matches a name that has
// no extension there ("*.*" matches every name, "*." the names without a dot).
bool MatchesMask(std::string_view mask, std::string_view name);

}  // namespace platform::posix

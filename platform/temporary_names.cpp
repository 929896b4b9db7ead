// The names of the temporary files and folders that runs of either build leave.
#include <string_view>

#include "platform/file_system.h"

namespace platform {

bool IsTemporaryName(const std::string& name) {
  // Either build's temporaries: ".~fsl<decimal>_<decimal>.tmp" here, "~fsl<hex>_<hex>.tmp"
  // (the counter of a copy led by "c") from the Windows build.
  const std::string_view text(name);
  const std::string_view body = text.substr(0, 1) == "." ? text.substr(1) : text;
  if (body.size() < 10 || body.substr(0, 4) != "~fsl" || body.substr(body.size() - 4) != ".tmp")
    return false;
  const std::string_view middle = body.substr(4, body.size() - 8);
  const size_t split = middle.find('_');
  return split != 0 && split != std::string_view::npos && split + 1 < middle.size() &&
         middle.find_first_not_of("0123456789abcdef_") == std::string_view::npos &&
         middle.find('_', split + 1) == std::string_view::npos;
}

bool IsAbandonedTemporary(const DirEntry& entry, FileTime now) {
  constexpr FileTime kHour = FileTime{3600} * 10000000;
  return IsTemporaryName(entry.name) && now - entry.last_write > kHour;
}

}  // namespace platform

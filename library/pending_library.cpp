#include "library/pending_library.h"

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "platform/file_system.h"
#include "platform/windows_path.h"

namespace {

void Rename(const std::string& from, const std::string& to) {
  std::string error;
  if (!platform::RenameFileReplacing(from, to, &error))
    throw EFCreateError("Cannot rename " + FileNameText(from) + " to " + FileNameText(to) + ": " +
                        error);
}

}  // namespace

std::string PendingLibraryName(const std::string& cfg_file) {
  return cfg_file.substr(0, windows_path::FolderPartEnd(cfg_file)) + "NewScenery.cfg";
}

bool ApplyPendingLibrary(const std::string& cfg_file) {
  const std::string folder = cfg_file.substr(0, windows_path::FolderPartEnd(cfg_file));
  const std::string pending = PendingLibraryName(cfg_file);
  if (!platform::FileExists(pending)) return false;
  // After a break between the two renames, scenery.cfg is missing and the second one alone
  // is left to do.
  if (platform::FileExists(cfg_file)) Rename(cfg_file, folder + "OldScenery.cfg");
  Rename(pending, cfg_file);
  return true;
}

// The installer commands of the configurator: copying a scenery tree into place,
// emptying and removing a layer's folder, and inserting or removing a layer together with
// a backup of scenery.cfg.
#include <string>

#include "frame/exceptions.h"
#include "frame/file_helpers.h"
#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "operations/configurator.h"
#include "operations/folder_paths.h"
#include "operations/scenery_file_operations.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

namespace {

// A resolved folder as a message shows it.
std::string Shown(const std::string& folder) {
  return IsDriveRoot(folder) ? folder : ExcludeTrailingDelimiter(folder);
}

// A folder argument as a walk root: with its delimiter, below the simulator when relative.
// The delimiter comes first, so an empty text stands for the root of the current drive.
std::string WalkRoot(const std::string& folder, const std::string& sim_folder) {
  std::string root = IncludeTrailingDelimiter(folder);
  if (IsRelativePath(root)) root = sim_folder + root;
  return root;
}

// Why deleting the files below |folder| (resolved, with its delimiter) would take more
// than one scenery with it; empty when it would not.
std::string DeletionRefusal(const std::string& folder, const std::string& sim_folder,
                            const std::string& cfg_file) {
  if (IsDriveRoot(folder)) return "is the root of a drive";
  if (!sim_folder.empty()) {
    if (IsSameOrBelow(ResolvedFolder(sim_folder), folder)) return "holds the simulator";
    if (SameText(folder, ResolvedFolder(IncludeTrailingDelimiter(sim_folder) + "Addon Scenery")))
      return "is the Addon Scenery folder";
  }
  const size_t last = cfg_file.find_last_of("\\/");
  if (last != std::string::npos &&
      IsSameOrBelow(ResolvedFolder(cfg_file.substr(0, last + 1)), folder))
    return "holds the scenery library";
  return std::string();
}

// Ends the command as an error of the system when |search| left files it could not handle,
// so that no installer takes a half-copied or half-removed folder for done.
void ThrowIfNotHandled(const TFSCfgFileOpSearch& search, const TMessageSink& sink) {
  if (search.Failures() == 0) return;
  throw EFileOperationError(sink.FormatMsg(kMsgFilesNotHandled, std::to_string(search.Failures()),
                                           search.FirstFailure()));
}

}  // namespace

bool TFsTessaro::CopySceneryFiles(const std::string& source, const std::string& destination,
                                  int mode) {
  // An empty folder argument would be the root of the current drive. Overlapping trees
  // are refused too: mode 3 would delete the source before copying it, and a destination
  // inside the source would be walked into while it fills.
  if (source.empty()) {
    FSink->WriteMsg(kMsgText, "No source folder given - nothing copied!");
    return false;
  }
  if (destination.empty()) {
    FSink->WriteMsg(kMsgText, "No destination folder given - nothing copied!");
    return false;
  }
  TFSCfgFileOpSearch search(FSink);
  // The command's check found a relative source below the current folder; copy that one,
  // not a folder of the same name below the simulator (which may not exist at all).
  search.FSourceRoot = IsRelativePath(source) && platform::DirectoryExists(source)
                           ? IncludeTrailingDelimiter(platform::FullPathName(source))
                           : WalkRoot(source, FSimFolder);
  search.FTargetRoot = WalkRoot(destination, FSimFolder);
  // Links and spellings resolved: a link to the source must not pass for another folder.
  const std::string full_source = ResolvedFolder(search.FSourceRoot);
  const std::string full_target = ResolvedFolder(search.FTargetRoot);
  if (IsSameOrBelow(full_source, full_target) || IsSameOrBelow(full_target, full_source)) {
    FSink->WriteMsg(kMsgText, "Source and destination folders overlap - nothing copied!");
    return false;
  }
  // A file where the folder should be: no copy could go there.
  std::string error;
  if (platform::QueryPath(search.FTargetRoot, &error) == platform::PathKind::kFile ||
      platform::QueryPath(ExcludeTrailingDelimiter(search.FTargetRoot), &error) ==
          platform::PathKind::kFile) {
    FSink->WriteMsg(kMsgText, FSink->FormatMsg(kMsgDestinationIsFile, Shown(search.FTargetRoot)));
    return false;
  }
  if (mode == cmReplace) {
    const std::string refusal = DeletionRefusal(full_target, FSimFolder, FCfgFileName);
    if (!refusal.empty()) {
      FSink->WriteMsg(
          -1, "Destination folder " + Shown(full_target) + " " + refusal + " - nothing copied!");
      return false;
    }
  }

  if (mode == cmReplace) {
    search.FOperation = foDeleteFiles;
    search.SetFileMasks("*.*");
    search.WalkFolder(search.FTargetRoot);
  }
  search.FOperation = foCopy;
  search.FCopyMode = mode;
  search.SetFileMasks("*.*");
  search.WalkFolder(search.FSourceRoot);
  // The line of dots ends; a line that a file not copied has ended already is not doubled.
  if (search.DotsOnLine() || search.Failures() == 0) FSink->WriteEmptyLine();
  ThrowIfNotHandled(search, *FSink);
  return true;
}

bool TFsTessaro::RemoveSceneryFiles(int32_t layer) {
  if (layer == -1) layer = FFoundLayer;
  const int index = IndexOfLayer(layer);
  if (index < 0) return false;
  const TFSScnLayer* area = Layer(index);
  if (area->FRequired || SameText(area->FLocal, "Addon scenery")) return false;
  // A folder that resolves to a drive root, to the simulator or a folder holding it, to a
  // folder holding the library or to the Addon Scenery folder would take far more than one
  // scenery with it.
  const std::string root = WalkRoot(area->FLocal, FSimFolder);
  const std::string full = ResolvedFolder(root);
  const std::string refusal = DeletionRefusal(full, FSimFolder, FCfgFileName);
  if (!refusal.empty()) {
    FSink->WriteMsg(kMsgText, "Folder " + Shown(full) + " " + refusal + " - nothing removed!");
    return false;
  }

  const std::string folder = ExcludeTrailingDelimiter(root);
  platform::DirEntry entry;
  if (platform::GetEntry(folder, &entry) && (entry.attributes & platform::kAttrReparsePoint)) {
    // The area's folder is itself a link: take the link away, keep what it points to.
    platform::RemoveDirectory(folder);
    return true;
  }
  TFSCfgFileOpSearch search(FSink);
  search.FOperation = foRemove;
  search.SetFileMasks("*.*");
  search.WalkFolder(root);
  // A folder left behind for a reason no file accounts for (a hidden folder, a live run's
  // temporary) is reported as well.
  if (!platform::RemoveDirectory(folder) && search.Failures() == 0) {
    const std::string why = platform::LastFileErrorText();
    std::string unknown;
    if (platform::QueryPath(folder, &unknown) != platform::PathKind::kNone)
      search.NotHandled(kMsgFolderNotRemoved, folder, std::string(), why);
  }
  ThrowIfNotHandled(search, *FSink);
  return true;
}

std::string TFsTessaro::BackupFileName(const std::string& title) const {
  const size_t last = FCfgFileName.find_last_of("\\/");
  std::string name = last == std::string::npos ? std::string() : FCfgFileName.substr(0, last + 1);
  name += "scenery_CFG_Before_";
  // Anything a file name cannot hold becomes "_", so the backup stays beside scenery.cfg.
  for (const char c : title) {
    const bool bad = static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == '/' || c == ':' ||
                     c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
    name += bad ? '_' : c;
  }
  name += ".cfg";
  return name;
}

bool TFsTessaro::InsertSceneryLayer(const std::string& path, const std::string& title) {
  const std::string backup = BackupFileName(title);
  const std::string cannot_create = "Cannot create file \"" + backup + "\". ";
  // An existing backup of the same title means that scenery is already installed: a
  // refusal, not an error. A name whose state is unknown may be that backup.
  std::string error;
  const platform::PathKind kind = platform::QueryPath(backup, &error);
  if (kind == platform::PathKind::kUnknown) throw EFCreateError(cannot_create + error);
  if (kind != platform::PathKind::kNone) {
    FSink->WriteMsg(kMsgText, FSink->FormatMsg(kMsgBackupExists, backup, title));
    return false;
  }
  // The backup is the file on disk, taken before this insertion. It is written whole under
  // a temporary name first, so a killed run never leaves a cut-off backup that would block
  // the title, and it is a new file: the library's read-only mark is not taken along. An
  // installer must learn when it could not be made: that ends the run.
  std::string contents;
  if (!platform::ReadWholeFile(FCfgFileName, &contents, &error))
    throw EFCreateError(cannot_create + FCfgFileName + ": " + error);
  if (!platform::WriteNewFile(backup, contents, &error)) throw EFCreateError(cannot_create + error);
  // A rejected insertion takes back only its own traces: the mark keeps whatever earlier
  // commands of a batch changed, so their changes are still saved.
  const bool modified_before = FModified;
  if (InsertLayer(path, title, -1) >= 0) {
    FUnsavedBackups.push_back(backup);
    return true;
  }
  platform::DeleteFile(backup);
  FModified = modified_before;
  return false;
}

bool TFsTessaro::RemoveSceneryLayer(const std::string& title) {
  if (!DeleteLayerByTitle(title)) return false;
  const std::string backup = BackupFileName(title);
  if (platform::DeleteFile(backup)) return true;
  std::string error;
  return platform::QueryPath(backup, &error) == platform::PathKind::kNone;
}

void TFsTessaro::SaveToFile(const std::string& file_name) {
  if (!file_name.empty() && !SameText(file_name, FCfgFileName)) {
    TFSLumara::SaveToFile(file_name);
    return;
  }
  try {
    TFSLumara::SaveToFile(file_name);
  } catch (...) {
    // The insertions are lost with the save; their backups would block their titles.
    DiscardUnsavedBackups();
    throw;
  }
  FUnsavedBackups.clear();
}

void TFsTessaro::DiscardUnsavedBackups() {
  for (const std::string& backup : FUnsavedBackups) platform::DeleteFile(backup);
  FUnsavedBackups.clear();
}

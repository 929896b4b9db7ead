// The installer commands of the configurator: copying a scenery tree into place,
// emptying and removing a layer's folder, and inserting or removing a layer together with
// a backup of scenery.cfg.
#include <string>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_helpers.h"
#include "frame/file_name_text.h"
#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "operations/configurator.h"
#include "operations/folder_copy.h"
#include "operations/folder_deletion.h"
#include "operations/folder_paths.h"
#include "operations/folder_progress.h"
#include "operations/folder_walk.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/windows_path.h"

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
  const size_t name = windows_path::LastNameStart(cfg_file);
  if (name > 0 && IsSameOrBelow(ResolvedFolder(cfg_file.substr(0, name)), folder))
    return "holds the scenery library";
  return std::string();
}

// Ends the command as an error of the system when files were left that could not be handled,
// so that no installer takes a half-copied or half-removed folder for done. Dots that came
// after the last file's line (a helper thread's, or files handled after it) get their line
// end first, so that the report starts a line of its own.
void ThrowIfNotHandled(const TFolderProgress& progress, TMessageSink& sink) {
  if (progress.Failures() == 0) return;
  if (progress.DotsOnLine()) sink.WriteEmptyLine();
  throw EFileOperationError(sink.FormatMsg(kMsgFilesNotHandled, std::to_string(progress.Failures()),
                                           progress.FirstFailure()));
}

}  // namespace

bool TConfigurator::CopySceneryFiles(const std::string& source, const std::string& destination,
                                     int mode) {
  // An empty folder argument would be the root of the current drive. Overlapping trees
  // are refused too: mode 3 would delete the source before copying it, and a destination
  // inside the source would be walked into while it fills.
  if (source.empty()) {
    FSink->WriteMsg(kMsgNoSource);
    return false;
  }
  if (destination.empty()) {
    FSink->WriteMsg(kMsgNoDestination);
    return false;
  }
  TFolderProgress progress(FSink);
  // The command's check found a relative source below the current folder; copy that one,
  // not a folder of the same name below the simulator (which may not exist at all).
  const std::string source_root = IsRelativePath(source) && platform::DirectoryExists(source)
                                      ? IncludeTrailingDelimiter(platform::FullPathName(source))
                                      : WalkRoot(source, FLibrary.SimFolder());
  const std::string target_root = WalkRoot(destination, FLibrary.SimFolder());
  // Links and spellings resolved: a link to the source must not pass for another folder.
  const std::string full_source = ResolvedFolder(source_root);
  const std::string full_target = ResolvedFolder(target_root);
  if (IsSameOrBelow(full_source, full_target) || IsSameOrBelow(full_target, full_source)) {
    FSink->WriteMsg(kMsgFoldersOverlap);
    return false;
  }
  // A file where the folder should be: no copy could go there.
  std::string error;
  if (platform::QueryPath(ExcludeTrailingDelimiter(target_root), &error) ==
      platform::PathKind::kFile) {
    FSink->WriteMsg(kMsgDestinationIsFile, Shown(target_root));
    return false;
  }
  if (mode == cmReplace) {
    const std::string refusal =
        DeletionRefusal(full_target, FLibrary.SimFolder(), FLibrary.FileName());
    if (!refusal.empty()) {
      Say(kMsgCopyRefused, Shown(full_target), refusal);
      return false;
    }
  }

  const TFolderWalk walk;
  if (mode == cmReplace) {
    const TDeletionJob deletion{.walk = walk, .progress = progress};
    TFolderDeletion(deletion).Run(target_root);
  }
  TFolderCopy(walk, progress, source_root, target_root, mode).Run();
  if (progress.Failures() == 0) FSink->WriteEmptyLine();  // the line of dots ends
  ThrowIfNotHandled(progress, *FSink);
  return true;
}

bool TConfigurator::RemoveSceneryFiles(int32_t layer) {
  if (layer == -1) layer = FLibrary.FoundLayer();
  const int index = FLibrary.IndexOfLayer(layer);
  if (index < 0) return false;
  const TSceneryArea* area = FLibrary.Layer(index);
  if (area->FRequired) {
    Say(kMsgAreaRequired, area->FTitle);
    return false;
  }
  if (SameText(area->FLocal, "Addon scenery")) {
    Say(kMsgAddonFolderNotRemoved, area->FLocal);
    return false;
  }
  // A folder that resolves to a drive root, to the simulator or a folder holding it, to a
  // folder holding the library or to the Addon Scenery folder would take far more than one
  // scenery with it.
  const std::string root = WalkRoot(area->FLocal, FLibrary.SimFolder());
  const std::string full = ResolvedFolder(root);
  const std::string refusal = DeletionRefusal(full, FLibrary.SimFolder(), FLibrary.FileName());
  if (!refusal.empty()) {
    Say(kMsgRemovalRefused, Shown(full), refusal);
    return false;
  }

  const std::string folder = ExcludeTrailingDelimiter(root);
  platform::DirEntry entry;
  if (platform::GetEntry(folder, &entry) && (entry.attributes & platform::kAttrReparsePoint)) {
    // The area's folder is itself a link: take the link away, keep what it points to.
    platform::RemoveDirectory(folder);
    return true;
  }
  TFolderProgress progress(FSink);
  const TFolderWalk walk;
  const TDeletionJob removal{.walk = walk, .progress = progress, .remove_folders = true};
  TFolderDeletion(removal).Run(root);
  // A folder left behind for a reason no file accounts for (a hidden folder, a live run's
  // temporary) is reported as well.
  if (!platform::RemoveDirectory(folder) && progress.Failures() == 0) {
    const std::string why = platform::LastFileErrorText();
    std::string unknown;
    if (platform::QueryPath(folder, &unknown) != platform::PathKind::kNone)
      progress.NotHandled(kMsgFolderNotRemoved, folder, std::string(), why);
  }
  ThrowIfNotHandled(progress, *FSink);
  return true;
}

std::string TConfigurator::BackupFileName(const std::string& title) const {
  std::string name =
      FLibrary.FileName().substr(0, windows_path::LastNameStart(FLibrary.FileName()));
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

bool TConfigurator::BackupHasItsArea(const std::string& backup) const {
  // Titles that differ only where a file name cannot hold them share one backup.
  for (int i = 0; i < FLibrary.Sections().Count(); ++i)
    if (FLibrary.IsArea(i) && SameText(BackupFileName(FLibrary.Layer(i)->FTitle), backup))
      return true;
  return false;
}

bool TConfigurator::InsertSceneryLayer(const std::string& path, const std::string& title) {
  const std::string backup = BackupFileName(title);
  const std::string cannot_create = "Cannot create file " + QuotedFileName(backup) + ". ";
  // An existing backup of the same title means that scenery is already installed: a
  // refusal, not an error. A name whose state is unknown may be that backup. A backup
  // whose area is gone (deleted by hand, or a run killed between the steps of an uninstall)
  // would block its title for good: it is replaced.
  std::string error;
  const platform::PathKind kind = platform::QueryPath(backup, &error);
  if (kind == platform::PathKind::kUnknown) throw EFCreateError(cannot_create + error);
  const bool stale = kind != platform::PathKind::kNone && !BackupHasItsArea(backup);
  if (kind != platform::PathKind::kNone && !stale) {
    Say(kMsgBackupExists, backup, title);
    return false;
  }
  // Nothing is written for an insertion that would be refused: a stale backup stays then.
  TInsertion plan;
  if (!PlanInsertion(path, title, -1, &plan)) return false;
  // The backup is the file on disk, taken before this insertion. It is written whole under
  // a temporary name first, so a killed run never leaves a cut-off backup that would block
  // the title, and it is a new file: the library's read-only mark is not taken along. An
  // installer must learn when it could not be made: that ends the run.
  std::string contents;
  if (!platform::ReadWholeFile(FLibrary.FileName(), &contents, &error))
    throw EFCreateError(cannot_create + FLibrary.FileName() + ": " + error);
  if (stale) {
    if (!platform::ReplaceFileContents(backup, contents, &error))
      throw EFCreateError(cannot_create + error);
    // A removal earlier in the same batch may have doomed it; the fresh one stays.
    std::erase_if(FDoomedBackups,
                  [&](const TDoomedBackup& doomed) { return SameText(doomed.name, backup); });
    Say(kMsgStaleBackupReplaced, backup, title);
  } else if (!platform::WriteNewFile(backup, contents, &error)) {
    throw EFCreateError(cannot_create + error);
  }
  Insert(plan, title);
  FUnsavedBackups.push_back(backup);
  return true;
}

bool TConfigurator::RemoveSceneryLayer(const std::string& title) {
  const int index = FLibrary.IndexOfTitle(title);
  if (index >= 1 && FLibrary.Layer(index)->FRequired) {
    FLibrary.SetFoundLayer(-1);
    Say(kMsgAreaRequired, title);
    return false;
  }
  const std::string backup = BackupFileName(title);
  std::string error;
  const platform::PathKind kind = platform::QueryPath(backup, &error);
  if (index >= 1) {
    DeleteLayerByTitle(title);
    // The backup is the restore point until the library without the area is on disk.
    if (kind != platform::PathKind::kNone) FDoomedBackups.push_back({backup, false});
    return true;
  }
  FLibrary.SetFoundLayer(-1);
  if (kind == platform::PathKind::kNone || BackupHasItsArea(backup)) {
    Say(kMsgNoAreaTitled, title);
    return false;
  }
  // The area is gone and only its backup is left. Where this run changed the library, the
  // area may still be in the file on disk: the backup then goes with the save.
  if (FLibrary.Modified()) {
    FDoomedBackups.push_back({backup, true});
    return true;
  }
  if (platform::DeleteFile(backup)) {
    Say(kMsgStaleBackupDeleted, backup);
    return true;
  }
  Say(kMsgBackupNotDeleted, backup, platform::LastFileErrorText());
  return false;
}

void TConfigurator::SaveToFile(const std::string& file_name) {
  if (!file_name.empty() && !SameText(file_name, FLibrary.FileName())) {
    FLibrary.SaveToFile(file_name);
    return;
  }
  try {
    FLibrary.SaveToFile(file_name);
  } catch (...) {
    // The insertions are lost with the save; their backups would block their titles. The
    // removals are lost too: their backups stay the restore points of their areas.
    DiscardUnsavedBackups();
    FDoomedBackups.clear();
    throw;
  }
  FUnsavedBackups.clear();
  DeleteDoomedBackups();
}

void TConfigurator::DeleteDoomedBackups() {
  for (const TDoomedBackup& doomed : FDoomedBackups) {
    // A later command of the batch may have brought its area back ("-ca").
    if (BackupHasItsArea(doomed.name)) continue;
    const bool deleted = platform::DeleteFile(doomed.name);
    const std::string why = deleted ? std::string() : platform::LastFileErrorText();
    std::string error;
    if (deleted || platform::QueryPath(doomed.name, &error) == platform::PathKind::kNone) {
      if (doomed.stale) Say(kMsgStaleBackupDeleted, doomed.name);
      continue;
    }
    Say(kMsgBackupNotDeleted, doomed.name, why);
    ++FBackupsLeft;
  }
  FDoomedBackups.clear();
}

void TConfigurator::DiscardUnsavedBackups() {
  for (const std::string& backup : FUnsavedBackups) platform::DeleteFile(backup);
  FUnsavedBackups.clear();
}

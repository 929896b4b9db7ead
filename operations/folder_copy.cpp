#include "operations/folder_copy.h"

#include <utility>

#include "frame/file_helpers.h"
#include "frame/message_numbers.h"
#include "operations/folder_paths.h"
#include "operations/folder_progress.h"
#include "operations/force_directories.h"
#include "platform/ansi_text.h"
#include "platform/windows_path.h"

namespace {

// The folder part of |path|, with its delimiter; empty when it has none.
std::string ParentPart(const std::string& path) {
  return path.substr(0, windows_path::LastNameStart(path));
}

// Removes the temporary files and folders that ended runs left in the existing |folder|.
void RemoveStaleTemporaries(const std::string& folder) {
  const std::unique_ptr<platform::Folder> opened = platform::OpenFolder(folder);
  std::vector<platform::DirEntry> entries;
  if (opened == nullptr || !opened->List(platform::kTemporaryNameMask, &entries)) return;
  for (const platform::DirEntry& entry : entries) {
    if (platform::IsTemporaryName(entry.name)) opened->RemoveStaleTemporary(entry);
  }
}

}  // namespace

TFolderCopy::TFolderCopy(const TFolderWalk& walk, TFolderProgress& progress,
                         std::string source_root, std::string target_root, int32_t mode)
    : FWalk(walk),
      FProgress(progress),
      FSourceRoot(std::move(source_root)),
      FTargetRoot(std::move(target_root)),
      FMode(mode) {}

TFolderCopy::~TFolderCopy() {
  while (!FTargets.empty()) FTargets.pop_back();
}

std::string TFolderCopy::TargetFolder(const std::string& folder) const {
  // The walk builds every folder from FSourceRoot, so that root is its exact prefix.
  if (folder.size() >= FSourceRoot.size()) return FTargetRoot + folder.substr(FSourceRoot.size());
  return FTargetRoot;
}

void TFolderCopy::Run() {
  StartFolder(FSourceRoot);
  FWalk.Walk(FSourceRoot, *this);
  FinishFolder(FSourceRoot);
}

void TFolderCopy::EnterFolder(const std::string& folder) { StartFolder(folder); }

void TFolderCopy::FolderDone(platform::Folder& current, const std::string& name,
                             const std::string& path) {
  FinishFolder(path);
}

void TFolderCopy::TemporaryFound(platform::Folder& current, const std::string& folder,
                                 const platform::DirEntry& entry) {
  // A run's file or unfinished folder is never copied or counted; one whose run has ended
  // is removed.
  current.RemoveStaleTemporary(entry);
}

void TFolderCopy::FileFound(platform::Folder& current, const std::string& folder,
                            const platform::DirEntry& entry) {
  if (!FNoTarget.empty()) {
    NotCopied(folder, entry.name, FNoTarget);
    return;
  }
  bool fail_if_exists = FMode == cmKeepExisting;
  bool copied;
  if (FPendingTarget != nullptr) {
    // Nothing was there before this run; no path needs building.
    copied = current.CopyFileInto(entry, FPendingTarget, fail_if_exists);
  } else {
    const std::string target = TargetFolder(folder) + entry.name;
    if (FMode == cmNewerOnly) {
      // One look at the target; a missing one is copied whatever the flag says.
      platform::DirEntry existing;
      if (platform::GetEntry(target, &existing) &&
          DateDiff(FileTimeToDateTime(entry.last_write), FileTimeToDateTime(existing.last_write)) <
              0)
        fail_if_exists = true;
    }
    // The source is opened relative to its open folder, as the walk listed it.
    copied = current.CopyFile(entry, target, fail_if_exists);
  }
  if (copied) {
    if (!FQuiet) FProgress.Dot();
    return;
  }
  // The mode keeps an existing file by its rule; anything else is a file not copied.
  if (fail_if_exists && platform::LastFileErrorWasExisting()) return;
  NotCopied(folder, entry.name, platform::LastFileErrorText());
}

void TFolderCopy::NotCopied(const std::string& folder, const std::string& name,
                            const std::string& why) {
  FProgress.NotHandled(kMsgNotCopied, folder + name, TargetFolder(folder) + name, why);
}

void TFolderCopy::FolderNotWalked(const std::string& folder) {
  // A folder that is not there (removed meanwhile) has nothing to copy; one that is there
  // keeps its files uncopied.
  std::string why;
  if (!NotWalkedReason(folder, &why)) return;
  FProgress.NotHandled(kMsgNotCopied, ExcludeTrailingDelimiter(folder),
                       ExcludeTrailingDelimiter(TargetFolder(folder)), why);
}

std::unique_ptr<platform::PendingFolder> TFolderCopy::MakeTarget(const std::string& folder,
                                                                 const std::string& target,
                                                                 platform::PendingFolder* outer,
                                                                 std::vector<std::string>* made) {
  std::unique_ptr<platform::PendingFolder> pending;
  const std::string path = ExcludeTrailingDelimiter(target);
  if (outer != nullptr) {
    pending = outer->CreateFolder(path.substr(windows_path::LastNameStart(path)));
    if (pending == nullptr) FNoTarget = platform::LastFileErrorText();
    return pending;
  }
  const std::string parent = ParentPart(path);
  // The folders above a new destination that this walk makes, deepest first, so that a
  // copy that fails leaves none of them.
  for (std::string above = ExcludeTrailingDelimiter(parent);
       !above.empty() && !IsDriveRoot(above) && !platform::DirectoryExists(above);
       above = ExcludeTrailingDelimiter(ParentPart(above)))
    made->push_back(above);
  if (!parent.empty() && ForceDirectories(parent)) {
    // Where a killed copy of the same tree left its unfinished folder.
    if (folder.size() <= FSourceRoot.size()) RemoveStaleTemporaries(parent);
    pending = platform::CreatePendingFolder(path);
  }
  if (pending == nullptr && !ForceDirectories(target)) FNoTarget = platform::LastFileErrorText();
  return pending;
}

void TFolderCopy::StartFolder(const std::string& folder) {
  // The target folder comes before its files, so empty folders are copied too. A new one
  // shows only once its whole tree is copied; inside it everything is new.
  TFolderTarget& frame = FTargets.emplace_back(TFolderTarget{
      FPendingTarget, FNoTarget, FProgress.Failures(), nullptr, {}, TargetFolder(folder)});
  if (!FNoTarget.empty()) {
    // Below a folder that could not be made: its files are reported with its reason.
  } else if (frame.outer != nullptr || !platform::DirectoryExists(frame.target)) {
    frame.pending = MakeTarget(folder, frame.target, frame.outer, &frame.made);
  } else {
    RemoveStaleTemporaries(frame.target);
  }
  FPendingTarget = frame.pending.get();
}

void TFolderCopy::FinishFolder(const std::string& folder) {
  TFolderTarget frame = std::move(FTargets.back());
  FTargets.pop_back();
  FPendingTarget = frame.outer;
  FNoTarget = std::move(frame.no_target_before);
  if (frame.outer == nullptr && frame.pending != nullptr) {
    if (FProgress.Failures() != frame.failures_before) {
      // A new folder is all or nothing: it goes, with the folders made above it.
      frame.pending.reset();
      for (const std::string& above : frame.made) platform::RemoveDirectory(above);
    } else if (!frame.pending->Publish()) {
      // Another run made the folder meanwhile: the files go in one by one, as into any
      // existing folder, under the rules of the mode. They have been counted once.
      frame.pending.reset();
      ForceDirectories(frame.target);
      FQuiet = true;
      FWalk.Walk(folder, *this);
      FQuiet = false;
    }
  }
  FProgress.Write();
}

#include "operations/scenery_file_operations.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "frame/file_helpers.h"
#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "operations/folder_paths.h"
#include "operations/force_directories.h"
#include "platform/ansi_text.h"
#include "platform/parallel_for.h"

std::string TFSCfgFileOpSearch::TargetFolder(const std::string& folder) const {
  // The walk builds every folder from FSourceRoot, so that root is its exact prefix.
  if (folder.size() >= FSourceRoot.size()) return FTargetRoot + folder.substr(FSourceRoot.size());
  return FTargetRoot;
}

namespace {

// About a tenth of a second's deletions on a fast disk.
constexpr size_t kDeletionBatch = 2048;

// The last name of |folder|, which ends with a delimiter.
std::string LastName(const std::string& folder) {
  const std::string path = ExcludeTrailingDelimiter(folder);
  return path.substr(path.find_last_of("\\/") + 1);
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

void TFSCfgFileOpSearch::FileFound(const std::string& folder, const std::string& name) {
  // A temporary file of a run of this program is no scenery: it is never copied or
  // counted, and one whose run has ended is removed.
  if (platform::IsTemporaryName(name)) {
    if (CurrentFolder() != nullptr) CurrentFolder()->RemoveStaleTemporary(FSearchRec);
    return;
  }
  switch (FOperation) {
    case foCopy:
      CopyFound(folder, name);
      break;
    case foRemove:
    case foDeleteFiles:
      // Relative to the open folder, with the status its listing has just taken; in
      // batches, so that the progress dots keep coming in a folder of many files. The
      // last batch goes in WalkSubfolders, which comes for every folder walked.
      if (CurrentFolder() == nullptr) break;
      FDoomedFolder = folder;
      FDoomed.push_back(FSearchRec);
      if (FDoomed.size() >= kDeletionBatch) DeleteGathered();
      break;
    default:
      break;
  }
}

void TFSCfgFileOpSearch::CopyFound(const std::string& folder, const std::string& name) {
  if (!FNoTarget.empty()) {
    NotHandled(kMsgNotCopied, folder + name, TargetFolder(folder) + name, FNoTarget);
    return;
  }
  bool fail_if_exists = FCopyMode == cmKeepExisting;
  bool copied;
  if (FPendingTarget != nullptr) {
    // Nothing was there before this run; no path needs building.
    copied = CurrentFolder() != nullptr &&
             CurrentFolder()->CopyFileInto(FSearchRec, FPendingTarget, fail_if_exists);
  } else {
    const std::string target = TargetFolder(folder) + name;
    if (FCopyMode == cmNewerOnly) {
      // One look at the target; a missing one is copied whatever the flag says.
      platform::DirEntry existing;
      if (platform::GetEntry(target, &existing) &&
          DateDiff(FileTimeToDateTime(FSearchRec.last_write),
                   FileTimeToDateTime(existing.last_write)) < 0)
        fail_if_exists = true;
    }
    // The source is opened relative to its open folder, as the walk listed it.
    copied = CurrentFolder() != nullptr
                 ? CurrentFolder()->CopyFile(FSearchRec, target, fail_if_exists)
                 : FileCopy(folder + name, target, fail_if_exists);
  }
  if (copied) {
    Dot();
    return;
  }
  // The mode keeps an existing file by its rule; anything else is a file not copied.
  if (fail_if_exists && platform::LastFileErrorWasExisting()) return;
  const std::string why = platform::LastFileErrorText();
  NotHandled(kMsgNotCopied, folder + name, TargetFolder(folder) + name, why);
}

void TFSCfgFileOpSearch::NotHandled(int index, const std::string& path, const std::string& path2,
                                    const std::string& why) {
  std::string line = FSink->FormatMsg(index, path, path2) + ": " + why;
  TFSCfgFileOpSearch* const first = FFirst;
  {
    const std::lock_guard<std::mutex> hold(first->FFailuresLock);
    if (first->FFailures.fetch_add(1) == 0) first->FFirstFailure = line;
    first->FErrorLines.push_back(std::move(line));
  }
  // The first walker's thread writes it, after the dots that came before it.
  if (std::this_thread::get_id() == FWriter) first->WriteDots();
}

std::unique_ptr<platform::PendingFolder> TFSCfgFileOpSearch::MakeTarget(
    const std::string& folder, const std::string& target, platform::PendingFolder* outer,
    std::vector<std::string>* made) {
  std::unique_ptr<platform::PendingFolder> pending;
  if (outer != nullptr) {
    pending = outer->CreateFolder(LastName(target));
    if (pending == nullptr) FNoTarget = platform::LastFileErrorText();
    return pending;
  }
  const std::string path = ExcludeTrailingDelimiter(target);
  const std::string parent = path.substr(0, path.find_last_of("\\/") + 1);
  // The folders above a new destination that this walk makes, deepest first, so that a
  // copy that fails leaves none of them.
  for (std::string above = ExcludeTrailingDelimiter(parent);
       !above.empty() && !IsDriveRoot(above) && !platform::DirectoryExists(above);
       above = ExcludeTrailingDelimiter(above.substr(0, above.find_last_of("\\/") + 1)))
    made->push_back(above);
  if (!parent.empty() && ForceDirectories(parent)) {
    // Where a killed copy of the same tree left its unfinished folder.
    if (folder.size() <= FSourceRoot.size()) RemoveStaleTemporaries(parent);
    pending = platform::CreatePendingFolder(path);
  }
  if (pending == nullptr && !ForceDirectories(target)) FNoTarget = platform::LastFileErrorText();
  return pending;
}

void TFSCfgFileOpSearch::WalkFolder(const std::string& folder) {
  if (FOperation != foCopy) {
    TFSCfgSearch::WalkFolder(folder);
    WriteDots();
    return;
  }
  // The target folder comes before its files, so empty folders are copied too. A new one
  // shows only once its whole tree is copied; inside it everything is new.
  platform::PendingFolder* const outer = FPendingTarget;
  const std::string no_target_before = FNoTarget;
  const int failures_before = Failures();
  std::unique_ptr<platform::PendingFolder> pending;
  std::vector<std::string> made;
  const std::string target = TargetFolder(folder);
  if (!FNoTarget.empty()) {
    // Below a folder that could not be made: its files are reported with its reason.
  } else if (outer != nullptr || !platform::DirectoryExists(target)) {
    pending = MakeTarget(folder, target, outer, &made);
  } else {
    RemoveStaleTemporaries(target);
  }
  FPendingTarget = pending.get();
  TFSCfgSearch::WalkFolder(folder);
  FPendingTarget = outer;
  FNoTarget = no_target_before;
  if (outer == nullptr && pending != nullptr) {
    if (Failures() != failures_before) {
      // A new folder is all or nothing: it goes, with the folders made above it.
      pending.reset();
      for (const std::string& above : made) platform::RemoveDirectory(above);
    } else if (!pending->Publish()) {
      // Another run made the folder meanwhile: the files go in one by one, as into any
      // existing folder, under the rules of the mode. They have been counted once.
      pending.reset();
      ForceDirectories(target);
      FQuiet = true;
      TFSCfgSearch::WalkFolder(folder);
      FQuiet = false;
    }
  }
  WriteDots();
}

void TFSCfgFileOpSearch::DeleteGathered() {
  if (FDoomed.empty()) return;
  std::vector<std::pair<size_t, std::string>> failed;
  Dot(static_cast<int>(CurrentFolder()->DeleteFiles(FDoomed, &failed)));
  // In the order of the listing, whatever order the deletions took.
  std::sort(failed.begin(), failed.end());
  for (const auto& [index, why] : failed)
    NotHandled(kMsgNotDeleted, FDoomedFolder + FDoomed[index].name, std::string(), why);
  FDoomed.clear();
}

void TFSCfgFileOpSearch::WalkSubfolders(const std::string& folder,
                                        const std::vector<std::string>& names) {
  const size_t files = FDoomed.empty() ? 0 : 1;
  if (FOperation == foCopy || names.size() + files < 2) {
    DeleteGathered();
    TFSCfgSearch::WalkSubfolders(folder, names);
    return;
  }
  // The sub-trees of a removal and the folder's own files have nothing in common: each
  // sub-tree is walked by a walker of its own, side by side with the others and with the
  // deletion of the files, and a folder goes once its tree is empty. The files come last,
  // so that the walk goes on down while helpers delete them.
  platform::ParallelFor(names.size() + files, [&](size_t i) {
    if (i == names.size()) {
      DeleteGathered();
      return;
    }
    std::unique_ptr<platform::Folder> opened = CurrentFolder()->OpenFolder(names[i]);
    if (opened == nullptr) {
      FolderNotWalked(folder + names[i] + "\\");
      return;
    }
    TFSCfgFileOpSearch helper(FSink);
    helper.FOperation = FOperation;
    helper.FFileMasks.Clear();
    for (int m = 0; m < FFileMasks.Count(); ++m) helper.FFileMasks.Add(FFileMasks.Strings(m));
    helper.FFolderMask = FFolderMask;
    for (int x = 0; x < FExcludedFolders.Count(); ++x)
      helper.FExcludedFolders.Add(FExcludedFolders.Strings(x));
    helper.FFirst = FFirst;
    helper.FWriter = FWriter;
    helper.WalkOpenedFolder(std::move(opened), folder + names[i] + "\\");
    FolderDone(folder, names[i]);
  });
  if (std::this_thread::get_id() == FWriter) FFirst->TakeDots();
}

void TFSCfgFileOpSearch::Dot(int count) {
  if (FQuiet || count == 0) return;
  FFirst->FHelperDots.fetch_add(count, std::memory_order_relaxed);
  if (std::this_thread::get_id() == FWriter) FFirst->TakeDots();
}

void TFSCfgFileOpSearch::TakeDots() {
  constexpr int kBatch = 64;
  constexpr auto kInterval = std::chrono::milliseconds(100);
  FPendingDots += FHelperDots.exchange(0, std::memory_order_relaxed);
  if (FPendingDots >= kBatch || std::chrono::steady_clock::now() - FLastDots >= kInterval)
    WriteDots();
}

void TFSCfgFileOpSearch::WriteDots() {
  if (FFirst != this) return;  // a helper's dots are the first walker's to write
  FPendingDots += FHelperDots.exchange(0, std::memory_order_relaxed);
  if (FPendingDots > 0) {
    FSink->WriteText(std::string(FPendingDots, '.'));
    FPendingDots = 0;
    FDotsOnLine = true;
    FLastDots = std::chrono::steady_clock::now();
  }
  if (FFailures.load(std::memory_order_relaxed) == 0) return;  // the success path takes no lock
  std::vector<std::string> lines;
  {
    const std::lock_guard<std::mutex> hold(FFailuresLock);
    lines.swap(FErrorLines);
  }
  if (lines.empty()) return;
  // On a console that shows both streams, each line starts a line of its own.
  if (FDotsOnLine) FSink->WriteEmptyLine();
  FDotsOnLine = false;
  for (const std::string& line : lines) FSink->WriteErrorLine(line);
}

void TFSCfgFileOpSearch::FolderDone(const std::string& folder, const std::string& name) {
  // Fails, as it should, for a folder that still holds a file that could not be deleted.
  if (FOperation == foRemove && CurrentFolder() != nullptr) CurrentFolder()->RemoveFolder(name);
}

void TFSCfgFileOpSearch::FolderLinkFound(const std::string& folder, const std::string& name) {
  // Removing a tree takes the link away, never what it points to.
  if (FOperation == foRemove && CurrentFolder() != nullptr) CurrentFolder()->RemoveFolder(name);
}

void TFSCfgFileOpSearch::HiddenFolderFound(const std::string& folder,
                                           const platform::DirEntry& entry) {
  // A new folder left half-filled by a run that was killed.
  if (platform::IsTemporaryName(entry.name) && CurrentFolder() != nullptr)
    CurrentFolder()->RemoveStaleTemporary(entry);
}

void TFSCfgFileOpSearch::FolderNotWalked(const std::string& folder) {
  // A folder that is not there (a mode 3 target still to be made, or one removed
  // meanwhile) has nothing to handle; one that is there keeps files unhandled.
  const std::string why = platform::LastFileErrorText();
  std::string unknown;
  if (platform::QueryPath(folder, &unknown) == platform::PathKind::kNone) return;
  const std::string path = ExcludeTrailingDelimiter(folder);
  if (FOperation == foCopy) {
    NotHandled(kMsgNotCopied, path, ExcludeTrailingDelimiter(TargetFolder(folder)), why);
  } else {
    NotHandled(kMsgFolderNotRemoved, path, std::string(), why);
  }
}

#include "operations/scenery_file_operations.h"

#include <memory>
#include <vector>

#include "frame/file_helpers.h"
#include "frame/message_sink.h"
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
    case foCopy: {
      bool fail_if_exists = FCopyMode == cmKeepExisting;
      if (FPendingTarget != nullptr) {
        // Nothing was there before this run.
        if (CurrentFolder() != nullptr &&
            CurrentFolder()->CopyFileInto(FSearchRec, FPendingTarget, fail_if_exists))
          Dot();
        break;
      }
      const std::string source = folder + name;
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
      const bool copied = CurrentFolder() != nullptr
                              ? CurrentFolder()->CopyFile(FSearchRec, target, fail_if_exists)
                              : FileCopy(source, target, fail_if_exists);
      if (copied) Dot();
      break;
    }
    case foRemove:
    case foDeleteFiles:
      // Relative to the open folder, with the status its listing has just taken; in
      // batches, so that the progress dots keep coming in a folder of many files. The
      // last batch goes in WalkSubfolders, which comes for every folder walked.
      if (CurrentFolder() == nullptr) break;
      FDoomed.push_back(FSearchRec);
      if (FDoomed.size() >= kDeletionBatch) DeleteGathered();
      break;
    default:
      break;
  }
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
  std::unique_ptr<platform::PendingFolder> pending;
  const std::string target = TargetFolder(folder);
  if (outer != nullptr) {
    pending = outer->CreateFolder(LastName(target));
    // Without its folder nothing of this one can be copied.
    if (pending == nullptr) FStopFlags |= sfSkipFiles | sfSkipSubfolders;
  } else if (!platform::DirectoryExists(target)) {
    const std::string path = ExcludeTrailingDelimiter(target);
    const std::string parent = path.substr(0, path.find_last_of("\\/") + 1);
    if (!parent.empty() && ForceDirectories(parent)) {
      // Where a killed copy of the same tree left its unfinished folder.
      if (folder.size() <= FSourceRoot.size()) RemoveStaleTemporaries(parent);
      pending = platform::CreatePendingFolder(path);
    }
    if (pending == nullptr) ForceDirectories(target);
  } else {
    RemoveStaleTemporaries(target);
  }
  FPendingTarget = pending.get();
  TFSCfgSearch::WalkFolder(folder);
  FPendingTarget = outer;
  // The bits were this level's own; a walk that returned early has not cleared them.
  if (outer != nullptr && pending == nullptr) ClearStop(sfSkipFiles | sfSkipSubfolders);
  if (outer == nullptr && pending != nullptr && !pending->Publish()) {
    // Another run made the folder meanwhile: the files go in one by one, as into any
    // existing folder, under the rules of the mode. They have been counted once.
    pending.reset();
    ForceDirectories(target);
    FQuiet = true;
    TFSCfgSearch::WalkFolder(folder);
    FQuiet = false;
  }
  WriteDots();
}

void TFSCfgFileOpSearch::DeleteGathered() {
  if (FDoomed.empty()) return;
  Dot(static_cast<int>(CurrentFolder()->DeleteFiles(FDoomed)));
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
    if (opened == nullptr) return;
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
  if (FPendingDots == 0) return;
  FSink->WriteText(std::string(FPendingDots, '.'));
  FPendingDots = 0;
  FLastDots = std::chrono::steady_clock::now();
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

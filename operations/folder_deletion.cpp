#include "operations/folder_deletion.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "frame/message_numbers.h"
#include "operations/folder_progress.h"
#include "platform/ansi_text.h"
#include "platform/parallel_for.h"

namespace {

// About a tenth of a second's deletions on a fast disk.
constexpr size_t kDeletionBatch = 2048;

}  // namespace

void TFolderDeletion::Run(const std::string& root) {
  FJob.walk.Walk(root, *this);
  FJob.progress.Write();
}

void TFolderDeletion::FileFound(platform::Folder& current, const std::string& folder,
                                const platform::DirEntry& entry) {
  // Relative to the open folder, with the status its listing has just taken; in batches,
  // so that the progress dots keep coming in a folder of many files. The last batch goes
  // in SubfoldersFound, which comes for every folder walked.
  FDoomedFolder = folder;
  FDoomed.push_back(entry);
  if (FDoomed.size() >= kDeletionBatch) DeleteGathered(current);
}

void TFolderDeletion::TemporaryFound(platform::Folder& current, const std::string& folder,
                                     const platform::DirEntry& entry) {
  // Never counted; one whose run has ended is removed.
  current.RemoveStaleTemporary(entry);
}

void TFolderDeletion::FolderLinkFound(platform::Folder& current, const std::string& folder,
                                      const platform::DirEntry& entry) {
  // Removing a tree takes the link away, never what it points to.
  RemoveSubfolder(current, entry.name);
}

void TFolderDeletion::FolderNotWalked(const std::string& folder) {
  // A folder that is not there (removed meanwhile) has nothing to handle; one that is
  // there keeps files unhandled.
  std::string why;
  if (!NotWalkedReason(folder, &why)) return;
  FJob.progress.NotHandled(kMsgFolderNotRemoved, ExcludeTrailingDelimiter(folder), std::string(),
                           why);
}

void TFolderDeletion::DeleteGathered(platform::Folder& current) {
  if (FDoomed.empty()) return;
  std::vector<std::pair<size_t, std::string>> failed;
  FJob.progress.Dot(static_cast<int>(current.DeleteFiles(FDoomed, &failed)));
  // In the order of the listing, whatever order the deletions took.
  std::sort(failed.begin(), failed.end());
  for (const auto& [index, why] : failed)
    FJob.progress.NotHandled(kMsgNotDeleted, FDoomedFolder + FDoomed[index].name, std::string(),
                             why);
  FDoomed.clear();
}

bool TFolderDeletion::SubfoldersFound(platform::Folder& current, const std::string& folder,
                                      const std::vector<std::string>& names) {
  const size_t files = FDoomed.empty() ? 0 : 1;
  if (names.size() + files < 2) {
    DeleteGathered(current);
    return false;
  }
  WalkSideBySide(current, folder, names);
  return true;
}

void TFolderDeletion::WalkSideBySide(platform::Folder& current, const std::string& folder,
                                     const std::vector<std::string>& names) {
  // The sub-trees and the folder's own files have nothing in common: each sub-tree is
  // walked by a visitor of its own, side by side with the others and with the deletion of
  // the files, and a folder goes once its tree is empty. The files come last, so that the
  // walk goes on down while helpers delete them.
  platform::ParallelFor(names.size() + (FDoomed.empty() ? 0 : 1), [&](size_t i) {
    if (i == names.size()) {
      DeleteGathered(current);
      return;
    }
    const std::string path = folder + names[i] + "\\";
    {
      const std::unique_ptr<platform::Folder> opened = current.OpenFolder(names[i]);
      if (opened == nullptr) {
        FolderNotWalked(path);
        return;
      }
      TFolderDeletion helper(FJob, true);
      FJob.walk.WalkOpened(*opened, path, helper);
    }
    RemoveSubfolder(current, names[i]);
  });
  // The helpers' dots, when they are due.
  FJob.progress.WriteWhenDue();
}

void TFolderDeletion::FolderDone(platform::Folder& current, const std::string& name,
                                 const std::string& path) {
  if (!FHelper) FJob.progress.Write();
  RemoveSubfolder(current, name);
}

void TFolderDeletion::RemoveSubfolder(platform::Folder& current, const std::string& name) const {
  // Fails, as it should, for a folder that still holds a file that could not be deleted.
  if (FJob.remove_folders) current.RemoveFolder(name);
}

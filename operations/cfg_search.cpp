#include "operations/cfg_search.h"

#include "frame/file_helpers.h"
#include "frame/message_sink.h"
#include "operations/force_directories.h"
#include "platform/ansi_text.h"

std::string TFSCfgFileOpSearch::TargetFolder(const std::string& folder) const {
  // The walk builds every folder from FSourceRoot, so that root is its exact prefix.
  if (folder.size() >= FSourceRoot.size()) return FTargetRoot + folder.substr(FSourceRoot.size());
  return FTargetRoot;
}

void TFSCfgFileOpSearch::FileFound(const std::string& folder, const std::string& name) {
  switch (FOperation) {
    case foCopy: {
      const std::string source = folder + name;
      const std::string target = TargetFolder(folder) + name;
      bool fail_if_exists = FCopyMode == cmKeepExisting;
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
      // Relative to the open folder, with the status its listing has just taken.
      if (CurrentFolder() != nullptr && CurrentFolder()->DeleteFile(FSearchRec)) Dot();
      break;
    default:
      break;
  }
}

void TFSCfgFileOpSearch::WalkFolder(const std::string& folder) {
  // The target folder comes before its files, so empty folders are copied too.
  if (FOperation == foCopy) {
    ForceDirectories(TargetFolder(folder));
  }
  TFSCfgSearch::WalkFolder(folder);
  WriteDots();
}

void TFSCfgFileOpSearch::Dot() {
  constexpr int kBatch = 64;
  constexpr auto kInterval = std::chrono::milliseconds(100);
  ++FPendingDots;
  if (FPendingDots >= kBatch || std::chrono::steady_clock::now() - FLastDots >= kInterval)
    WriteDots();
}

void TFSCfgFileOpSearch::WriteDots() {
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

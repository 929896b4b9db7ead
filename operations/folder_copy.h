// Copying a folder tree under one of four modes: the copy of "-c".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "operations/folder_walk.h"

class TFolderProgress;

enum TCopyMode : int32_t { cmKeepExisting = 0, cmOverwrite = 1, cmNewerOnly = 2, cmReplace = 3 };

class TFolderCopy : public TFolderVisitor {
 public:
  // |source_root| and |target_root| end with a path delimiter. Mode 3's deletion is not
  // done here; mode 3 copies as mode 1.
  TFolderCopy(const TFolderWalk& walk, TFolderProgress& progress, std::string source_root,
              std::string target_root, int32_t mode);
  // A walk cut short by an error leaves its new folders unpublished: they go, innermost
  // first.
  ~TFolderCopy() override;
  TFolderCopy(const TFolderCopy&) = delete;
  TFolderCopy& operator=(const TFolderCopy&) = delete;

  // Copies the source tree, empty folders too, into the target.
  void Run();

  void FileFound(platform::Folder& current, const std::string& folder,
                 const platform::DirEntry& entry) override;
  void TemporaryFound(platform::Folder& current, const std::string& folder,
                      const platform::DirEntry& entry) override;
  void FolderNotWalked(const std::string& folder) override;
  void EnterFolder(const std::string& folder) override;
  void FolderDone(platform::Folder& current, const std::string& name,
                  const std::string& path) override;

 private:
  // What the copy of one source folder set up before its walk and undoes after it.
  struct TFolderTarget {
    platform::PendingFolder* outer;  // the pending folder of the folder above
    std::string no_target_before;
    int failures_before;
    std::unique_ptr<platform::PendingFolder> pending;  // when this folder is new
    std::vector<std::string> made;                     // folders made above a new target
    std::string target;
  };

  // The counterpart below the target root of |folder|, a folder of the source tree.
  std::string TargetFolder(const std::string& folder) const;
  // Prepares the target of the source folder |folder| before its walk.
  void StartFolder(const std::string& folder);
  // Publishes or drops the new target of |folder| after its walk.
  void FinishFolder(const std::string& folder);
  // Makes the new or missing |target| folder for the walk of a source folder: a pending
  // one when it can, else a plain one; sets FNoTarget when neither could be made.
  std::unique_ptr<platform::PendingFolder> MakeTarget(const std::string& folder,
                                                      const std::string& target,
                                                      platform::PendingFolder* outer,
                                                      std::vector<std::string>* made);
  void NotCopied(const std::string& folder, const std::string& name, const std::string& why);

  const TFolderWalk& FWalk;
  TFolderProgress& FProgress;
  const std::string FSourceRoot;
  const std::string FTargetRoot;
  const int32_t FMode;
  // The folder being copied, when it is new: it is filled unseen and takes its name once
  // complete, so its files need no temporary names of their own. Null for an existing one.
  platform::PendingFolder* FPendingTarget = nullptr;
  // Set while files already counted are copied a second time.
  bool FQuiet = false;
  // Why the target folder of the folder being copied could not be made; its files are
  // reported with it. Empty while there is one.
  std::string FNoTarget;
  // One for each folder whose walk is under way, the innermost last.
  std::vector<TFolderTarget> FTargets;
};

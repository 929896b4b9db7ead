// Deleting the files of a folder tree, and with them its folders for a removal: the
// deletion of copy mode 3 and the removal of "-r".
#pragma once

#include <string>
#include <vector>

#include "operations/folder_walk.h"

class TFolderProgress;

// What a deletion's visitors share, the first one and those that walk sub-trees beside it.
struct TDeletionJob {
  const TFolderWalk& walk;
  TFolderProgress& progress;
  // Folders go too once their files are gone, and links to folders; never what a link
  // points to.
  bool remove_folders = false;
};

class TFolderDeletion : public TFolderVisitor {
 public:
  explicit TFolderDeletion(const TDeletionJob& job) : FJob(job) {}

  // Deletes the files below |root| (with its delimiter), and for a removal the folders
  // inside it; |root| itself stays.
  void Run(const std::string& root);

  void FileFound(platform::Folder& current, const std::string& folder,
                 const platform::DirEntry& entry) override;
  void TemporaryFound(platform::Folder& current, const std::string& folder,
                      const platform::DirEntry& entry) override;
  void FolderLinkFound(platform::Folder& current, const std::string& folder,
                       const platform::DirEntry& entry) override;
  void FolderNotWalked(const std::string& folder) override;
  bool SubfoldersFound(platform::Folder& current, const std::string& folder,
                       const std::vector<std::string>& names) override;
  void FolderDone(platform::Folder& current, const std::string& name,
                  const std::string& path) override;

 private:
  // A visitor for one sub-tree beside the others; its dots are written by the first one.
  TFolderDeletion(const TDeletionJob& job, bool helper) : FJob(job), FHelper(helper) {}
  // Deletes the files gathered, all at once.
  void DeleteGathered(platform::Folder& current);
  // Walks the sub-trees of |folder| and deletes its files side by side.
  void WalkSideBySide(platform::Folder& current, const std::string& folder,
                      const std::vector<std::string>& names);
  void RemoveSubfolder(platform::Folder& current, const std::string& name) const;

  const TDeletionJob& FJob;
  const bool FHelper = false;
  // The files of the open folder that are to be deleted, gathered so that the platform can
  // delete them side by side, and the folder they are in.
  std::vector<platform::DirEntry> FDoomed;
  std::string FDoomedFolder;
};

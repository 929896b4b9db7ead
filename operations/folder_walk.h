// A walk of a folder tree, depth first, that hands each folder and each entry it meets to a
// visitor; what happens to them is the visitor's business.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

class TFolderWalk;

// What a walk meets. Every |folder| ends with a path delimiter and is built from the root
// the walk was given; |current| is that folder, open, for acting on names relative to it.
class TFolderVisitor {
 public:
  virtual ~TFolderVisitor() = default;

  // A file of |folder|, as the folder's listing gave it.
  virtual void FileFound(platform::Folder& current, const std::string& folder,
                         const platform::DirEntry& entry) = 0;
  // A file or sub-folder under a temporary name of this program, in place of FileFound or
  // of walking it: never scenery, and a folder of that name is a run's unfinished copy.
  virtual void TemporaryFound(platform::Folder& current, const std::string& folder,
                              const platform::DirEntry& entry) {}
  // A sub-folder that is not walked because it is hidden, a system folder or its name
  // begins with ".".
  virtual void HiddenFolderFound(platform::Folder& current, const std::string& folder,
                                 const platform::DirEntry& entry) {}
  // A sub-folder that is a symbolic link or junction; the walk never follows one.
  virtual void FolderLinkFound(platform::Folder& current, const std::string& folder,
                               const platform::DirEntry& entry) {}
  // A folder of the walk that exists, or may, but could not be opened or listed, right
  // after the failing call (LastFileErrorText says why); its files are not reported.
  virtual void FolderNotWalked(const std::string& folder) {}
  // The sub-folders |names| of |folder| that are to be walked, after its files and the
  // sub-folders that are not; once for every folder walked, with no names when it has none.
  // False lets the walk go through them one after the other; a visitor that has walked
  // them itself (with TFolderWalk::WalkOpened) returns true.
  virtual bool SubfoldersFound(platform::Folder& current, const std::string& folder,
                               const std::vector<std::string>& names) {
    return false;
  }
  // Before the walk goes into |folder|, a sub-folder it has just opened.
  virtual void EnterFolder(const std::string& folder) {}
  // After the walk of |path|, the sub-folder |name| of |current|; the sub-folder is closed
  // again, so that it may be removed.
  virtual void FolderDone(platform::Folder& current, const std::string& name,
                          const std::string& path) {}
};

// For a visitor's FolderNotWalked, right after the failing call: false when |folder| is
// simply not there (removed meanwhile), which leaves nothing unhandled; else true, with the
// failing call's reason in |why|.
bool NotWalkedReason(const std::string& folder, std::string* why);

class TFolderWalk {
 public:
  // Walks |root|, opened by its path; a root that is not there has nothing to walk. No
  // EnterFolder or FolderDone comes for the root itself. A walk has no state of its
  // own, so that several may go on at once.
  void Walk(const std::string& root, TFolderVisitor& visitor) const;
  // Walks |folder|, which |opened| holds open.
  void WalkOpened(platform::Folder& opened, const std::string& folder,
                  TFolderVisitor& visitor) const;

 private:
  // Reports the files of |entries|, the listing of |folder|.
  static void ReportFiles(platform::Folder& current, const std::string& folder,
                          const std::vector<platform::DirEntry>& entries, TFolderVisitor& visitor);
  // Reports the sub-folders of |entries| that are not walked and gathers the others.
  static std::vector<std::string> SortSubfolders(platform::Folder& current,
                                                 const std::string& folder,
                                                 const std::vector<platform::DirEntry>& entries,
                                                 TFolderVisitor& visitor);
};

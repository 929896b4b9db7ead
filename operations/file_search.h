// Walks a folder tree depth-first and reports each file matching the file masks to a hook;
// subclasses decide what happens to each file and folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/string_list.h"
#include "platform/file_system.h"

enum TFileOperation : int32_t { foCopy = 0, foRemove = 1, foDeleteFiles = 2 };
enum TStopFlag : int32_t { sfSkipFiles = 1, sfSkipSubfolders = 2, sfAbort = 4 };

class TFileSearchObj : public TObject {
 public:
  TFileSearchObj();
  ~TFileSearchObj() override = default;

  // |folder| ends with a path delimiter; |name| is the file name alone.
  virtual void FileFound(const std::string& folder, const std::string& name) = 0;
  virtual void WalkFiles(const std::string& folder);
  virtual void WalkFolder(const std::string& folder);
  virtual void FolderDone(const std::string& folder, const std::string& name) {}
  // Walks the sub-folders |names| of |folder|, which is open, each followed by FolderDone;
  // one after the other unless an override does otherwise. Called once for every folder
  // walked, after its files, with no names when it has none to walk.
  virtual void WalkSubfolders(const std::string& folder, const std::vector<std::string>& names);
  // Called instead of walking a sub-folder that is a symbolic link or junction; the walk
  // never follows one.
  virtual void FolderLinkFound(const std::string& folder, const std::string& name) {}
  // Called for a folder of the walk that exists but could not be opened or listed, right
  // after the failing call (LastFileErrorText says why); its files are not reported.
  virtual void FolderNotWalked(const std::string& folder) {}
  // Called for a sub-folder that is not walked because it is hidden, a system folder, its
  // name begins with "." or is a temporary name; the entry is from the folder's listing.
  virtual void HiddenFolderFound(const std::string& folder, const platform::DirEntry& entry) {}

  void SetFileMasks(const std::string& text);
  // Kept as part of the walk's interface for subclasses; this program's walks list every
  // sub-folder ("*.*", also for an empty text).
  void SetFolderMask(const std::string& text);
  void ClearStop(int32_t flag);

  int32_t FOperation = 0;
  TStringList FFileMasks;
  // Folders (with their trailing delimiter, without case) that are not walked. Kept as part
  // of the walk's interface for subclasses; no walk of this program excludes a folder.
  TStringList FExcludedFolders;
  std::string FFolderMask;
  platform::DirEntry FSearchRec;
  int32_t FStopFlags = 0;

 protected:
  // The open folder whose files are being reported, for FileFound, FolderDone and
  // FolderLinkFound to act on names relative to it; null outside a walk.
  platform::Folder* CurrentFolder() const { return FCurrent; }
  // WalkFolder for |folder|, which |opened| holds open already.
  void WalkOpenedFolder(std::unique_ptr<platform::Folder> opened, const std::string& folder);

 private:
  // Every folder below the root is opened relative to its parent, without following a
  // link, so that a link put in place of a folder meanwhile cannot lead the walk away.
  platform::Folder* FCurrent = nullptr;
  std::unique_ptr<platform::Folder> FOpened;  // for the WalkFolder call about to run
  // The listing of the folder being walked, kept by WalkFiles when its one file mask is
  // the folder mask, so that WalkFolder need not read the folder again.
  std::vector<platform::DirEntry> FListing;
  bool FListingKept = false;
};

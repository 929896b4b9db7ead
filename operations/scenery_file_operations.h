// The folder walker with the program object for output, and the file operations of the
// scenery folder commands: copy in four modes, delete files, delete and remove folders.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "operations/file_search.h"

class TMessageSink;

enum TCopyMode : int32_t { cmKeepExisting = 0, cmOverwrite = 1, cmNewerOnly = 2, cmReplace = 3 };

class TFSCfgSearch : public TFileSearchObj {
 public:
  explicit TFSCfgSearch(TMessageSink* sink) : FSink(sink) {}
  TMessageSink* FSink;  // where progress and messages go
};

class TFSCfgFileOpSearch : public TFSCfgSearch {
 public:
  using TFSCfgSearch::TFSCfgSearch;
  ~TFSCfgFileOpSearch() override { WriteDots(); }
  TFSCfgFileOpSearch(const TFSCfgFileOpSearch&) = delete;
  TFSCfgFileOpSearch& operator=(const TFSCfgFileOpSearch&) = delete;
  void FileFound(const std::string& folder, const std::string& name) override;
  void WalkFolder(const std::string& folder) override;
  void WalkSubfolders(const std::string& folder, const std::vector<std::string>& names) override;
  void FolderDone(const std::string& folder, const std::string& name) override;
  void FolderLinkFound(const std::string& folder, const std::string& name) override;
  void HiddenFolderFound(const std::string& folder, const platform::DirEntry& entry) override;
  void FolderNotWalked(const std::string& folder) override;

  int32_t FCopyMode = 0;
  std::string FTargetRoot;  // ends with a path delimiter
  std::string FSourceRoot;  // ends with a path delimiter

  // Counts a file or folder that could not be handled and writes its line to standard
  // error: message |index| with |path| and |path2|, then the system's reason |why|.
  void NotHandled(int index, const std::string& path, const std::string& path2,
                  const std::string& why);
  // How many were not handled so far, by this walker and its helpers, and the first's line.
  int Failures() const { return FFirst->FFailures.load(); }
  const std::string& FirstFailure() const { return FFirst->FFirstFailure; }
  // True while the console line holds dots that no line end has followed.
  bool DotsOnLine() const { return FFirst->FDotsOnLine; }

 private:
  // One progress dot. Dots are written in small batches, at the end of each folder and
  // at least every tenth of a second, rather than one write per file. A removal's helper
  // walkers count theirs into the first walker, whose thread writes them.
  void Dot(int count = 1);
  void WriteDots();
  // The first walker's dots, with those the helpers have counted, written when due; on
  // the first walker's thread only.
  void TakeDots();
  // Deletes the files gathered for deletion, all at once.
  void DeleteGathered();

  // The folder being copied, when it is new: it is filled unseen and takes its name once
  // complete, so its files need no temporary names of their own. Null for an existing one.
  platform::PendingFolder* FPendingTarget = nullptr;
  // Set while files already counted are copied a second time.
  bool FQuiet = false;
  // Why the target folder of the folder being copied could not be made; its files are
  // reported with it. Empty while there is one.
  std::string FNoTarget;
  // The folder whose files FDoomed names.
  std::string FDoomedFolder;
  // The first walker's count of what was not handled, and the lines its thread has yet to
  // write after the dots before them.
  std::mutex FFailuresLock;
  std::atomic<int> FFailures{0};
  std::string FFirstFailure;
  std::vector<std::string> FErrorLines;
  bool FDotsOnLine = false;
  // The files of the open folder that are to be deleted, gathered so that the platform
  // can delete them side by side.
  std::vector<platform::DirEntry> FDoomed;
  int FPendingDots = 0;
  // The walker that writes the dots, and its thread; this one unless it is a helper.
  TFSCfgFileOpSearch* FFirst = this;
  std::thread::id FWriter = std::this_thread::get_id();
  std::atomic<int> FHelperDots{0};
  std::chrono::steady_clock::time_point FLastDots = std::chrono::steady_clock::now();
  // The counterpart below FTargetRoot of |folder|, a folder of the source tree.
  std::string TargetFolder(const std::string& folder) const;
  // Copies the file |name| of |folder| under the rule of the mode.
  void CopyFound(const std::string& folder, const std::string& name);
  // Makes the new or missing |target| folder for the walk of a source folder: a pending
  // one when it can, else a plain one; sets FNoTarget when neither could be made.
  std::unique_ptr<platform::PendingFolder> MakeTarget(const std::string& folder,
                                                      const std::string& target,
                                                      platform::PendingFolder* outer,
                                                      std::vector<std::string>* made);
};

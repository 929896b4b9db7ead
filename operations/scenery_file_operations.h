// The folder walker with the program object for output, and the file operations of the
// scenery folder commands: copy in four modes, delete files, delete and remove folders.
#pragma once

#include <atomic>
#include <chrono>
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

  int32_t FCopyMode = 0;
  std::string FTargetRoot;  // ends with a path delimiter
  std::string FSourceRoot;  // ends with a path delimiter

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
};

#include "operations/file_search.h"

#include <utility>
#include <vector>

#include "platform/ansi_text.h"

TFileSearchObj::TFileSearchObj() : FFolderMask("*.*") { FFileMasks.Add("*.*"); }

void TFileSearchObj::SetFileMasks(const std::string& text) {
  // Quoting lets a mask hold a ";".
  FFileMasks.SetDelimitedText(text, ';', '"');
  if (FFileMasks.Count() == 0) FFileMasks.Add("*.*");
}

void TFileSearchObj::SetFolderMask(const std::string& text) {
  FFolderMask = text.empty() ? std::string("*.*") : text;
}

void TFileSearchObj::ClearStop(int32_t flag) { FStopFlags &= ~flag; }

void TFileSearchObj::WalkFiles(const std::string& folder) {
  // Called on its own, outside a walk, it opens the folder itself.
  std::unique_ptr<platform::Folder> own;
  platform::Folder* current = FCurrent;
  if (current == nullptr) {
    own = platform::OpenFolder(folder);
    if (own == nullptr) return;
    current = own.get();
  }
  // With the one mask that also lists the sub-folders, WalkFolder reuses this listing
  // instead of reading the folder a second time.
  const bool keep = FFileMasks.Count() == 1 && SameText(FFileMasks.Strings(0), FFolderMask);
  std::vector<platform::DirEntry> entries;
  for (int m = 0; m < FFileMasks.Count(); ++m) {
    if (FStopFlags & (sfSkipFiles | sfAbort)) break;
    if (!current->List(FFileMasks.Strings(m), &entries)) {
      FolderNotWalked(folder);
      continue;
    }
    if (keep) FListingKept = true;
    for (const platform::DirEntry& entry : entries) {
      if (entry.attributes & platform::kAttrDirectory) continue;
      FSearchRec = entry;
      FileFound(folder, FSearchRec.name);
      if (FStopFlags & (sfSkipFiles | sfAbort)) break;
    }
  }
  if (FListingKept) FListing = std::move(entries);
  ClearStop(sfSkipFiles);
}

void TFileSearchObj::WalkFolder(const std::string& folder) {
  std::unique_ptr<platform::Folder> opened = std::move(FOpened);
  if (FStopFlags >= sfAbort) return;
  if (FExcludedFolders.IndexOf(folder) >= 0) return;
  // The root is opened by its path; a folder that is not there has nothing to walk.
  if (opened == nullptr) opened = platform::OpenFolder(folder);
  if (opened == nullptr) {
    FolderNotWalked(folder);
    return;
  }
  platform::Folder* const parent = FCurrent;
  FCurrent = opened.get();
  FListingKept = false;
  WalkFiles(folder);
  // WalkSubfolders comes once for every folder walked, with no names when none is walked.
  std::vector<platform::DirEntry> entries;
  if (FStopFlags >= sfSkipSubfolders) {
    ClearStop(sfSkipSubfolders);
    WalkSubfolders(folder, {});
    FCurrent = parent;
    return;
  }
  if (FListingKept) {
    // Sub-folders that a FileFound hook makes or removes here are not seen; none does.
    entries = std::move(FListing);
    FListingKept = false;
  } else if (!FCurrent->List(FFolderMask, &entries)) {
    WalkSubfolders(folder, {});
    FCurrent = parent;
    return;
  }
  constexpr uint32_t kSkipped = platform::kAttrHidden | platform::kAttrSystem;
  std::vector<std::string> walked;
  for (const platform::DirEntry& entry : entries) {
    if (FStopFlags >= sfSkipSubfolders) break;
    if (!(entry.attributes & platform::kAttrDirectory)) continue;
    // A folder under a temporary name is a run's unfinished copy, never scenery.
    if ((entry.attributes & kSkipped) || entry.name.empty() || entry.name[0] == '.' ||
        platform::IsTemporaryName(entry.name)) {
      HiddenFolderFound(folder, entry);
      continue;
    }
    // Never walk through a link: what it points to belongs to someone else.
    if (entry.attributes & platform::kAttrReparsePoint) {
      FolderLinkFound(folder, entry.name);
      continue;
    }
    walked.push_back(entry.name);
  }
  WalkSubfolders(folder, walked);
  FCurrent = parent;
}

void TFileSearchObj::WalkSubfolders(const std::string& folder,
                                    const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (FStopFlags >= sfSkipSubfolders) break;
    // A sub-folder that is no longer one, or has become a link, is not walked.
    FOpened = FCurrent->OpenFolder(name);
    if (FOpened == nullptr) {
      FolderNotWalked(folder + name + "\\");
      continue;
    }
    WalkFolder(folder + name + "\\");
    FOpened.reset();  // an override that did not walk leaves it
    FolderDone(folder, name);
  }
}

void TFileSearchObj::WalkOpenedFolder(std::unique_ptr<platform::Folder> opened,
                                      const std::string& folder) {
  FOpened = std::move(opened);
  WalkFolder(folder);
  FOpened.reset();
}

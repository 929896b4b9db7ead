#include "operations/file_search.h"

#include <utility>
#include <vector>

#include "frame/ansi_text.h"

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
  // With the one mask that also lists the sub-folders, WalkFolder reuses this listing
  // instead of reading the folder a second time.
  const bool keep = FFileMasks.Count() == 1 && SameText(FFileMasks.Strings(0), FFolderMask);
  std::vector<platform::DirEntry> entries;
  for (int m = 0; m < FFileMasks.Count(); ++m) {
    if (FStopFlags & (sfSkipFiles | sfAbort)) break;
    entries.clear();
    // A folder that cannot be listed simply has nothing to report.
    if (!platform::FindFiles(folder + FFileMasks.Strings(m), &entries)) continue;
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
  if (FStopFlags >= sfAbort) return;
  if (FExcludedFolders.IndexOf(folder) >= 0) return;
  FListingKept = false;
  WalkFiles(folder);
  if (FStopFlags >= sfSkipSubfolders) {
    ClearStop(sfSkipSubfolders);
    return;
  }
  std::vector<platform::DirEntry> entries;
  if (FListingKept) {
    // Sub-folders that a FileFound hook makes or removes here are not seen; none does.
    entries = std::move(FListing);
    FListingKept = false;
  } else if (!platform::FindFiles(folder + FFolderMask, &entries)) {
    return;
  }
  constexpr uint32_t kSkipped = platform::kAttrHidden | platform::kAttrSystem;
  for (const platform::DirEntry& entry : entries) {
    if (FStopFlags >= sfSkipSubfolders) break;
    if (!(entry.attributes & platform::kAttrDirectory) || (entry.attributes & kSkipped) ||
        entry.name.empty() || entry.name[0] == '.')
      continue;
    // Never walk through a link: what it points to belongs to someone else.
    if (entry.attributes & platform::kAttrReparsePoint) {
      FolderLinkFound(folder, entry.name);
      continue;
    }
    WalkFolder(folder + entry.name + "\\");
    FolderDone(folder, entry.name);
  }
}

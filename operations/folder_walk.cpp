#include "operations/folder_walk.h"

#include <memory>

bool NotWalkedReason(const std::string& folder, std::string* why) {
  *why = platform::LastFileErrorText();
  std::string unknown;
  return platform::QueryPath(folder, &unknown) != platform::PathKind::kNone;
}

void TFolderWalk::Walk(const std::string& root, TFolderVisitor& visitor) const {
  // The root is opened by its path; every folder below it is opened relative to its
  // parent, without following a link, so that a link put in place of a folder meanwhile
  // cannot lead the walk away.
  const std::unique_ptr<platform::Folder> opened = platform::OpenFolder(root);
  if (opened == nullptr) {
    visitor.FolderNotWalked(root);
    return;
  }
  WalkOpened(*opened, root, visitor);
}

void TFolderWalk::ReportFiles(platform::Folder& current, const std::string& folder,
                              const std::vector<platform::DirEntry>& entries,
                              TFolderVisitor& visitor) {
  for (const platform::DirEntry& entry : entries) {
    if (entry.attributes & platform::kAttrDirectory) continue;
    if (platform::IsTemporaryName(entry.name)) {
      visitor.TemporaryFound(current, folder, entry);
    } else {
      visitor.FileFound(current, folder, entry);
    }
  }
}

std::vector<std::string> TFolderWalk::SortSubfolders(platform::Folder& current,
                                                     const std::string& folder,
                                                     const std::vector<platform::DirEntry>& entries,
                                                     TFolderVisitor& visitor) {
  constexpr uint32_t kSkipped = platform::kAttrHidden | platform::kAttrSystem;
  std::vector<std::string> walked;
  for (const platform::DirEntry& entry : entries) {
    if (!(entry.attributes & platform::kAttrDirectory)) continue;
    if (platform::IsTemporaryName(entry.name)) {
      visitor.TemporaryFound(current, folder, entry);
    } else if ((entry.attributes & kSkipped) || entry.name.empty() || entry.name[0] == '.') {
      visitor.HiddenFolderFound(current, folder, entry);
    } else if (entry.attributes & platform::kAttrReparsePoint) {
      // Never walk through a link: what it points to belongs to someone else.
      visitor.FolderLinkFound(current, folder, entry);
    } else {
      walked.push_back(entry.name);
    }
  }
  return walked;
}

void TFolderWalk::WalkOpened(platform::Folder& opened, const std::string& folder,
                             TFolderVisitor& visitor) const {
  std::vector<std::string> names;
  {
    // One listing gives the files and the sub-folders; sub-folders that a visitor makes or
    // removes meanwhile are not seen.
    std::vector<platform::DirEntry> entries;
    if (!opened.List("*.*", &entries)) {
      visitor.FolderNotWalked(folder);
      visitor.SubfoldersFound(opened, folder, names);
      return;
    }
    ReportFiles(opened, folder, entries, visitor);
    names = SortSubfolders(opened, folder, entries, visitor);
  }
  if (visitor.SubfoldersFound(opened, folder, names)) return;
  for (const std::string& name : names) {
    const std::string path = folder + name + "\\";
    {
      // A sub-folder that is no longer one, or has become a link, is not walked.
      const std::unique_ptr<platform::Folder> sub = opened.OpenFolder(name);
      if (sub == nullptr) {
        visitor.FolderNotWalked(path);
        continue;
      }
      visitor.EnterFolder(path);
      WalkOpened(*sub, path, visitor);
    }
    visitor.FolderDone(opened, name, path);
  }
}

// The names of host folders that the lookup without case has read, kept for the life of the
// process: filling a folder with n new names would otherwise read it n times. A listing is
// used only while its folder shows the device, inode and modification time it was read
// with, so a change made by anyone else has it read again; the layer's own changes are
// merged in, so that they do not.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace platform::posix {

// What a lookup saw of the folder it looked in, so that a change made right after it can
// be merged into the listing.
struct FolderTicket {
  std::string folder;  // empty when there was no lookup
  dev_t dev = 0;
  ino_t ino = 0;
  timespec mtim = {};
};

// The name on disk (UTF-8) in host folder |folder| that equals |name| (Windows-1252)
// without case: |written| (|name| in UTF-8) when that is one of them, else the first one
// listed; empty when there is none or the folder cannot be read. |st| is the folder's
// status, just taken.
std::string FindInFolder(const std::string& folder, const struct stat& st, std::string_view name,
                         const std::string& written, FolderTicket* ticket);

// The layer has just created or removed host path |host|; |ticket| is from the lookup made
// for it, if any.
void NoteCreated(const std::string& host, FolderTicket* ticket);
void NoteRemoved(const std::string& host, FolderTicket* ticket);

}  // namespace platform::posix

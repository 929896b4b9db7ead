#include "platform/posix/folder_listings.h"

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/posix/file_times.h"
#include "platform/system.h"

namespace platform::posix {

namespace {

// The coarsest time stamps in common use (FAT's two seconds). A change within the same
// step as the one before it may leave a folder's time stamp as it was.
constexpr int64_t kStampStepNs = 2'000'000'000;

struct Listing {
  dev_t dev = 0;
  ino_t ino = 0;
  timespec mtim = {};
  // Read within one time-stamp step of the folder's last change: a change right after the
  // read could go unseen, so the next lookup reads the folder again.
  bool racy = false;
  // The time stamp is the one the layer's own last change left.
  bool own = false;
  // Names folded to upper case (Windows-1252), each with its spellings on disk in listing
  // order: a case-sensitive host can hold several.
  std::unordered_map<std::string, std::vector<std::string>> names;
};

// One per process; the program calls the file layer from one thread.
std::unordered_map<std::string, Listing>& Listings() {
  static std::unordered_map<std::string, Listing> listings;
  return listings;
}

bool SameStamp(const Listing& listing, dev_t dev, ino_t ino, const timespec& mtim) {
  return listing.dev == dev && listing.ino == ino && listing.mtim.tv_sec == mtim.tv_sec &&
         listing.mtim.tv_nsec == mtim.tv_nsec;
}

bool SameStamp(const Listing& listing, const struct stat& st) {
  return SameStamp(listing, st.st_dev, st.st_ino, LastWriteTimespec(st));
}

void SetStamp(Listing* listing, const struct stat& st) {
  listing->dev = st.st_dev;
  listing->ino = st.st_ino;
  listing->mtim = LastWriteTimespec(st);
}

bool Recent(const timespec& stamp) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t age = (static_cast<int64_t>(now.tv_sec) - stamp.tv_sec) * 1'000'000'000 +
                      (now.tv_nsec - stamp.tv_nsec);
  return age < kStampStepNs;
}

std::string Folded(const std::string& utf8) { return AnsiUpperCase(Utf8ToAnsi(utf8)); }

bool Read(const std::string& folder, const struct stat& st, Listing* listing) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  listing->names.clear();
  while (dirent* entry = readdir(dir)) {
    const std::string name(entry->d_name);
    if (name == "." || name == "..") continue;
    listing->names[Folded(name)].push_back(name);
  }
  closedir(dir);
  // A stamp the layer left itself came with a listing it kept true; it is no risk.
  const bool own = listing->own && SameStamp(*listing, st);
  SetStamp(listing, st);
  listing->own = own;
  listing->racy = !own && Recent(listing->mtim);
  return true;
}

// The folder of |host| and its last name.
void Split(const std::string& host, std::string* folder, std::string* name) {
  const size_t slash = host.find_last_of('/');
  *folder = slash == 0 ? std::string("/") : host.substr(0, slash);
  *name = host.substr(slash + 1);
}

// The listing of |folder| when the lookup of |ticket| saw it and nothing changed it since.
Listing* Ticketed(const std::string& folder, const FolderTicket* ticket) {
  if (ticket == nullptr || ticket->folder != folder) return nullptr;
  const auto it = Listings().find(folder);
  if (it == Listings().end() || !SameStamp(it->second, ticket->dev, ticket->ino, ticket->mtim))
    return nullptr;
  return &it->second;
}

// Takes the folder's stamp after the layer's own change. Whatever anybody else changed
// between the lookup and now would be taken along unseen; that span is one system call.
bool Restamp(const std::string& folder, Listing* listing, FolderTicket* ticket) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) {
    Listings().erase(folder);
    return false;
  }
  SetStamp(listing, st);
  listing->own = true;
  ticket->dev = listing->dev;
  ticket->ino = listing->ino;
  ticket->mtim = listing->mtim;
  return true;
}

}  // namespace

std::string FindInFolder(const std::string& folder, const struct stat& st, std::string_view name,
                         const std::string& written, FolderTicket* ticket) {
  const auto [it, added] = Listings().try_emplace(folder);
  Listing& listing = it->second;
  if ((added || listing.racy || !SameStamp(listing, st)) && !Read(folder, st, &listing)) {
    Listings().erase(it);
    ticket->folder.clear();
    return std::string();
  }
  ticket->folder = folder;
  ticket->dev = listing.dev;
  ticket->ino = listing.ino;
  ticket->mtim = listing.mtim;
  const auto found = listing.names.find(AnsiUpperCase(name));
  if (found == listing.names.end()) return std::string();
  const std::vector<std::string>& spellings = found->second;
  if (std::find(spellings.begin(), spellings.end(), written) != spellings.end()) return written;
  return spellings.front();
}

void NoteCreated(const std::string& host, FolderTicket* ticket) {
  if (ticket == nullptr || ticket->folder.empty()) return;
  std::string folder, name;
  Split(host, &folder, &name);
  Listing* listing = Ticketed(folder, ticket);
  // Without a fresh lookup the change cannot be merged; the new stamp has the folder read
  // again when it is next needed.
  if (listing == nullptr || !Restamp(folder, listing, ticket)) return;
  std::vector<std::string>& spellings = listing->names[Folded(name)];
  if (std::find(spellings.begin(), spellings.end(), name) == spellings.end())
    spellings.push_back(name);
}

void NoteRemoved(const std::string& host, FolderTicket* ticket) {
  if (Listings().empty()) return;
  // A folder made again at this path later must not pass for this one.
  Listings().erase(host);
  std::string folder, name;
  Split(host, &folder, &name);
  Listing* listing = Ticketed(folder, ticket);
  if (listing == nullptr || !Restamp(folder, listing, ticket)) return;
  const auto found = listing->names.find(Folded(name));
  if (found == listing->names.end()) return;
  std::vector<std::string>& spellings = found->second;
  spellings.erase(std::remove(spellings.begin(), spellings.end(), name), spellings.end());
  if (spellings.empty()) listing->names.erase(found);
}

}  // namespace platform::posix

// The file system as the program sees it: Windows paths in the ANSI code page on every
// target. "\" and "/" both separate names; a drive letter and colon start an absolute path.
// No operation here throws: each reports success by its result, and the callers decide
// whether a failure is an error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// File-system time stamp: 100-nanosecond intervals since 1 January 1601, UTC.
using FileTime = int64_t;

// Attribute bits, with the values Windows gives them.
enum : uint32_t {
  kAttrReadOnly = 0x1,
  kAttrHidden = 0x2,
  kAttrSystem = 0x4,
  kAttrDirectory = 0x10,
  kAttrReparsePoint = 0x400,  // a symbolic link or junction
};

struct DirEntry {
  std::string name;  // the name alone, without folder
  uint32_t attributes = 0;
  int64_t size = 0;
  FileTime creation = 0;
  FileTime last_write = 0;
  FileTime last_access = 0;
};

// The current folder as a full path without a trailing delimiter ("C:\Games", "Z:\home\u").
std::string CurrentDirectory();

// True when the current folder exists (a folder deleted under a running process does not).
bool CurrentDirectoryExists();

// |path| resolved against the current folder, with "." and ".." steps folded and "/"
// turned into "\". A trailing delimiter is kept.
std::string FullPathName(const std::string& path);

// True when |path| names an existing file (not a folder).
bool FileExists(const std::string& path);

// True when |path| names an existing folder. A trailing delimiter is allowed.
bool DirectoryExists(const std::string& path);

// What a name is, for callers that would create or replace a file they took for missing.
enum class PathKind {
  kNone,       // no such file or folder
  kFile,       // an existing file
  kDirectory,  // an existing folder
  kUnknown,    // the system could not tell (no access, an I/O error, ...); |error| says why
};

// What |path| names. Only "no such file or folder" gives kNone.
PathKind QueryPath(const std::string& path, std::string* error);

// Lists the entries of the folder part of |pattern| whose names match its last part under
// the Windows wildcard rules ("*.*" matches every name, also names without a dot).
// "." and ".." are never listed. Returns false when the folder cannot be listed.
bool FindFiles(const std::string& pattern, std::vector<DirEntry>* entries);

// Attributes of one file or folder; false when it does not exist.
bool GetEntry(const std::string& path, DirEntry* entry);

// The full path of the existing folder |path| with every link and junction on the way
// resolved and each name spelled as stored, without a trailing delimiter; false when
// |path| is no existing folder.
bool FinalFolderPath(const std::string& path, std::string* final_path);

// Copies a file's bytes and last-write time (and, where the target keeps them, its
// permission bits less the process's mask, so a read-only source gives a read-only copy). With
// |fail_if_exists| an existing target makes the copy fail. A read-only target is never overwritten.
// The copy is written in the target's folder under a temporary name (or none) and takes the
// target's name once complete, with its time and attributes set, so the name never holds a partial
// copy; a target that is a link is replaced, never written through.
bool CopyFile(const std::string& source, const std::string& target, bool fail_if_exists);

// Deletes a file; fails for a read-only file, a folder or a missing name (LastFileErrorText
// says why). A symbolic link is deleted itself, never what it points to.
bool DeleteFile(const std::string& path);

// Why the last copy or deletion of this thread that failed did so, in the system's words
// ("The file is read-only" for a file that the read-only rule keeps). Valid right after the
// failing call only.
std::string LastFileErrorText();

// True when that failure was a target that exists, in a copy told to fail then.
bool LastFileErrorWasExisting();

// Removes a folder; fails unless it is empty. A link to a folder is removed itself.
bool RemoveDirectory(const std::string& path);

// Creates one folder; its parent must exist.
bool CreateDirectory(const std::string& path);

// Sets a file's last-write time (tests and copies use it).
bool SetLastWriteTime(const std::string& path, FileTime time);

// The name on the host's disk of the file that |path| names, for messages that name a file:
// the mapped path on a Wine prefix (UTF-8 names given in the ANSI code page); empty where a
// Windows path is the file's own name, and when no drive maps the path.
std::string HostPathText(const std::string& path);

// Reads a whole file. On failure |error| says why (the system's text).
bool ReadWholeFile(const std::string& path, std::string* contents, std::string* error);

// Replaces |path| by a file holding exactly |contents|, so that at every moment the name
// holds either the old bytes or the new ones: the text goes to a temporary file in the
// same folder, is flushed to disk and then renamed over the target. A read-only target is
// refused. On failure no temporary file is left, the old file is unchanged and |error|
// says why.
bool ReplaceFileContents(const std::string& path, const std::string& contents, std::string* error);

// Renames the file |from| to |to| in one step, replacing a file of that name: at every
// moment |to| holds either its old bytes or those of |from|. A read-only target is refused.
// On failure nothing has changed and |error| says why.
bool RenameFileReplacing(const std::string& from, const std::string& to, std::string* error);
// Deletes the temporary files that ReplaceFileContents left beside |path| in runs that died
// before they could finish: those whose process no longer exists, and those more than an
// hour old. Files of other names and of live runs stay.
void RemoveStaleTemporaryFiles(const std::string& path);
// Writes a new file |path| holding exactly |contents| as ReplaceFileContents does
// (temporary file, flush, rename), with the permissions a new file gets; fails when |path|
// exists, leaving it as it was.
bool WriteNewFile(const std::string& path, const std::string& contents, std::string* error);

// The local time offset now, applied to a UTC stamp (as the Windows conversion does: the
// current offset, not the one at the stamp's date).
FileTime UtcToLocalFileTime(FileTime utc);

// The current time as a UTC stamp.
FileTime CurrentFileTime();

// An open file, read or written byte by byte. Closed by its destructor.
class File {
 public:
  virtual ~File() = default;
  // Reads up to |size| bytes; returns how many were read, 0 at the end, -1 on error.
  virtual int64_t Read(void* buffer, int64_t size) = 0;
  // Writes |size| bytes; returns how many were written, -1 on error.
  virtual int64_t Write(const void* buffer, int64_t size) = 0;
  // After a Read or Write that gave -1: the system's text for why.
  virtual std::string ErrorText() const = 0;
  // The name the file was opened by.
  const std::string& Name() const { return name_; }

 protected:
  explicit File(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

// Opens an existing file for reading; null when it cannot be opened (|error| says why).
std::unique_ptr<File> OpenFileForReading(const std::string& path, std::string* error);

// Creates a file for writing, replacing an existing one; null on failure.
std::unique_ptr<File> CreateFileForWriting(const std::string& path, std::string* error);

// Creates a file for writing only when none of that name exists; null otherwise.
std::unique_ptr<File> CreateNewFile(const std::string& path, std::string* error);

// A new folder that this run fills before anybody else sees it: it is made under a
// temporary name beside its final one and takes that name only at Publish, so a killed run
// leaves no part of it under its final name. What goes into it needs no temporary names.
class PendingFolder {
 public:
  // A folder that was never published is removed with everything in it.
  virtual ~PendingFolder() = default;
  // Makes the sub-folder |name|, or opens the one this run has made there under any case;
  // it takes its final name with this folder. Null when it cannot be made.
  virtual std::unique_ptr<PendingFolder> CreateFolder(const std::string& name) = 0;
  // Gives the folder its final name, which must still be free; true at once for a
  // sub-folder. False when the name has been taken meanwhile.
  virtual bool Publish() = 0;
};

// Starts the new folder |path|; null when its parent does not exist or a file or folder
// already has its name (in any case).
std::unique_ptr<PendingFolder> CreatePendingFolder(const std::string& path);

// True for the names of the temporary files and folders that runs of this program (of
// either build) make beside their targets; such names are never copied.
bool IsTemporaryName(const std::string& name);

// True when |entry| has such a name and was last written more than an hour before |now|:
// the rule for the other build's temporaries, whose runs cannot be asked after (the
// Windows build's process ids are Wine's own, and it cannot see the host's).
bool IsAbandonedTemporary(const DirEntry& entry, FileTime now);

// A mask that lists every such name, and others.
inline constexpr char kTemporaryNameMask[] = "*~fsl*.tmp";

// An open folder. Its operations take names relative to it, so that a folder renamed or
// replaced by a link meanwhile cannot lead them elsewhere. Closed by its destructor.
class Folder {
 public:
  virtual ~Folder() = default;
  // The entries whose names match |mask| as FindFiles lists them, leaving out names that
  // the ANSI code page cannot hold; false when the folder cannot be read.
  virtual bool List(const std::string& mask, std::vector<DirEntry>* entries) = 0;
  // Copies the file that |entry|, from this folder's listing, names to |target| as
  // CopyFile does.
  virtual bool CopyFile(const DirEntry& entry, const std::string& target, bool fail_if_exists) = 0;
  // Copies the file that |entry| names into |target| under the same name, as CopyFile
  // does; a name this run has already copied there (in any case) counts as existing.
  virtual bool CopyFileInto(const DirEntry& entry, PendingFolder* target, bool fail_if_exists) = 0;
  // Removes the temporary file or folder (with its contents) that |entry| names when the
  // run that made it has ended; false for a temporary of a live run, one whose run cannot
  // be checked, and any other name.
  virtual bool RemoveStaleTemporary(const DirEntry& entry) = 0;
  // Deletes the file that |entry|, from this folder's listing, names; refused when the
  // entry is a folder or read-only. A link is deleted itself.
  virtual bool DeleteFile(const DirEntry& entry) = 0;
  // DeleteFile for each of |entries|, in no set order and possibly several at once; the
  // number deleted. Each entry that could not be deleted is added to |failed| with its
  // index and why (LastFileErrorText).
  virtual size_t DeleteFiles(const std::vector<DirEntry>& entries,
                             std::vector<std::pair<size_t, std::string>>* failed) = 0;
  // Removes the empty sub-folder |name|, or the link to a folder that stands in its place.
  virtual bool RemoveFolder(const std::string& name) = 0;
  // Opens the sub-folder |name|; null when it is no folder or is a link or junction.
  virtual std::unique_ptr<Folder> OpenFolder(const std::string& name) = 0;
};

// Opens the folder |path|, following links on the way; null when it is no folder.
std::unique_ptr<Folder> OpenFolder(const std::string& path);

}  // namespace platform

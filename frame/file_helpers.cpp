#include "frame/file_helpers.h"

#include <cstdint>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "platform/windows_path.h"

void FileWriteStr(platform::File& file, const std::string& text) {
  if (!text.empty()) file.Write(text.data(), static_cast<int64_t>(text.size()));
}

void FileWriteLine(platform::File& file, const std::string& text) {
  FileWriteStr(file, text + "\r\n");
}

bool FileReadByte(platform::File& file, char* byte) {
  const int64_t got = file.Read(byte, 1);
  // A read error is never the end of the file: what follows would be lost unnoticed.
  if (got < 0)
    throw EFOpenError("Cannot read file " + QuotedFileName(file.Name()) + ". " + file.ErrorText());
  return got == 1;
}

bool FileReadLine(platform::File& file, std::string* text) {
  text->clear();
  char byte;
  for (;;) {
    if (!FileReadByte(file, &byte)) return false;
    if (byte == '\r') {
      // The byte after a CR goes with it, whatever it is; only a LF ends the line there.
      if (!FileReadByte(file, &byte)) return false;
      if (byte == '\n') return true;
      continue;
    }
    *text += byte;
    if (byte == '\n') return true;
  }
}

TDateTime FileTimeToDateTime(platform::FileTime utc) {
  constexpr int64_t kTicksPerMs = 10000;
  constexpr int64_t kMsPerDay = 86400000;
  constexpr int64_t kDaysFrom1601To1899_12_30 = 109205;
  // Calendar fields keep milliseconds; finer ticks are dropped.
  int64_t ms = platform::UtcToLocalFileTime(utc) / kTicksPerMs;
  int64_t day = ms / kMsPerDay;
  int64_t ms_of_day = ms % kMsPerDay;
  if (ms_of_day < 0) {
    ms_of_day += kMsPerDay;
    --day;
  }
  const double days = static_cast<double>(day - kDaysFrom1601To1899_12_30);
  const double time = static_cast<double>(ms_of_day) / kMsPerDay;
  // Before the epoch the time of day counts away from zero, as date-time values do.
  return days >= 0 ? days + time : days - time;
}

TDateTime GetFileDateTime(const std::string& path, int kind) {
  if (kind < ftCreation || kind > ftLastAccess) return 0;
  std::vector<platform::DirEntry> entries;
  if (!platform::FindFiles(path, &entries) || entries.empty()) return 0;
  const platform::DirEntry& e = entries.front();
  switch (kind) {
    case ftCreation:
      return FileTimeToDateTime(e.creation);
    case ftLastWrite:
      return FileTimeToDateTime(e.last_write);
    default:
      return FileTimeToDateTime(e.last_access);
  }
}

double DateDiff(TDateTime a, TDateTime b) { return a - b; }

bool FileCopy(const std::string& source, const std::string& target, bool fail_if_exists) {
  return platform::CopyFile(source, target, fail_if_exists);
}

bool IsRelativePath(const std::string& path) {
  if (path.empty()) return true;
  // Only "\\" roots a path here: "/x" has always been read as a folder name's relative path.
  return !(path[0] == '\\' || windows_path::HasDrive(path));
}

std::string NextFreeFileName(const std::string& base, int first) {
  for (int n = first;; ++n) {
    std::string name = base + "." + std::to_string(n);
    if (!platform::FileExists(name)) return name;
  }
}

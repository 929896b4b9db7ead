#include "frame/file_helpers.h"

#include <cstdint>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "platform/windows_path.h"

namespace {

// False at the end of the file; a read error throws EFOpenError naming the file.
bool FileReadByte(platform::File& file, char* byte) {
  const int64_t got = file.Read(byte, 1);
  // A read error is never the end of the file: what follows would be lost unnoticed.
  if (got < 0)
    throw EFOpenError("Cannot read file " + QuotedFileName(file.Name()) + ". " + file.ErrorText());
  return got == 1;
}

}  // namespace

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

double DateDiff(TDateTime a, TDateTime b) { return a - b; }

bool FileCopy(const std::string& source, const std::string& target, bool fail_if_exists) {
  return platform::CopyFile(source, target, fail_if_exists);
}

bool IsRelativePath(const std::string& path) {
  if (path.empty()) return true;
  // Only "\\" roots a path here: "/x" has always been read as a folder name's relative path.
  return !(path[0] == '\\' || windows_path::HasDrive(path));
}

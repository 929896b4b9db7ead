// Small file operations shared by the program: reading an open file line by line, time
// stamps, the fail-if-exists copy and the relative-path rule.
#pragma once

#include <cstdint>
#include <string>

#include "frame/object.h"
#include "platform/file_system.h"

// One text attached to an item of a string list.
class TStringObj : public TObject {
 public:
  explicit TStringObj(std::string text) : FText(std::move(text)) {}
  std::string FText;
};

// Day count from 30 December 1899, the time of day as fraction; 0 means no time.
using TDateTime = double;

// Reads one line: CR drops itself and the byte after it (the line ends when that byte was
// LF); a lone LF ends the line and stays in it; false at the end of the file. A read error
// throws EFOpenError naming the file.
bool FileReadLine(platform::File& file, std::string* text);

TDateTime FileTimeToDateTime(platform::FileTime utc);
double DateDiff(TDateTime a, TDateTime b);
bool FileCopy(const std::string& source, const std::string& target, bool fail_if_exists);
// True when empty, or neither beginning with "\" nor having ":" as second character.
bool IsRelativePath(const std::string& path);

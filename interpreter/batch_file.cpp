// Batch files: entering one from the command line, splitting a line into words and running
// the lines of a file.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/exceptions.h"
#include "frame/file_helpers.h"
#include "frame/file_name_text.h"
#include "frame/message_numbers.h"
#include "frame/text_encoding.h"
#include "interpreter/application.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

bool TFSLumaraProg::SplitCommandLine(const std::string& line) {
  if (line.empty()) return false;
  if (FConsoleMode) FConsoleCommands.Add(line);

  int count = 1;
  char separator = ' ';
  std::string_view rest = line;
  for (;;) {
    const size_t found = rest.find(separator);
    if (found == std::string_view::npos) {
      FWords[count - 1] = rest;
      break;
    }
    FWords[count - 1] = rest.substr(0, found);
    rest.remove_prefix(found + 1);
    if (separator == '"' && !rest.empty() && rest.front() == ' ') {
      while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= 32) rest.remove_prefix(1);
    }
    if (rest.empty()) break;
    ++count;
    if (rest.front() == '"') {
      rest.remove_prefix(1);
      separator = '"';
    } else {
      separator = ' ';
    }
    if (count > 4) break;  // a fifth word: no option takes it
  }
  FWordCount = count;
  return true;
}

std::string TFSLumaraProg::StripComment(const std::string& line) {
  const size_t semicolon = line.find(';');
  if (semicolon == std::string::npos) return line;
  return Trim(std::string_view(line).substr(0, semicolon));
}

int TFSLumaraProg::EnterBatch(const TCommand& command) {
  FBatchMode = true;  // stays on, also when the file turns out to be missing
  FBatchFile = command.FWordCount >= 2 ? platform::FullPathName(command.FWords[1]) : std::string();
  if (command.FOptionIndex == opBatchInstall) {
    // The installer may ask for its values: other runs need not wait for the answers, and
    // what they changed meanwhile is loaded again.
    const bool locked = FLibraryLock.Held();
    FLibraryLock.Release();
    ObtainInstallerValues(command);
    if (locked) LockLibraryForCommand();
  }
  // Tested after the installer step, which shows its values even for a missing file.
  return platform::FileExists(FBatchFile) ? crValid : crBatchFileMissing;
}

void TFSLumaraProg::RunBatchFile() {
  WriteMsg(kMsgBatchFile, FBatchFile);
  WriteEmptyLine();
  std::string error;
  std::unique_ptr<platform::File> file = platform::OpenFileForReading(FBatchFile, &error);
  if (!file) throw EFOpenError("Cannot open file " + QuotedFileName(FBatchFile) + ". " + error);
  // The whole file is read before its first line runs: a file that cannot be read to its
  // end (a read error ends the run) runs none of its lines, copies and deletions included.
  std::vector<std::string> lines;
  std::string line;
  while (FileReadLine(*file, &line)) lines.push_back(std::move(line));
  file.reset();
  LinesToAnsi(&lines);
  // The run's status is the highest of its lines'.
  for (const std::string& line_text : lines) {
    // Lines that fail validation are skipped without a word; the next line still runs.
    if (!SplitCommandLine(StripComment(line_text))) continue;
    TCommand command = CheckCommand();
    if (command.FResult != crValid) {
      NoteStatus(esRefused);
      continue;
    }
    WriteProgress(command);
    NoteStatus(RunCommand(command));
  }
}

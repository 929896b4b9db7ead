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

TCommandWords SplitCommandLine(const std::string& line) {
  TCommandWords words;
  if (line.empty()) return words;
  int count = 1;
  char separator = ' ';
  std::string_view rest = line;
  for (;;) {
    const size_t found = rest.find(separator);
    if (found == std::string_view::npos) {
      words.FWords[count - 1] = rest;
      break;
    }
    words.FWords[count - 1] = rest.substr(0, found);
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
  words.FCount = count;
  return words;
}

std::string TApplication::StripComment(const std::string& line) {
  const size_t semicolon = line.find(';');
  if (semicolon == std::string::npos) return line;
  return Trim(std::string_view(line).substr(0, semicolon));
}

int TApplication::EnterBatch(const TCommand& command) {
  state_.FBatchMode = true;  // stays on, also when the file turns out to be missing
  state_.FBatchFile =
      command.FWordCount >= 2 ? platform::FullPathName(command.FWords[1]) : std::string();
  if (command.FOptionIndex == opBatchInstall) {
    // The installer may ask for its values: other runs need not wait for the answers, and
    // what they changed meanwhile is loaded again.
    const bool locked = state_.FLock.Held();
    state_.FLock.Release();
    ObtainInstallerValues(command);
    if (locked) LockLibraryForCommand();
  }
  // Tested after the installer step, which shows its values even for a missing file.
  return platform::FileExists(state_.FBatchFile) ? crValid : crBatchFileMissing;
}

void TApplication::RunBatchFile() {
  const std::string& batch_file = state_.FBatchFile;
  WriteMsg(kMsgBatchFile, batch_file);
  WriteEmptyLine();
  std::string error;
  std::unique_ptr<platform::File> file = platform::OpenFileForReading(batch_file, &error);
  if (!file) throw EFOpenError("Cannot open file " + QuotedFileName(batch_file) + ". " + error);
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
    // Console mode is never on here (a batch file refuses "-k"): no line joins its list.
    const TCommandWords words = SplitCommandLine(StripComment(line_text));
    if (words.FCount == 0) continue;
    TCommand command = CheckCommand(words);
    if (command.FResult != crValid) {
      NoteStatus(esRefused);
      continue;
    }
    WriteProgress(command);
    NoteStatus(RunCommand(command));
  }
}

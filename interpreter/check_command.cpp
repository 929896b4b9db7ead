// Taking the command-line command, validating a command's words and reporting the result.
#include <algorithm>

#include "frame/message_numbers.h"
#include "interpreter/application.h"
#include "interpreter/option_table.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/system.h"

bool TApplication::ReadParams() {
  const std::vector<std::string> params = platform::CommandLineArguments(argc_, argv_);
  command_line_.FCount = static_cast<int>(std::min<size_t>(params.size(), kMaxWords));
  for (int i = 0; i < command_line_.FCount; ++i) command_line_.FWords[i] = params[i];
  return true;
}

TCommandSource TApplication::Source() const {
  if (state_.FConsole.On()) return csConsole;
  return state_.FBatchMode ? csBatchFile : csCommandLine;
}

TCommand TApplication::CheckCommand(const TCommandWords& words) const {
  TCommand command = ParseWords(words, Source());
  if (words.FCount <= 1 || command.FResult != crValid) return command;
  ExpandArguments(command);
  command.FResult = CheckArgumentsExist(command);
  return command;
}

void TApplication::ExpandArguments(TCommand& command) const {
  ExpandPath(command.FPathArg);
  ExpandPath(command.FSourceArg);
  if (state_.FBatchMode)
    command.FTextArg = ReplaceText(command.FTextArg, "%u", state_.FSceneryTitle);
}

int TApplication::CheckArgumentsExist(const TCommand& command) const {
  int result = crValid;
  const TOptionRow& row = command.Row();
  const std::string& path = command.FPathArg;
  if (row.FPathRule == prFolder && !path.empty() && !platform::DirectoryExists(path) &&
      !platform::DirectoryExists(SimFolder() + path)) {
    result = crFolderMissing;
  }
  // The source of a copy must exist as given; the simulator folder is not tried for it.
  if (row.FKind == akCopy && !platform::DirectoryExists(command.FSourceArg)) {
    result = crFolderMissing;
  }
  if (row.FPathRule == prFile && !platform::FileExists(path)) result = crFileMissing;
  return result;
}

void TApplication::ReportResult(int code) {
  switch (code) {
    case crBadCommand:
      WriteMsg(kMsgUsage);
      WriteMsg(kMsgSeeManual);
      break;
    case crFolderMissing:
    case crBatchFileMissing:
    case crAlreadyInBatch:
    case crFileMissing:
    case crNotInBatch:
    case crBatchInConsole:
      // The messages of the codes -2 to -7 follow each other from kMsgFolderMissing.
      WriteMsg(static_cast<int>(kMsgFolderMissing) + crFolderMissing - code);
      break;
    default:
      break;
  }
}

// Taking the command-line command, validating a command's words and reporting the result.
#include <algorithm>

#include "interpreter/lumara_prog.h"
#include "interpreter/option_table.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/system.h"

namespace {

// A switch word is on only as the one character "1".
bool SwitchWord(const std::string& word) { return word == "1"; }

}  // namespace

bool TFSLumaraProg::ReadParams() {
  const std::vector<std::string> params = platform::CommandLineArguments(argc_, argv_);
  FWordCount = static_cast<int>(std::min<size_t>(params.size(), FWords.size()));
  for (int i = 0; i < FWordCount; ++i) FWords[i] = params[i];
  return true;
}

int TFSLumaraProg::CheckCommand() {
  FPathArg.clear();
  FSourceArg.clear();
  FTextArg.clear();
  FSwitchArg = false;
  FNumberArg = -1;
  if (FWordCount <= 0) return -1;

  // Lines from a batch file or the console may leave out the dash; the command line may not.
  if ((FBatchMode || FConsoleMode) && (FWords[0].empty() || FWords[0][0] != '-')) {
    FWords[0].insert(0, 1, '-');
  }
  FOptionIndex = FindOption(FWords[0]);
  if (FOptionIndex == -1) return -1;
  const TOptionRow& row = kOptionTable[FOptionIndex];
  if (row.FWords != FWordCount && FOptionIndex != opBatchInstall) return -1;

  int result = 0;
  auto read_number = [&](const std::string& word, int32_t* value) {
    if (!TryStrToInt(word, value)) result = -1;
  };
  switch (row.FKind) {
    case akNone:
      break;
    case akNumber:
      read_number(FWords[1], &FNumberArg);
      break;
    case akPath:
      FPathArg = FWords[1];
      break;
    case akSwitch:
      FSwitchArg = SwitchWord(FWords[1]);
      break;
    case akText:
      FTextArg = FWords[1];
      break;
    case akBatch:
      if (FConsoleMode) {
        result = -7;
      } else if (FBatchMode) {
        result = -4;
      } else {
        FBatchMode = true;
        FBatchFile = FWordCount >= 2 ? platform::FullPathName(FWords[1]) : std::string();
        if (FOptionIndex == opBatchInstall) {
          // The installer may ask for its values: other runs need not wait for the answers.
          const bool locked = FLibraryLock.Held();
          FLibraryLock.Release();
          ObtainInstallerValues();
          if (locked) LockLibraryForCommand();
        }
        if (!platform::FileExists(FBatchFile)) result = -3;
      }
      break;
    case akPathSwitch:
      FPathArg = FWords[1];
      FSwitchArg = SwitchWord(FWords[2]);
      break;
    case akTextSwitch:
      FTextArg = FWords[1];
      FSwitchArg = SwitchWord(FWords[2]);
      break;
    case akNumberRange: {
      // A and B take part only in the validation.
      int32_t a = 0, b = 0;
      read_number(FWords[1], &FNumberArg);
      read_number(FWords[2], &a);
      read_number(FWords[3], &b);
      if (result == 0 && (a == -7 || a == -8 || a == -10 || a == -11 || b < 0 || b > 16383)) {
        result = -1;
      }
      break;
    }
    case akPathTextNumber:
      FPathArg = FWords[1];
      FTextArg = FWords[2];
      read_number(FWords[3], &FNumberArg);
      break;
    case akCopy:
      FSourceArg = FWords[1];
      FPathArg = FWords[2];
      read_number(FWords[3], &FNumberArg);
      if (result == 0 && (FNumberArg < 0 || FNumberArg > 3)) result = -1;
      break;
    case akConsole:
      if (FBatchMode) {
        result = -6;
      } else if (FOptionIndex == opConsoleSave || FOptionIndex == opConsoleLoad ||
                 FOptionIndex == opConsoleAppend) {
        FPathArg = FWords[1];
      }
      break;
    case akNumberSwitch:
      read_number(FWords[1], &FNumberArg);
      FSwitchArg = SwitchWord(FWords[2]);
      break;
    case akPathText:
      FPathArg = FWords[1];
      FTextArg = FWords[2];
      break;
  }
  if (FWordCount <= 1 || result != 0) return result;

  ExpandPath(FPathArg);
  ExpandPath(FSourceArg);
  if (FBatchMode && FOptionIndex != opBatchInstall) {
    FTextArg = ReplaceText(FTextArg, "%u", FSceneryTitle);
  }

  switch (FOptionIndex) {
    case opCopyFiles:
    case opPause:
    case opConfigActivate:
    case opConfigSave:
    case opConsoleSave:
    case opConsoleLoad:
    case opConsoleAppend:
    case opNamedActive:
      break;  // these arguments are no folders
    default:
      if (!FPathArg.empty() && !platform::DirectoryExists(FPathArg) &&
          !platform::DirectoryExists(SimFolder() + FPathArg)) {
        result = -2;
      }
  }
  // The source of a copy must exist as given; the simulator folder is not tried for it.
  if (FOptionIndex == opCopyFiles && !platform::DirectoryExists(FSourceArg)) result = -2;
  if ((FOptionIndex == opConfigActivate || FOptionIndex == opConsoleLoad) &&
      !platform::FileExists(FPathArg)) {
    result = -5;
  }
  return result;
}

void TFSLumaraProg::ReportResult(int code) {
  switch (code) {
    case -1:
      WriteMsg(45);
      WriteMsg(46);
      break;
    case -2:
    case -3:
    case -4:
    case -5:
    case -6:
    case -7:
      // Messages 47 to 52 belong to the codes -2 to -7.
      WriteMsg(45 - code);
      break;
    default:
      break;
  }
}

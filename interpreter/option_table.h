// The command set: one row per option word, holding everything about the option: the number
// of words its command must have, how its arguments are read and tested, its progress
// line, whether it works on the library, and the function that runs it.
#pragma once

#include <span>
#include <string_view>

#include "frame/exit_status.h"
#include "frame/message_numbers.h"

struct TCommand;
struct TCommandContext;

// The positions of the rows, in table order, for the code and tests that name an option.
// An option appended to the table needs none.
enum TOptionIndex : int {
  opShowGroups = 0,         // "-g"
  opFindPath = 1,           // "-f"
  opSortLayers = 2,         // "-s"
  opMoveDown = 3,           // "-md"
  opMoveUp = 4,             // "-mu"
  opInsertLayer = 5,        // "-i"
  opDeleteLayer = 6,        // "-d"
  opDeleteInactive = 7,     // "-di"
  opActivateLayer = 8,      // "-a"
  opToggleLayer = 9,        // "-t"
  opCopyFiles = 10,         // "-c"
  opRemoveFiles = 11,       // "-r"
  opScanNew = 12,           // "-ia"
  opCheck = 13,             // "-x"
  opFindTitle = 14,         // "-ft"
  opDeleteTitle = 15,       // "-dt"
  opBatch = 16,             // "-b"
  opBatchInstall = 17,      // "-bu"
  opRemoveFolder = 18,      // "-rf"
  opInactivateFiles = 19,   // "-v-"
  opActivateFiles = 20,     // "-v+"
  opPause = 21,             // "-p"
  opListNew = 22,           // "-il"
  opListInactive = 23,      // "-vl"
  opGroupCreate = 24,       // "-gc"
  opGroupSort = 25,         // "-sg"
  opGroupSortPath = 26,     // "-sa"
  opGroupUp = 27,           // "-gu"
  opGroupDown = 28,         // "-gd"
  opGroupRemove = 29,       // "-gr"
  opConfigActivate = 30,    // "-ca"
  opConfigSave = 31,        // "-cs"
  opRenameTitles = 32,      // "-ta"
  opGroupFind = 33,         // "-gf"
  opGroupSortContent = 34,  // "-sc"
  opConsole = 35,           // "-k"
  opConsoleQuit = 36,       // "-kq"
  opConsoleSave = 37,       // "-ks"
  opConsoleLoad = 38,       // "-kl"
  opConsoleAppend = 39,     // "-ka"
  opAddonActive = 40,       // "-aa"
  opGroupActive = 41,       // "-ag"
  opNamedActive = 42,       // "-as"
  opInstallLayer = 43,      // "-i+"
  opUninstallLayer = 44,    // "-i-"
};

// How the argument words 2 to 4 of a command are read.
enum TArgumentKind : int {
  akNone = 0,            // no arguments
  akNumber = 1,          // number
  akPath = 2,            // path
  akSwitch = 3,          // switch
  akText = 4,            // text
  akBatch = 5,           // batch file [, scenery destination, scenery title]
  akPathSwitch = 6,      // path, switch
  akTextSwitch = 7,      // text, switch
  akNumberRange = 8,     // number, number A, number B
  akPathTextNumber = 9,  // path, text, number
  akCopy = 10,           // source, path, copy mode 0 to 3
  akConsole = 11,        // [command list file]
  akNumberSwitch = 12,   // number, switch
  akPathText = 13        // path, text
};

// The progress line that batch files and console mode show before the option runs: none; its
// message with no argument, with the path, number or text argument; for a copy, the message
// followed by the source and destination lines.
enum TProgressKind : int { pkNone, pkPlain, pkPath, pkNumber, pkText, pkCopy };

struct TProgress {
  TProgressKind FKind;
  int FMessage;  // its number in the message table (a TMessageNumber)
};
constexpr TProgress kNoProgress = {pkNone, kMsgText};  // no message of its own

// What must exist for the path argument: nothing; a folder, as given or below the
// simulator's folder; a file, as given.
enum TPathRule : int { prNone, prFolder, prFile };

// Whether the option works on the library, and so holds its lock in console mode while it
// runs. The console's own options and the pause, which waits for a typed line, do not.
enum TLibraryUse : int { luLibrary, luNoLibrary };

// Runs a validated command of the option; it may store what an operation found in the
// command's fields. It gives what the command did: esDone, or esNotDone when the operation
// changed nothing it was asked to (the run's exit status, when detailed ones are asked for).
using TOptionHandler = TExitStatus (*)(TCommandContext& context, TCommand& command);

struct TOptionRow {
  std::string_view FName;
  int FWords;  // the option word included
  TArgumentKind FKind;
  TProgress FProgress;
  TPathRule FPathRule;
  TLibraryUse FLibrary;
  TOptionHandler FHandler;        // none: accepted without an operation in this edition (esDone)
  std::string_view FArguments;    // the argument words' names, as the usage shows them
  std::string_view FDescription;  // what the option does, in one line of the usage
};

extern const std::span<const TOptionRow> kOptionTable;

// The row whose name equals |word| without regard to case (the first in table order), or -1.
int FindOption(std::string_view word);

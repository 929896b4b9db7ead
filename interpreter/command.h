// One command as a value: the words it was made of, the option they name, the typed
// arguments read from them and the result of its validation. Reading the words changes
// nothing else: entering a batch file, the installer's questions and the library's lock
// are the run loops' business.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "interpreter/option_table.h"

// The result codes of a command's validation: 0 lets the command run.
enum TCheckResult : int {
  crValid = 0,
  crBadCommand = -1,     // unknown option, wrong number of words, a bad number
  crFolderMissing = -2,  // a folder argument does not exist
  crBatchFileMissing = -3,
  crAlreadyInBatch = -4,  // "-b" or "-bu" while a batch file runs
  crFileMissing = -5,     // the configuration or command list file to read does not exist
  crNotInBatch = -6,      // a console option while a batch file runs
  crBatchInConsole = -7,  // "-b" or "-bu" in console mode
};

// At most four words make a command: the option and three arguments.
constexpr int kMaxWords = 4;
using TWords = std::array<std::string, kMaxWords>;

// The words of the command line, a batch line or a typed line, and their number: 5 for a
// line of more than four words, 0 for an empty line, which is no command.
struct TCommandWords {
  TWords FWords;
  int FCount = 0;
};

// A batch or typed line split into its words: blanks separate them, and a word after a
// blank may be quoted with '"' (word 1 never is).
TCommandWords SplitCommandLine(const std::string& line);

// Where a command comes from; batch and console lines may leave out the option's dash, and
// each source refuses some options.
enum TCommandSource : int { csCommandLine, csBatchFile, csConsole };

struct TCommand {
  // The words as read: word 1 with the dash that a batch or console line left out.
  TWords FWords;
  int FWordCount = 0;      // 5 for a batch or console line of more than four words
  int FOptionIndex = -1;   // the option's row, or -1
  std::string FPathArg;    // folder, file, scenery name or text to show; empty when none
  std::string FSourceArg;  // the source folder of a copy; empty otherwise
  std::string FTextArg;    // the title; empty when none
  bool FSwitchArg = false;
  int32_t FNumberArg = -1;     // layer number, group number or copy mode; -1 when none
  int FResult = crBadCommand;  // a TCheckResult

  // The option's row; only for a command whose option was found.
  const TOptionRow& Row() const { return kOptionTable[FOptionIndex]; }
};

// The option and the typed arguments of |count| words from |source|, with the result of
// the checks that need nothing but the words and the source: the option, the number of
// words, the numbers and their ranges, and the options |source| refuses.
TCommand ParseWords(const TCommandWords& words, TCommandSource source);

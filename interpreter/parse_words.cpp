// Reading a command's words into its option and typed arguments.
#include <algorithm>
#include <iterator>

#include "interpreter/command.h"
#include "platform/ansi_text.h"

namespace {

// The highest copy mode of "-c", and the highest number B of "-v-" and "-v+".
constexpr int32_t kMaxCopyMode = 3;
constexpr int32_t kMaxNumberB = 16383;
// The numbers A that "-v-" and "-v+" refuse.
constexpr int32_t kRefusedNumbersA[] = {-7, -8, -10, -11};

// A switch word is on only as the one character "1".
bool SwitchWord(const std::string& word) { return word == "1"; }

// Reads number words in word order; one that is no whole number makes the command bad.
class TNumberWords {
 public:
  int32_t Read(const std::string& word) {
    int32_t value = -1;
    if (!TryStrToInt(word, &value)) ok_ = false;
    return value;
  }
  bool Ok() const { return ok_; }

 private:
  bool ok_ = true;
};

int Result(bool valid) { return valid ? crValid : crBadCommand; }

// "-v-" and "-v+": a layer and the numbers A and B, which take part only in the validation.
int ReadNumberRange(TCommand& c) {
  TNumberWords numbers;
  c.FNumberArg = numbers.Read(c.FWords[1]);
  const int32_t a = numbers.Read(c.FWords[2]);
  const int32_t b = numbers.Read(c.FWords[3]);
  if (!numbers.Ok()) return crBadCommand;
  return Result(std::ranges::find(kRefusedNumbersA, a) == std::end(kRefusedNumbersA) && b >= 0 &&
                b <= kMaxNumberB);
}

int ReadCopy(TCommand& c) {
  TNumberWords numbers;
  c.FSourceArg = c.FWords[1];
  c.FPathArg = c.FWords[2];
  c.FNumberArg = numbers.Read(c.FWords[3]);
  return Result(numbers.Ok() && c.FNumberArg >= 0 && c.FNumberArg <= kMaxCopyMode);
}

// "-b" and "-bu" start a batch file from the command line only. Their words are read when
// the batch file is entered.
int ReadBatch(TCommandSource source) {
  if (source == csConsole) return crBatchInConsole;
  if (source == csBatchFile) return crAlreadyInBatch;
  return crValid;
}

int ReadConsole(TCommand& c, TCommandSource source) {
  if (source == csBatchFile) return crNotInBatch;
  // The console options of two words name a command list file.
  if (c.Row().FWords == 2) c.FPathArg = c.FWords[1];
  return crValid;
}

// The arguments of the option's kind into their fields, and the result of their checks.
int ReadArguments(TCommand& c, TCommandSource source) {
  TNumberWords numbers;
  switch (c.Row().FKind) {
    case akNone:
      break;
    case akNumber:
      c.FNumberArg = numbers.Read(c.FWords[1]);
      break;
    case akPath:
      c.FPathArg = c.FWords[1];
      break;
    case akSwitch:
      c.FSwitchArg = SwitchWord(c.FWords[1]);
      break;
    case akText:
      c.FTextArg = c.FWords[1];
      break;
    case akBatch:
      return ReadBatch(source);
    case akPathSwitch:
      c.FPathArg = c.FWords[1];
      c.FSwitchArg = SwitchWord(c.FWords[2]);
      break;
    case akTextSwitch:
      c.FTextArg = c.FWords[1];
      c.FSwitchArg = SwitchWord(c.FWords[2]);
      break;
    case akNumberRange:
      return ReadNumberRange(c);
    case akPathTextNumber:
      c.FPathArg = c.FWords[1];
      c.FTextArg = c.FWords[2];
      c.FNumberArg = numbers.Read(c.FWords[3]);
      break;
    case akCopy:
      return ReadCopy(c);
    case akConsole:
      return ReadConsole(c, source);
    case akNumberSwitch:
      c.FNumberArg = numbers.Read(c.FWords[1]);
      c.FSwitchArg = SwitchWord(c.FWords[2]);
      break;
    case akPathText:
      c.FPathArg = c.FWords[1];
      c.FTextArg = c.FWords[2];
      break;
  }
  return Result(numbers.Ok());
}

// "-bu" is accepted with any number of words; every other option with its own number only.
bool WordCountFits(const TCommand& c) {
  return c.FOptionIndex == opBatchInstall || c.Row().FWords == c.FWordCount;
}

}  // namespace

TCommand ParseWords(const TCommandWords& words, TCommandSource source) {
  TCommand c;
  c.FWords = words.FWords;
  c.FWordCount = words.FCount;
  if (c.FWordCount <= 0) return c;
  // Lines from a batch file or the console may leave out the dash; the command line may not.
  if (source != csCommandLine && (c.FWords[0].empty() || c.FWords[0][0] != '-')) {
    c.FWords[0].insert(0, 1, '-');
  }
  c.FOptionIndex = FindOption(c.FWords[0]);
  if (c.FOptionIndex == -1 || !WordCountFits(c)) return c;
  c.FResult = ReadArguments(c, source);
  return c;
}

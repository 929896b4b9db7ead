// The words that ask only for the usage or the version: answered before anything else of
// the run, so that they work without a simulator, a library or a settings file.
#include <string>
#include <string_view>
#include <vector>

#include "frame/message_numbers.h"
#include "interpreter/application.h"
#include "interpreter/option_table.h"
#include "platform/ansi_text.h"
#include "platform/system.h"

namespace {

// The option words and their arguments take one column, wide enough for the longest.
constexpr size_t kWordsColumn = 28;

std::string UsageLine(std::string words, std::string_view description) {
  if (words.size() < kWordsColumn) words.resize(kWordsColumn, ' ');
  return ' ' + words + ' ' + std::string(description);
}

}  // namespace

bool TApplication::AnswerInfoRequest() {
  const std::vector<std::string> params = platform::CommandLineArguments(argc_, argv_);
  if (params.empty()) return false;
  const std::string& word = params.front();
  if (SameText(word, "--version")) {
    WriteMsg(kMsgText, FormatMsg(kMsgVersion, FBaseName, FProgVersion));
    return true;
  }
  if (!SameText(word, "--help") && !SameText(word, "-h") && word != "/?") return false;
  WriteMsg(kMsgUsage);
  WriteMsg(kMsgHelpHeading);
  for (const TOptionRow& row : kOptionTable) {
    std::string words(row.FName);
    if (!row.FArguments.empty()) words += ' ' + std::string(row.FArguments);
    WriteMsg(kMsgText, UsageLine(words, row.FDescription));
  }
  WriteMsg(kMsgText, UsageLine("--help, -h, /?", FormatMsg(kMsgHelpHelp, std::string())));
  WriteMsg(kMsgText, UsageLine("--version", FormatMsg(kMsgHelpVersion, std::string())));
  WriteMsg(kMsgHelpManual);
  return true;
}

// Path variables in folder and file arguments, and the installer values of "-bu".
#include <algorithm>
#include <array>
#include <string_view>

#include "frame/file_helpers.h"
#include "frame/message_numbers.h"
#include "interpreter/application.h"
#include "platform/ansi_text.h"
#include "platform/console.h"
#include "platform/system.h"

namespace {

// The variables in their fixed order; ExpandPath finds a value by its position.
constexpr std::array<std::string_view, 13> kPathVariables = {
    "%c", "%p", "%f", "%a", "%s", "%t", "%x", "%b", "%w", "%m", "%g", "%o", "%n"};
constexpr int kSceneryDestVariable = 7;  // "%b"
constexpr std::string_view kEntryPrefix = "PathVar_";

std::string TempFolder() {
  std::string temp = platform::GetEnvironmentVariable("TEMP");
  if (temp.empty()) temp = platform::GetEnvironmentVariable("TMP");
  return IncludeTrailingDelimiter(temp);
}

std::string Entry(int position, const std::string& value) {
  std::string entry(kEntryPrefix);
  entry += kPathVariables[position];
  entry += '=';
  entry += value;
  return entry;
}

std::string ReadAnswer() {
  platform::WriteStdout(" ");
  std::string answer;
  if (!platform::ReadStdinLine(&answer)) answer.clear();
  return answer;
}

}  // namespace

void TApplication::InitPathVariables() {
  const std::string& sim = SimFolder();
  const std::array<std::string, 13> values = {
      FBaseDir,
      TempFolder(),
      sim,
      sim + "Addon Scenery\\",
      sim + "scenery\\",
      sim + "texture\\",
      sim + "Effects\\",
      std::string(),
      sim + "Scenery\\World\\scenery\\",
      sim + "Modules\\",
      sim + "Gauges\\",
      sim + "SimObjects\\",
      sim + "Sound\\",
  };
  state_.FPathVars.Clear();
  for (int i = 0; i < static_cast<int>(values.size()); ++i)
    state_.FPathVars.Add(Entry(i, values[i]));
}

void TApplication::ExpandPath(std::string& path) const {
  const int count = std::min<int>(state_.FPathVars.Count(), kPathVariables.size());
  for (int i = 0; i < count && path.find('%') != std::string::npos; ++i) {
    path = ReplaceText(path, kPathVariables[i], state_.FPathVars.ValueFromIndex(i));
  }
  // Joining a variable that ends in "\" with a path that begins with one doubles it. A
  // leading "\\" is no such join: it starts a share ("\\server\share") or a device
  // path ("\\?\C:\", "\\.\C:\") and is kept.
  const size_t keep = path.compare(0, 2, "\\\\") == 0 ? 2 : 0;
  if (path.find("\\\\", keep) != std::string::npos)
    path = path.substr(0, keep) + ReplaceStr(path.substr(keep), "\\\\", "\\");
  if (path.find('%') != std::string::npos) path = "-1";
}

void TApplication::ObtainInstallerValues(const TCommand& command) {
  if (command.FWordCount == 4) {
    state_.FSceneryDest = command.FWords[2];
    state_.FSceneryTitle = command.FWords[3];
    ExpandPath(state_.FSceneryDest);
    WriteMsg(kMsgSceneryDestination, state_.FSceneryDest);
    WriteMsg(kMsgSceneryTitle, state_.FSceneryTitle);
  } else {
    WriteMsg(kMsgAskDestination);
    state_.FSceneryDest = ReadAnswer();
    WriteMsg(kMsgAskTitle);
    state_.FSceneryTitle = ReadAnswer();
    ExpandPath(state_.FSceneryDest);
  }

  if (state_.FSceneryDest.empty() || state_.FSceneryDest == "-1") {
    state_.FSceneryDest = SimFolder() + "Addon Scenery\\";
  } else {
    if (IsRelativePath(state_.FSceneryDest)) state_.FSceneryDest.insert(0, SimFolder());
    state_.FSceneryDest = IncludeTrailingDelimiter(state_.FSceneryDest);
  }
  if (state_.FPathVars.Count() > kSceneryDestVariable) {
    state_.FPathVars.SetString(kSceneryDestVariable,
                               Entry(kSceneryDestVariable, state_.FSceneryDest));
  }
  if (state_.FSceneryTitle.empty() || state_.FSceneryTitle.find('%') != std::string::npos) {
    state_.FSceneryTitle = "New scenery";
  }
}

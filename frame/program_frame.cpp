#include "frame/program_frame.h"

#include "frame/console_helpers.h"
#include "frame/exceptions.h"
#include "frame/message_numbers.h"
#include "frame/settings_file.h"
#include "frame/string_list.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/system.h"
#include "platform/windows_path.h"

namespace {

// The folder part of a path, with its trailing delimiter ("" when it has none).
std::string FolderPart(const std::string& path) {
  return path.substr(0, windows_path::FolderPartEnd(path));
}

std::string NamePart(const std::string& path) {
  return path.substr(windows_path::FolderPartEnd(path));
}

}  // namespace

TProgramFrame::TProgramFrame(const std::string& base_name) : FBaseName(base_name) {}

void TProgramFrame::FindSettingsFile() {
  // Every relative name of the run (the settings file, "-cs x.cfg", %c) resolves against
  // the working folder: without one, nothing may be read or written anywhere else.
  if (!platform::CurrentDirectoryExists())
    throw EInOutError("The working folder does not exist (it was deleted)");
  // The base name carries no folder, so this is the working folder at start, which is
  // where the settings file is looked for.
  FBaseDir = FolderPart(platform::FullPathName(FBaseName + ".exe"));
  FIniPath = FBaseDir + FBaseName + ".ini";
}

void TProgramFrame::Run() {
  FindSettingsFile();
  WriteBanner();
  if (AnswerInfoRequest()) return;
  ReadSettingsFile();
  if (CheckSetup() && ReadParams()) {
    Execute();
    WriteSettingsFile();
  } else {
    WriteSetupError();
    NoteStatus(esNoLibrary);
  }
}

void TProgramFrame::ReadSettings(TSettingsFile&) {}

bool TProgramFrame::AnswerInfoRequest() { return false; }

bool TProgramFrame::CheckSetup() { return true; }

bool TProgramFrame::ReadParams() { return true; }

void TProgramFrame::WriteText(const std::string& text) {
  try {
    platform::WriteStdout(StrToOem(text));
  } catch (...) {
    // Progress output is best effort: a console that went away must not end the work.
  }
}

void TProgramFrame::WriteLine(const std::string& text) {
  try {
    platform::WriteStdout(StrToOem(text) + platform::ConsoleLineEnd());
  } catch (...) {
  }
}

void TProgramFrame::WriteEmptyLine() {
  try {
    platform::WriteStdout(platform::ConsoleLineEnd());
  } catch (...) {
  }
}

void TProgramFrame::WriteErrorLine(const std::string& text) {
  // Standard output may be a pipe that is read after the run, or nowhere at all.
  platform::WriteStderr(StrToOem(text) + platform::ConsoleLineEnd());
}

void TProgramFrame::SetMessages(const std::string& comma_text) {
  TStringList items;
  items.SetCommaText(comma_text);
  FMessages.clear();
  for (int i = 0; i < items.Count(); ++i) FMessages.push_back(items.Strings(i));
}

std::string TProgramFrame::FormatMsg(int index, const std::string& arg,
                                     const std::string& arg2) const {
  if (index == kMsgDot) return ".";
  if (index < 0) return arg;
  if (static_cast<size_t>(index) >= FMessages.size())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  std::string text = FMessages[static_cast<size_t>(index)];
  // The search goes on after each inserted text, so an argument is never expanded again.
  size_t p = text.find("%s");
  if (p == std::string::npos) return text;
  text.replace(p, 2, arg);
  p = text.find("%s", p + arg.size());
  if (p != std::string::npos) text.replace(p, 2, arg2);
  return text;
}

void TProgramFrame::WriteMsg(int index, const std::string& arg) {
  if (index == kMsgText && arg.empty()) {
    WriteLine(std::string());
    return;
  }
  WriteLine(FIndentChar + FormatMsg(index, arg));
}

void TProgramFrame::WriteMsgPart(int index, const std::string& arg) {
  if (index == kMsgDot) {
    WriteText(".");
    return;
  }
  WriteText(FIndentChar + FormatMsg(index, arg));
}

void TProgramFrame::WriteBanner() {
  const std::string title = " Orvik's " + FProgName + " V" + FProgVersion;
  const std::string line = title + " - " + FCopyright;
  if (line.size() < 78) {
    WriteDirectLine(line);
  } else {
    WriteDirectLine(title);
    WriteDirectLine(" " + FCopyright);
  }
}

void TProgramFrame::ReadSettingsFile() {
  TSettingsFile settings(FIniPath);
  settings.ReadAll();
  ReadSettings(settings);
  FUseLastRun = settings.FUseLastRun;
  FDetailedExitCodes =
      DetailedExitCodes(settings.FExitCodes, platform::GetEnvironmentVariable(kExitCodesVariable));
}

void TProgramFrame::WriteSettingsFile() {
  if (FUseLastRun) TSettingsFile(FIniPath).WriteLastRun();
}

void TProgramFrame::WriteSetupError() {
  WriteDirectLine(" Error while determining FS application path and/or simobject/scenery paths!");
  WriteDirectLine(" Please check your \"" + NamePart(FIniPath) +
                  "\" settings and registry entries!");
}

void TProgramFrame::WriteDirectLine(const std::string& text) {
  if (!platform::WriteStdout(StrToOem(text) + platform::ConsoleLineEnd()))
    throw EInOutError("Cannot write to standard output");
}

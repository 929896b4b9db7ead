// Console mode: the prompt loop and the command list kept while it is on.
#include <utility>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "frame/message_numbers.h"
#include "frame/text_encoding.h"
#include "interpreter/application.h"
#include "interpreter/option_table.h"
#include "operations/configurator.h"
#include "platform/ansi_text.h"
#include "platform/console.h"
#include "platform/file_system.h"

namespace {

void ReadCommandList(const std::string& file_name, TStringList* list) {
  std::string contents, error;
  if (!platform::ReadWholeFile(file_name, &contents, &error)) {
    throw EFOpenError("Cannot open file " + QuotedFileName(file_name) + ". " + error);
  }
  list->SetText(TextToAnsi(std::move(contents)));
}

// Every line, the last one too, ends with CR LF, so the file runs as a batch file.
void WriteCommandList(const std::string& file_name, const TStringList& list) {
  std::string error;
  if (!platform::ReplaceFileContents(file_name, list.Text(), &error)) {
    throw EFCreateError("Cannot create file " + QuotedFileName(file_name) + ". " + error);
  }
}

void AppendLines(const TStringList& from, TStringList* to) {
  for (int i = 0; i < from.Count(); ++i) to->Add(from.Strings(i));
}

}  // namespace

void TFSLumaraProg::RunConsole() {
  while (FConsoleMode) {
    platform::WriteStdout(" > ");
    std::string line;
    if (!platform::ReadStdinLine(&line)) {
      // The input has ended: leave as after "exit", so piped commands end cleanly.
      FConsoleMode = false;
      break;
    }
    if (!SplitCommandLine(line)) continue;
    TCommand command = CheckCommand();
    if (command.FResult == crValid) {
      // Held only while a command that works on the library runs.
      const bool locked = command.Row().FLibrary == luLibrary;
      if (locked) LockLibraryForCommand();
      WriteProgress(command);
      RunCommand(command);
      if (FConsoleMode) SaveIfModified(std::string());
      if (locked) {
        NoteLibraryStamp();
        FLibraryLock.Release();
      }
    } else if (SameText(line, "exit") || SameText(line, "quit")) {
      FConsoleMode = false;
    } else {
      ReportResult(command.FResult);
    }
  }
}

void TFSLumaraProg::LockLibraryForCommand() {
  FLibraryLock.Acquire(FLibraryFile, this);
  platform::DirEntry now;
  if (!platform::GetEntry(FLibraryFile, &now)) now = platform::DirEntry();
  if (now.size == FLibraryStamp.size && now.last_write == FLibraryStamp.last_write &&
      now.creation == FLibraryStamp.creation)
    return;
  WriteMsg(kMsgLibraryChanged, FLibraryFile);
  FConfigurator->LoadFromFile(FLibraryFile);
  FLibraryStamp = now;
}

// The typed "-ks", "-kl" or "-ka" is the list's last entry; it never goes into a file.
void TFSLumaraProg::SaveConsoleCommands(const std::string& file_name) {
  if (FConsoleCommands.Count() == 0) return;
  FConsoleCommands.Delete(FConsoleCommands.Count() - 1);
  WriteCommandList(file_name, FConsoleCommands);
}

void TFSLumaraProg::LoadConsoleCommands(const std::string& file_name) {
  TStringList loaded;
  ReadCommandList(file_name, &loaded);
  if (FConsoleCommands.Count() > 0) FConsoleCommands.Delete(FConsoleCommands.Count() - 1);
  AppendLines(loaded, &FConsoleCommands);
}

void TFSLumaraProg::AppendConsoleCommands(const std::string& file_name) {
  if (FConsoleCommands.Count() == 0) return;
  TStringList combined;
  std::string error;
  const platform::PathKind kind = platform::QueryPath(file_name, &error);
  // A file that may be there is never written afresh with this list only.
  if (kind == platform::PathKind::kUnknown)
    throw EFOpenError("Cannot open file " + QuotedFileName(file_name) + ". " + error);
  if (kind != platform::PathKind::kNone) ReadCommandList(file_name, &combined);
  FConsoleCommands.Delete(FConsoleCommands.Count() - 1);
  AppendLines(FConsoleCommands, &combined);
  WriteCommandList(file_name, combined);
}

// Console mode: the prompt loop, and taking the lock again for each command that needs it.
#include "frame/message_numbers.h"
#include "interpreter/application.h"
#include "interpreter/option_table.h"
#include "operations/configurator.h"
#include "platform/ansi_text.h"
#include "platform/console.h"
#include "platform/file_system.h"

void TApplication::RunConsole() {
  TConsoleSession& console = state_.FConsole;
  while (console.On()) {
    platform::WriteStdout(" > ");
    std::string line;
    if (!platform::ReadStdinLine(&line)) {
      // The input has ended: leave as after "exit", so piped commands end cleanly.
      console.SetOn(false);
      break;
    }
    const TCommandWords words = SplitCommandLine(line);
    if (words.FCount == 0) continue;
    console.AddLine(line);
    TCommand command = CheckCommand(words);
    if (command.FResult == crValid) {
      // Held only while a command that works on the library runs.
      const bool locked = command.Row().FLibrary == luLibrary;
      if (locked) LockLibraryForCommand();
      WriteProgress(command);
      RunCommand(command);
      if (console.On()) SaveIfModified(std::string());
      if (locked) {
        NoteLibraryStamp();
        state_.FLock.Release();
      }
    } else if (SameText(line, "exit") || SameText(line, "quit")) {
      console.SetOn(false);
    } else {
      ReportResult(command.FResult);
    }
  }
}

void TApplication::LockLibraryForCommand() {
  const std::string& file = state_.FLibraryFile;
  state_.FLock.Acquire(file, this);
  platform::DirEntry now;
  if (!platform::GetEntry(file, &now)) now = platform::DirEntry();
  const platform::DirEntry& stamp = state_.FStamp;
  if (now.size == stamp.size && now.last_write == stamp.last_write &&
      now.creation == stamp.creation)
    return;
  WriteMsg(kMsgLibraryChanged, file);
  state_.FLibrary->LoadFromFile(file);
  state_.FStamp = now;
}

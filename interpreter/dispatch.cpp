// Running a validated command, and the progress line shown before it in batch files and
// console mode: both as the option's row says.
#include "frame/message_numbers.h"
#include "interpreter/application.h"
#include "interpreter/command_context.h"
#include "interpreter/option_table.h"
#include "platform/ansi_text.h"

TExitStatus TApplication::RunCommand(TCommand& command) {
  const TOptionHandler run = command.Row().FHandler;
  if (run == nullptr) return esDone;
  TCommandContext context{state_.FLibrary.get(), *this, state_.FConsole};
  return run(context, command);
}

void TApplication::WriteProgress(const TCommand& command) {
  const TProgress& progress = command.Row().FProgress;
  switch (progress.FKind) {
    case pkNone:
      break;
    case pkPlain:
      WriteMsg(progress.FMessage);
      break;
    case pkPath:
      WriteMsg(progress.FMessage, command.FPathArg);
      break;
    case pkNumber:
      WriteMsg(progress.FMessage, IntToStr(command.FNumberArg));
      break;
    case pkText:
      WriteMsg(progress.FMessage, command.FTextArg);
      break;
    case pkCopy:
      WriteMsg(progress.FMessage);
      WriteMsg(kMsgCopySource, command.FSourceArg);
      WriteMsg(kMsgCopyTarget, command.FPathArg);
      break;
  }
}

// The operations of the options: each calls the library's operation (or the interpreter's
// own) with the command's arguments, and says from the operation's result whether the
// command did what it asked.
#include "interpreter/option_handlers.h"

#include <string>

#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "interpreter/command.h"
#include "interpreter/command_context.h"
#include "interpreter/console_session.h"
#include "interpreter/simulator_file.h"
#include "operations/configurator.h"
#include "platform/ansi_text.h"
#include "platform/console.h"

namespace {

// An operation that tells whether it did what it was asked.
TExitStatus DoneIf(bool done) { return done ? esDone : esNotDone; }

}  // namespace

// A search that finds nothing has not done what it was asked.
TExitStatus RunFindPath(TCommandContext& context, TCommand& command) {
  const int layer = context.Library().FindLayerByPath(command.FPathArg, command.FSwitchArg);
  context.FSink.WriteMsg(kMsgFoundLayer, IntToStr(layer));
  return DoneIf(layer != -1);
}

TExitStatus RunFindTitle(TCommandContext& context, TCommand& command) {
  const int layer = context.Library().FindLayerByTitle(command.FTextArg, command.FSwitchArg);
  context.FSink.WriteMsg(kMsgFoundTitle, IntToStr(layer));
  return DoneIf(layer != -1);
}

// The check is done when it has looked, whatever it found.
TExitStatus RunCheck(TCommandContext& context, TCommand& command) {
  context.Library().CheckSceneryCfg(command.FSwitchArg);
  return esDone;
}

TExitStatus RunSortLayers(TCommandContext& context, TCommand& /*command*/) {
  context.Library().SortLayers();
  return esDone;
}

TExitStatus RunMoveDown(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().MoveLayerDown(command.FNumberArg));
}

TExitStatus RunMoveUp(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().MoveLayerUp(command.FNumberArg));
}

TExitStatus RunInsertLayer(TCommandContext& context, TCommand& command) {
  return DoneIf(
      context.Library().InsertLayer(command.FPathArg, command.FTextArg, command.FNumberArg) >= 0);
}

TExitStatus RunDeleteLayer(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().DeleteLayer(command.FNumberArg));
}

// No inactive area left is what was asked, also when there was none.
TExitStatus RunDeleteInactive(TCommandContext& context, TCommand& /*command*/) {
  context.Library().DeleteInactiveLayers();
  return esDone;
}

TExitStatus RunActivateLayer(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().ActivateLayer(command.FNumberArg));
}

TExitStatus RunToggleLayer(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().ToggleLayer(command.FNumberArg));
}

TExitStatus RunDeleteTitle(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().DeleteLayerByTitle(command.FTextArg));
}

// Every add-on area in the wanted state is what was asked, also when there is none.
TExitStatus RunAddonActive(TCommandContext& context, TCommand& command) {
  context.Library().SetAddonSceneryActive(command.FSwitchArg);
  return esDone;
}

// The text names folders: when no area's folder holds it, nothing was done.
TExitStatus RunNamedActive(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().SetNamedSceneryActive(command.FPathArg, command.FSwitchArg));
}

TExitStatus RunCopyFiles(TCommandContext& context, TCommand& command) {
  return DoneIf(
      context.Library().CopySceneryFiles(command.FSourceArg, command.FPathArg, command.FNumberArg));
}

TExitStatus RunRemoveFiles(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().RemoveSceneryFiles(command.FNumberArg));
}

// The folder's layer is looked up without activating it, and kept as the command's number.
TExitStatus RunRemoveFolder(TCommandContext& context, TCommand& command) {
  command.FNumberArg = context.Library().FindLayerByPath(command.FPathArg, false);
  if (command.FNumberArg == -1) {
    context.FSink.WriteMsg(kMsgText,
                           context.FSink.FormatMsg(kMsgNoAreaWithFolder, command.FPathArg));
    return esNotDone;
  }
  return DoneIf(context.Library().RemoveSceneryFiles(command.FNumberArg));
}

TExitStatus RunInstallLayer(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().InsertSceneryLayer(command.FPathArg, command.FTextArg));
}

TExitStatus RunUninstallLayer(TCommandContext& context, TCommand& command) {
  return DoneIf(context.Library().RemoveSceneryLayer(command.FTextArg));
}

TExitStatus RunConfigActivate(TCommandContext& context, TCommand& command) {
  // The activated configuration goes to the library's own file by the save rule.
  context.Library().ActivateConfiguration(command.FPathArg);
  return esDone;
}

TExitStatus RunConfigSave(TCommandContext& context, TCommand& command) {
  context.Library().SaveToFile(command.FPathArg);
  return esDone;
}

TExitStatus RunWriteSimulator(TCommandContext& context, TCommand& command) {
  const TSceneryLibrary& library = context.Library().Library();
  WriteSimulatorFile(command.FPathArg, library.SimVersion(), library.SimFolder(),
                     library.FileName());
  return esDone;
}

TExitStatus RunPause(TCommandContext& /*context*/, TCommand& /*command*/) {
  std::string discarded;
  platform::ReadStdinLine(&discarded);
  return esDone;
}

TExitStatus RunConsoleOn(TCommandContext& context, TCommand& /*command*/) {
  context.FConsole.SetOn(true);
  return esDone;
}

TExitStatus RunConsoleQuit(TCommandContext& context, TCommand& /*command*/) {
  context.FConsole.SetOn(false);
  return esDone;
}

// The command list options do nothing outside console mode.
TExitStatus RunConsoleSave(TCommandContext& context, TCommand& command) {
  if (context.FConsole.On()) context.FConsole.SaveCommands(command.FPathArg);
  return esDone;
}

TExitStatus RunConsoleLoad(TCommandContext& context, TCommand& command) {
  if (context.FConsole.On()) context.FConsole.LoadCommands(command.FPathArg);
  return esDone;
}

TExitStatus RunConsoleAppend(TCommandContext& context, TCommand& command) {
  if (context.FConsole.On()) context.FConsole.AppendCommands(command.FPathArg);
  return esDone;
}

// The operations of the options: each calls the library's operation (or the interpreter's
// own) with the command's arguments, and says from the operation's result whether the
// command did what it asked.
#include "interpreter/option_handlers.h"

#include <string>

#include "frame/message_numbers.h"
#include "interpreter/application.h"
#include "interpreter/command.h"
#include "interpreter/simulator_file.h"
#include "operations/configurator.h"
#include "platform/ansi_text.h"
#include "platform/console.h"

namespace {

// Only options that use the library reach their handler with one loaded.
TFsTessaro& Library(TFSLumaraProg& prog) { return *prog.FConfigurator; }

// An operation that tells whether it did what it was asked.
TExitStatus DoneIf(bool done) { return done ? esDone : esNotDone; }

}  // namespace

// A search that finds nothing has not done what it was asked.
TExitStatus RunFindPath(TFSLumaraProg& prog, TCommand& command) {
  const int layer = Library(prog).FindLayerByPath(command.FPathArg, command.FSwitchArg);
  prog.WriteMsg(kMsgFoundLayer, IntToStr(layer));
  return DoneIf(layer != -1);
}

TExitStatus RunFindTitle(TFSLumaraProg& prog, TCommand& command) {
  const int layer = Library(prog).FindLayerByTitle(command.FTextArg, command.FSwitchArg);
  prog.WriteMsg(kMsgFoundTitle, IntToStr(layer));
  return DoneIf(layer != -1);
}

// The check is done when it has looked, whatever it found.
TExitStatus RunCheck(TFSLumaraProg& prog, TCommand& command) {
  Library(prog).CheckSceneryCfg(command.FSwitchArg);
  return esDone;
}

TExitStatus RunSortLayers(TFSLumaraProg& prog, TCommand& /*command*/) {
  Library(prog).SortLayers();
  return esDone;
}

TExitStatus RunMoveDown(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).MoveLayerDown(command.FNumberArg));
}

TExitStatus RunMoveUp(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).MoveLayerUp(command.FNumberArg));
}

TExitStatus RunInsertLayer(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).InsertLayer(command.FPathArg, command.FTextArg, command.FNumberArg) >=
                0);
}

TExitStatus RunDeleteLayer(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).DeleteLayer(command.FNumberArg));
}

// No inactive area left is what was asked, also when there was none.
TExitStatus RunDeleteInactive(TFSLumaraProg& prog, TCommand& /*command*/) {
  Library(prog).DeleteInactiveLayers();
  return esDone;
}

TExitStatus RunActivateLayer(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).ActivateLayer(command.FNumberArg));
}

TExitStatus RunToggleLayer(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).ToggleLayer(command.FNumberArg));
}

TExitStatus RunDeleteTitle(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).DeleteLayerByTitle(command.FTextArg));
}

// Every add-on area in the wanted state is what was asked, also when there is none.
TExitStatus RunAddonActive(TFSLumaraProg& prog, TCommand& command) {
  Library(prog).SetAddonSceneryActive(command.FSwitchArg);
  return esDone;
}

// The text names folders: when no area's folder holds it, nothing was done.
TExitStatus RunNamedActive(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).SetNamedSceneryActive(command.FPathArg, command.FSwitchArg));
}

TExitStatus RunCopyFiles(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(
      Library(prog).CopySceneryFiles(command.FSourceArg, command.FPathArg, command.FNumberArg));
}

TExitStatus RunRemoveFiles(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).RemoveSceneryFiles(command.FNumberArg));
}

// The folder's layer is looked up without activating it, and kept as the command's number.
TExitStatus RunRemoveFolder(TFSLumaraProg& prog, TCommand& command) {
  command.FNumberArg = Library(prog).FindLayerByPath(command.FPathArg, false);
  if (command.FNumberArg == -1) {
    prog.WriteMsg(kMsgText, prog.FormatMsg(kMsgNoAreaWithFolder, command.FPathArg));
    return esNotDone;
  }
  return DoneIf(Library(prog).RemoveSceneryFiles(command.FNumberArg));
}

TExitStatus RunInstallLayer(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).InsertSceneryLayer(command.FPathArg, command.FTextArg));
}

TExitStatus RunUninstallLayer(TFSLumaraProg& prog, TCommand& command) {
  return DoneIf(Library(prog).RemoveSceneryLayer(command.FTextArg));
}

TExitStatus RunConfigActivate(TFSLumaraProg& prog, TCommand& command) {
  Library(prog).LoadFromFile(command.FPathArg);
  // The activated configuration goes to the library's own file by the save rule.
  Library(prog).FModified = true;
  return esDone;
}

TExitStatus RunConfigSave(TFSLumaraProg& prog, TCommand& command) {
  Library(prog).SaveToFile(command.FPathArg);
  return esDone;
}

TExitStatus RunWriteSimulator(TFSLumaraProg& prog, TCommand& command) {
  const TFsTessaro& library = Library(prog);
  WriteSimulatorFile(command.FPathArg, library.FSimVersion, library.FSimFolder,
                     library.FCfgFileName);
  return esDone;
}

TExitStatus RunPause(TFSLumaraProg& /*prog*/, TCommand& /*command*/) {
  std::string discarded;
  platform::ReadStdinLine(&discarded);
  return esDone;
}

TExitStatus RunConsoleOn(TFSLumaraProg& prog, TCommand& /*command*/) {
  prog.FConsoleMode = true;
  return esDone;
}

TExitStatus RunConsoleQuit(TFSLumaraProg& prog, TCommand& /*command*/) {
  prog.FConsoleMode = false;
  return esDone;
}

// The command list options do nothing outside console mode.
TExitStatus RunConsoleSave(TFSLumaraProg& prog, TCommand& command) {
  if (prog.FConsoleMode) prog.SaveConsoleCommands(command.FPathArg);
  return esDone;
}

TExitStatus RunConsoleLoad(TFSLumaraProg& prog, TCommand& command) {
  if (prog.FConsoleMode) prog.LoadConsoleCommands(command.FPathArg);
  return esDone;
}

TExitStatus RunConsoleAppend(TFSLumaraProg& prog, TCommand& command) {
  if (prog.FConsoleMode) prog.AppendConsoleCommands(command.FPathArg);
  return esDone;
}

// The command set: the handlers of the options with an operation, each calling the
// library's operation (or the interpreter's own) with the command's arguments and saying from
// its result whether the command did what it asked, and below them the table whose rows hold
// everything about each option, its handler among it.
#include "interpreter/option_table.h"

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

// The document's lookups and the check.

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

// Layer editing.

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

// Scenery folders.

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

// Whole configurations.

TExitStatus RunConfigActivate(TCommandContext& context, TCommand& command) {
  // The activated configuration goes to the library's own file by the save rule.
  context.Library().ActivateConfiguration(command.FPathArg);
  return esDone;
}

TExitStatus RunConfigSave(TCommandContext& context, TCommand& command) {
  context.Library().SaveToFile(command.FPathArg);
  return esDone;
}

// The simulator the run works on, for installers.

TExitStatus RunWriteSimulator(TCommandContext& context, TCommand& command) {
  const TSceneryLibrary& library = context.Library().Library();
  WriteSimulatorFile(command.FPathArg, library.SimVersion(), library.SimFolder(),
                     library.FileName());
  return esDone;
}

// The pause and console mode.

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

// One row per option, in index order: the option word, its number of words, how its
// arguments are read, its progress line, what must exist for its path argument, whether it
// works on the library, and what runs it; below, its arguments' names and what it does, as
// the usage shows them (and the manual's table of options).
// clang-format off
constexpr TOptionRow kRows[] = {
    {"-g", 1, akNone,           kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-f", 3, akPathSwitch,     {pkPath, kMsgFindPath},          prFolder, luLibrary,   RunFindPath,
     "folder switch", "find a layer by its folder; activate it when switch is 1"},
    {"-s", 1, akNone,           {pkPlain, kMsgSortLayers},       prNone,   luLibrary,   RunSortLayers,
     "", "number the layers 1, 2, 3... in their order"},
    {"-md", 2, akNumber,        {pkNumber, kMsgMoveDown},        prNone,   luLibrary,   RunMoveDown,
     "layer", "move a layer down (swap with the next lower one)"},
    {"-mu", 2, akNumber,        {pkNumber, kMsgMoveUp},          prNone,   luLibrary,   RunMoveUp,
     "layer", "move a layer up (swap with the next higher one)"},
    {"-i", 4, akPathTextNumber, {pkPath, kMsgInsertLayer},       prFolder, luLibrary,   RunInsertLayer,
     "folder title layer", "insert an area"},
    {"-d", 2, akNumber,         {pkNumber, kMsgDeleteLayer},     prNone,   luLibrary,   RunDeleteLayer,
     "layer", "delete a layer"},
    {"-di", 1, akNone,          {pkPlain, kMsgDeleteInactive},   prNone,   luLibrary,   RunDeleteInactive,
     "", "delete all inactive layers"},
    {"-a", 2, akNumber,         {pkNumber, kMsgActivateLayer},   prNone,   luLibrary,   RunActivateLayer,
     "layer", "activate a layer"},
    {"-t", 2, akNumber,         {pkNumber, kMsgToggleLayer},     prNone,   luLibrary,   RunToggleLayer,
     "layer", "toggle a layer between active and inactive"},
    {"-c", 4, akCopy,           {pkCopy, kMsgCopyFiles},         prNone,   luLibrary,   RunCopyFiles,
     "source target mode", "copy a scenery folder tree"},
    {"-r", 2, akNumber,         {pkNumber, kMsgRemoveFiles},     prNone,   luLibrary,   RunRemoveFiles,
     "layer", "delete the files and folders of a layer's folder"},
    {"-ia", 2, akPath,          kNoProgress,                     prFolder, luLibrary,   nullptr,
     "folder", "no operation"},
    {"-x", 2, akSwitch,         {pkPlain, kMsgCheck},            prNone,   luLibrary,   RunCheck,
     "switch", "check the library; remove broken areas when switch is 1"},
    {"-ft", 3, akTextSwitch,    {pkText, kMsgFindTitle},         prNone,   luLibrary,   RunFindTitle,
     "title switch", "find a layer by its title; activate it when switch is 1"},
    {"-dt", 2, akText,          {pkText, kMsgDeleteTitle},       prNone,   luLibrary,   RunDeleteTitle,
     "title", "delete the layer with this title"},
    // The batch options never run here: the main step enters their batch file.
    {"-b", 2, akBatch,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "file", "run a batch file"},
    {"-bu", 4, akBatch,         kNoProgress,                     prNone,   luLibrary,   nullptr,  // any number of words
     "file destination title", "run a batch file as an installer (any number of words: it asks)"},
    {"-rf", 2, akPath,          {pkPath, kMsgRemoveFolder},      prFolder, luLibrary,   RunRemoveFolder,
     "folder", "-r for the layer whose folder this is"},
    {"-v-", 4, akNumberRange,   kNoProgress,                     prNone,   luLibrary,   nullptr,
     "layer number number", "no operation"},
    {"-v+", 4, akNumberRange,   kNoProgress,                     prNone,   luLibrary,   nullptr,
     "layer number number", "no operation"},
    {"-p", 2, akPath,           {pkPath, kMsgPause},             prNone,   luNoLibrary, RunPause,
     "text", "pause until a line is entered"},
    {"-il", 2, akPath,          kNoProgress,                     prFolder, luLibrary,   nullptr,
     "folder", "no operation"},
    {"-vl", 2, akPath,          kNoProgress,                     prFolder, luLibrary,   nullptr,
     "folder", "no operation"},
    {"-gc", 1, akNone,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-sg", 1, akNone,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-sa", 1, akNone,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-gu", 2, akNumber,        kNoProgress,                     prNone,   luLibrary,   nullptr,
     "number", "no operation"},
    {"-gd", 2, akNumber,        kNoProgress,                     prNone,   luLibrary,   nullptr,
     "number", "no operation"},
    {"-gr", 1, akNone,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-ca", 2, akPath,          {pkPath, kMsgConfigActivate},    prFile,   luLibrary,   RunConfigActivate,
     "file", "activate a saved configuration"},
    {"-cs", 2, akPath,          {pkPath, kMsgConfigSave},        prNone,   luLibrary,   RunConfigSave,
     "file", "save the configuration to a file"},
    {"-ta", 1, akNone,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-gf", 2, akPath,          kNoProgress,                     prFolder, luLibrary,   nullptr,
     "folder", "no operation"},
    {"-sc", 1, akNone,          kNoProgress,                     prNone,   luLibrary,   nullptr,
     "", "no operation"},
    {"-k", 1, akConsole,        {pkPlain, kMsgConsole},          prNone,   luNoLibrary, RunConsoleOn,
     "", "enter console mode"},
    {"-kq", 1, akConsole,       {pkPlain, kMsgConsoleQuit},      prNone,   luNoLibrary, RunConsoleQuit,
     "", "leave console mode"},
    {"-ks", 2, akConsole,       {pkPath, kMsgConsoleSave},       prNone,   luNoLibrary, RunConsoleSave,
     "file", "save the console command list"},
    {"-kl", 2, akConsole,       {pkPath, kMsgConsoleLoad},       prFile,   luNoLibrary, RunConsoleLoad,
     "file", "load a console command list"},
    {"-ka", 2, akConsole,       {pkPath, kMsgConsoleAppend},     prNone,   luNoLibrary, RunConsoleAppend,
     "file", "append the console command list to a file"},
    {"-aa", 2, akSwitch,        {pkPlain, kMsgAddonActive},      prNone,   luLibrary,   RunAddonActive,
     "switch", "set Active of every area below Addon Scenery"},
    {"-ag", 3, akNumberSwitch,  kNoProgress,                     prNone,   luLibrary,   nullptr,
     "number switch", "no operation"},
    {"-as", 3, akPathSwitch,    {pkPath, kMsgNamedActive},       prNone,   luLibrary,   RunNamedActive,
     "text switch", "set Active of every area whose folder contains text"},
    {"-i+", 3, akPathText,      {pkPath, kMsgInstallLayer},      prFolder, luLibrary,   RunInstallLayer,
     "folder title", "insert an area, with a backup of scenery.cfg"},
    {"-i-", 2, akText,          {pkText, kMsgUninstallLayer},    prNone,   luLibrary,   RunUninstallLayer,
     "title", "delete the area inserted by -i+, and its backup"},
    {"-ws", 2, akPath,          {pkPath, kMsgWriteSimulator},    prNone,   luNoLibrary, RunWriteSimulator,
     "file", "write the simulator it works on to a file, for installers"},
};
// clang-format on

}  // namespace

const std::span<const TOptionRow> kOptionTable(kRows);

int FindOption(std::string_view word) {
  for (size_t i = 0; i < kOptionTable.size(); ++i) {
    if (SameText(word, kOptionTable[i].FName)) return static_cast<int>(i);
  }
  return -1;
}

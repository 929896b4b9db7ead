// What each option with an operation does: the functions its row in the option table points
// at, each running one validated command and giving what it did.
#pragma once

#include "frame/exit_status.h"

struct TCommand;
struct TCommandContext;

// The document's lookups and the check.
TExitStatus RunFindPath(TCommandContext& context, TCommand& command);   // "-f"
TExitStatus RunFindTitle(TCommandContext& context, TCommand& command);  // "-ft"
TExitStatus RunCheck(TCommandContext& context, TCommand& command);      // "-x"

// Layer editing.
TExitStatus RunSortLayers(TCommandContext& context, TCommand& command);      // "-s"
TExitStatus RunMoveDown(TCommandContext& context, TCommand& command);        // "-md"
TExitStatus RunMoveUp(TCommandContext& context, TCommand& command);          // "-mu"
TExitStatus RunInsertLayer(TCommandContext& context, TCommand& command);     // "-i"
TExitStatus RunDeleteLayer(TCommandContext& context, TCommand& command);     // "-d"
TExitStatus RunDeleteInactive(TCommandContext& context, TCommand& command);  // "-di"
TExitStatus RunActivateLayer(TCommandContext& context, TCommand& command);   // "-a"
TExitStatus RunToggleLayer(TCommandContext& context, TCommand& command);     // "-t"
TExitStatus RunDeleteTitle(TCommandContext& context, TCommand& command);     // "-dt"
TExitStatus RunAddonActive(TCommandContext& context, TCommand& command);     // "-aa"
TExitStatus RunNamedActive(TCommandContext& context, TCommand& command);     // "-as"

// Scenery folders.
TExitStatus RunCopyFiles(TCommandContext& context, TCommand& command);       // "-c"
TExitStatus RunRemoveFiles(TCommandContext& context, TCommand& command);     // "-r"
TExitStatus RunRemoveFolder(TCommandContext& context, TCommand& command);    // "-rf"
TExitStatus RunInstallLayer(TCommandContext& context, TCommand& command);    // "-i+"
TExitStatus RunUninstallLayer(TCommandContext& context, TCommand& command);  // "-i-"

// Whole configurations.
TExitStatus RunConfigActivate(TCommandContext& context, TCommand& command);  // "-ca"
TExitStatus RunConfigSave(TCommandContext& context, TCommand& command);      // "-cs"

// The simulator the run works on, for installers.
TExitStatus RunWriteSimulator(TCommandContext& context, TCommand& command);  // "-ws"

// The pause and console mode.
TExitStatus RunPause(TCommandContext& context, TCommand& command);          // "-p"
TExitStatus RunConsoleOn(TCommandContext& context, TCommand& command);      // "-k"
TExitStatus RunConsoleQuit(TCommandContext& context, TCommand& command);    // "-kq"
TExitStatus RunConsoleSave(TCommandContext& context, TCommand& command);    // "-ks"
TExitStatus RunConsoleLoad(TCommandContext& context, TCommand& command);    // "-kl"
TExitStatus RunConsoleAppend(TCommandContext& context, TCommand& command);  // "-ka"

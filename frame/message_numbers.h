// The numbers of the message table's entries (app/messages.cpp) that the code names. Entries
// 0 to 44 hold the options' progress messages; each option's row names its own.
#pragma once

enum TMessageNumber : int {
  kMsgDot = -2,   // no entry: a progress dot
  kMsgText = -1,  // no entry: the argument is the text
  // The progress messages, with the option they are shown for.
  kMsgFindPath = 1,         // "-f"
  kMsgSortLayers = 2,       // "-s"
  kMsgMoveDown = 3,         // "-md"
  kMsgMoveUp = 4,           // "-mu"
  kMsgInsertLayer = 5,      // "-i"
  kMsgDeleteLayer = 6,      // "-d"
  kMsgDeleteInactive = 7,   // "-di"
  kMsgActivateLayer = 8,    // "-a"
  kMsgToggleLayer = 9,      // "-t"
  kMsgCopyFiles = 10,       // "-c"
  kMsgRemoveFiles = 11,     // "-r"
  kMsgCheck = 13,           // "-x"
  kMsgFindTitle = 14,       // "-ft"
  kMsgDeleteTitle = 15,     // "-dt"
  kMsgRemoveFolder = 18,    // "-rf"
  kMsgPause = 21,           // "-p"
  kMsgConfigActivate = 30,  // "-ca"
  kMsgConfigSave = 31,      // "-cs"
  kMsgConsole = 35,         // "-k"
  kMsgConsoleQuit = 36,     // "-kq"
  kMsgConsoleSave = 37,     // "-ks"
  kMsgConsoleLoad = 38,     // "-kl"
  kMsgConsoleAppend = 39,   // "-ka"
  kMsgAddonActive = 40,     // "-aa"
  kMsgNamedActive = 42,     // "-as"
  kMsgInstallLayer = 43,    // "-i+"
  kMsgUninstallLayer = 44,  // "-i-"
  kMsgWriteSimulator = 73,  // "-ws", appended at the end of the table
  // Usage, errors, headings and prompts.
  kMsgUsage = 45,
  kMsgSeeManual = 46,
  kMsgFolderMissing = 47,  // 47 to 52: the result codes -2 to -7 of a command's check
  kMsgBatchFileMissing = 48,
  kMsgAlreadyInBatch = 49,
  kMsgFileMissing = 50,
  kMsgNotInBatch = 51,
  kMsgBatchInConsole = 52,
  kMsgNoLibrary = 54,
  kMsgLoadWarnings = 56,
  kMsgAskDestination = 65,
  kMsgAskTitle = 66,
  kMsgBatchFile = 67,
  kMsgPendingApplied = 68,
  kMsgProtonPrefix = 69,
  kMsgCheckUnknown = 70,  // the check's note for a folder whose state cannot be found out
  kMsgCheckUnknownKept = 71,
  kMsgBackupExists = 72,
  kMsgHelpHeading = 74,  // 74 to 77: the usage of --help
  kMsgHelpHelp = 75,
  kMsgHelpVersion = 76,
  kMsgHelpManual = 77,
  kMsgVersion = 78,  // --version: the program's name and version
  // Refusals of the installer commands, stale backups and simulators passed over.
  kMsgFolderInLibrary = 79,
  kMsgNoSceneryFolder = 80,
  kMsgLibraryFull = 81,
  kMsgNoLayerNumber = 82,
  kMsgSimulatorFolderItself = 83,
  kMsgNoAreaTitled = 84,
  kMsgAreaRequired = 85,
  kMsgNoAreaWithFolder = 86,
  kMsgStaleBackupReplaced = 87,
  kMsgStaleBackupDeleted = 88,
  kMsgBackupNotDeleted = 89,
  kMsgSimulatorPassedOver = 90,
  kMsgNotCopied = 91,  // a file a folder command could not handle, and the summary
  kMsgNotDeleted = 92,
  kMsgFolderNotRemoved = 93,
  kMsgFilesNotHandled = 94,
  kMsgDestinationIsFile = 95,
};

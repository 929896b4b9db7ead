// The state of one run of the interpreter: the library it works on and its lock, the batch
// file and the installer values, console mode, and the path variables.
#pragma once

#include <memory>
#include <string>

#include "frame/string_list.h"
#include "interpreter/console_session.h"
#include "interpreter/library_lock.h"
#include "operations/configurator.h"
#include "platform/file_system.h"

struct TRunState {
  // The loaded library and its file; none when the run found no library to load.
  std::unique_ptr<TConfigurator> FLibrary;
  std::string FLibraryFile;
  TLibraryLock FLock;
  // The library file's size and times when this run last loaded or saved it.
  platform::DirEntry FStamp;
  bool FBatchMode = false;  // on for the rest of the run once "-b" or "-bu" was entered
  std::string FBatchFile;
  // The installer values of "-bu".
  std::string FSceneryDest;
  std::string FSceneryTitle;
  TConsoleSession FConsole;
  TStringList FPathVars;
};

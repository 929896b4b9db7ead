// The application object: construction, the frame's hooks, the main step and the save rule.
#include "interpreter/application.h"

#include "discovery/fs_registry.h"
#include "frame/copyright.h"
#include "frame/message_numbers.h"
#include "operations/configurator.h"

#ifndef FSL_VERSION
#error "FSL_VERSION is set by the build"
#endif

TFSLumaraProg::TFSLumaraProg(const std::string& base_name, int argc, char** argv)
    : TOrvikFSProgObj(base_name), argc_(argc), argv_(argv) {
  FProgName = "FS Tessaro INSTALLER VERSION";
  FProgVersion = FSL_VERSION;
  FCopyright = kCopyright;
}

TFSLumaraProg::~TFSLumaraProg() { FConfigurator.reset(); }

void TFSLumaraProg::ReadSettings(TOrvikFSINIFile& settings) {
  // The application keeps no settings of its own.
}

bool TFSLumaraProg::CheckPaths() { return TOrvikFSProgObj::CheckPaths(); }

TSimulatorVersions TFSLumaraProg::ProbeSimulators(std::string* place) {
  place->clear();
  if (FOpenRegistry) return TFSRegistry(FOpenRegistry()).FVersions;
  return TFSRegistry::ProbeAnyRegistry(
             place,
             [this](const std::string& other, const std::string& error) {
               WriteMsg(kMsgText, FormatMsg(kMsgProtonPrefixPassedOver, other, error));
             })
      ->FVersions;
}

void TFSLumaraProg::CreateConfigurator() {
  if (!FLibraryFile.empty()) return;
  // The lock comes before the load: what another run saves meanwhile is then read here.
  TFSRegistry registry(FOpenRegistry ? FOpenRegistry() : platform::OpenSystemRegistry());
  FConfigurator = std::make_unique<TFsTessaro>(
      registry, FForceVersion, this,
      [this](const std::string& file) { FLibraryLock.Acquire(file, this); });
  FLibraryFile = FConfigurator->FCfgFileName;
  if (!FLibraryFile.empty()) NoteLibraryStamp();
}

void TFSLumaraProg::NoteLibraryStamp() {
  if (!platform::GetEntry(FLibraryFile, &FLibraryStamp)) FLibraryStamp = platform::DirEntry();
}

void TFSLumaraProg::Execute() {
  // Held from the load to the last save, and released on every way out. A run that ends
  // without saving its insertions (an error, or a batch whose library was not saved) first
  // deletes their backups, which would block their titles.
  struct Release {
    TFSLumaraProg& prog;
    ~Release() {
      if (prog.FConfigurator) prog.FConfigurator->DiscardUnsavedBackups();
      prog.FLibraryLock.Release();
    }
  } release{*this};
  CreateConfigurator();
  if (FLibraryFile.empty()) {
    WriteMsg(kMsgNoLibrary);
    WriteEmptyLine();
    NoteStatus(esNoLibrary);
    return;
  }
  InitPathVariables();
  TCommand command = CheckCommand();
  if (command.FResult == crValid && command.Row().FKind == akBatch) {
    command.FResult = EnterBatch(command);
  }
  if (command.FResult != crValid) {
    ReportResult(command.FResult);
    WriteEmptyLine();
    NoteStatus(esRefused);  // whatever the check refused
    return;
  }
  if (FBatchMode) {
    RunBatchFile();
    SaveIfModified(std::string());
  } else {
    NoteStatus(RunCommand(command));
    if (FConsoleMode) {
      FLibraryLock.Release();  // not held while the console waits for a typed line
      // Saves after each command itself, and nothing when it ends; what the typed lines did
      // is no status of the run.
      RunConsole();
      return;
    }
    SaveIfModified(std::string());
  }
  // A removal whose backup outlived the save did not do all it was asked.
  if (FConfigurator->FBackupsLeft > 0) NoteStatus(esNotDone);
}

const std::string& TFSLumaraProg::SimFolder() const {
  static const std::string kNone;
  return FConfigurator ? FConfigurator->FSimFolder : kNone;
}

void TFSLumaraProg::SaveIfModified(const std::string& file_name) {
  if (FConfigurator && FConfigurator->FModified) FConfigurator->SaveToFile(file_name);
}

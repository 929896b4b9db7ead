// The application object: construction, the frame's hooks, the main step and the save rule.
#include "interpreter/application.h"

#include "discovery/fs_registry.h"
#include "frame/copyright.h"
#include "frame/message_numbers.h"
#include "operations/configurator.h"

#include <utility>

#ifndef FSL_VERSION
#error "FSL_VERSION is set by the build"
#endif

TFSLumaraProg::TFSLumaraProg(const std::string& base_name, int argc, char** argv,
                             TRegistryOpener open_registry)
    : TOrvikFSProgObj(base_name),
      open_registry_(std::move(open_registry)),
      argc_(argc),
      argv_(argv) {
  FProgName = "FS Tessaro INSTALLER VERSION";
  FProgVersion = FSL_VERSION;
  FCopyright = kCopyright;
}

TFSLumaraProg::~TFSLumaraProg() { state_.FLibrary.reset(); }

TSimulatorVersions TFSLumaraProg::ProbeSimulators(std::string* place) {
  place->clear();
  if (open_registry_) return TFSRegistry(open_registry_()).FVersions;
  return TFSRegistry::ProbeAnyRegistry(
             place,
             [this](const std::string& other, const std::string& error) {
               WriteMsg(kMsgText, "Passing over the Proton prefix " + other + ": " + error);
             })
      ->FVersions;
}

void TFSLumaraProg::CreateConfigurator() {
  if (!state_.FLibraryFile.empty()) return;
  // The lock comes before the load: what another run saves meanwhile is then read here.
  TFSRegistry registry(open_registry_ ? open_registry_() : platform::OpenSystemRegistry());
  state_.FLibrary = std::make_unique<TFsTessaro>(
      registry, FForceVersion, this,
      [this](const std::string& file) { state_.FLock.Acquire(file, this); });
  state_.FLibraryFile = state_.FLibrary->FCfgFileName;
  if (!state_.FLibraryFile.empty()) NoteLibraryStamp();
}

void TFSLumaraProg::NoteLibraryStamp() {
  if (!platform::GetEntry(state_.FLibraryFile, &state_.FStamp))
    state_.FStamp = platform::DirEntry();
}

void TFSLumaraProg::Execute() {
  // Held from the load to the last save, and released on every way out. A run that ends
  // without saving its insertions (an error, or a batch whose library was not saved) first
  // deletes their backups, which would block their titles.
  struct Release {
    TRunState& state;
    ~Release() {
      if (state.FLibrary) state.FLibrary->DiscardUnsavedBackups();
      state.FLock.Release();
    }
  } release{state_};
  CreateConfigurator();
  if (state_.FLibraryFile.empty()) {
    WriteMsg(kMsgNoLibrary);
    WriteEmptyLine();
    NoteStatus(esNoLibrary);
    return;
  }
  InitPathVariables();
  TCommand command = CheckCommand(command_line_);
  if (command.FResult == crValid && command.Row().FKind == akBatch) {
    command.FResult = EnterBatch(command);
  }
  if (command.FResult != crValid) {
    ReportResult(command.FResult);
    WriteEmptyLine();
    NoteStatus(esRefused);  // whatever the check refused
    return;
  }
  if (state_.FBatchMode) {
    RunBatchFile();
    SaveIfModified(std::string());
  } else {
    NoteStatus(RunCommand(command));
    if (state_.FConsole.On()) {
      state_.FLock.Release();  // not held while the console waits for a typed line
      // Saves after each command itself, and nothing when it ends; what the typed lines did
      // is no status of the run.
      RunConsole();
      return;
    }
    SaveIfModified(std::string());
  }
  // A removal whose backup outlived the save did not do all it was asked.
  if (state_.FLibrary->FBackupsLeft > 0) NoteStatus(esNotDone);
}

const std::string& TFSLumaraProg::SimFolder() const {
  static const std::string kNone;
  return state_.FLibrary ? state_.FLibrary->FSimFolder : kNone;
}

void TFSLumaraProg::SaveIfModified(const std::string& file_name) {
  if (state_.FLibrary && state_.FLibrary->FModified) state_.FLibrary->SaveToFile(file_name);
}

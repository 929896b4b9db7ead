// The application object: construction, the frame's hooks, the main step and the save rule.
#include "interpreter/application.h"

#include <utility>

#include "discovery/simulator_registry.h"
#include "discovery/simulators.h"
#include "frame/copyright.h"
#include "frame/message_numbers.h"
#include "frame/settings_file.h"
#include "interpreter/simulator_choice.h"
#include "library/library_location.h"
#include "library/pending_library.h"
#include "operations/configurator.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"
#include "platform/system.h"
#include "platform/windows_path.h"

#ifndef FSL_VERSION
#error "FSL_VERSION is set by the build"
#endif

TApplication::TApplication(const std::string& base_name, int argc, char** argv,
                           TRegistryOpener open_registry)
    : TProgramFrame(base_name), open_registry_(std::move(open_registry)), argc_(argc), argv_(argv) {
  FProgName = "FS Tessaro INSTALLER VERSION";
  FProgVersion = FSL_VERSION;
  FCopyright = kCopyright;
}

TApplication::~TApplication() { state_.FLibrary.reset(); }

void TApplication::ReadSettings(TSettingsFile& settings) {
  force_version_ = ForcedVersion(settings.ReadInteger("Main", "ForceVersion", kAnyVersion),
                                 platform::GetEnvironmentVariable(kForceVersionVariable));
}

bool TApplication::CheckSetup() {
  // The probe runs even when any version will do: a registry value of the wrong type must
  // end the run here, before any work is done.
  ProbeSimulators();
  return ForcedVersionInstalled(force_version_, probed_.FInstalled.FVersions);
}

void TApplication::ProbeSimulators() {
  if (open_registry_) {
    probed_.FRegistry = std::make_unique<TSimulatorRegistry>(open_registry_());
    probed_.FInstalled = probed_.FRegistry->Probe();
    return;
  }
  probed_ = TSimulatorRegistry::ProbeAnyRegistry(
      [this](const std::string& other, const std::string& error) {
        WriteMsg(kMsgText, FormatMsg(kMsgProtonPrefixPassedOver, other, error));
      });
  if (probed_.FPlace.name.empty()) return;
  // Where no simulator is registered, one may be found in another place (Steam's Proton
  // prefix); the user is told, as the run works there. This is the one binding of the run
  // to that place: every file call from here on maps its Windows path onto its drives.
  WriteMsg(kMsgProtonPrefix, probed_.FPlace.name);
  platform::BindPathsToPlace(probed_.FPlace);
}

void TApplication::LocateAndLoadLibrary() {
  if (!state_.FLibraryFile.empty()) return;
  const TLibraryLocation where =
      LocateLibrary(*probed_.FRegistry, probed_.FInstalled, force_version_);
  const std::string& file = where.FFile;
  // The lock comes before any look at the files: another run's save may be replacing the
  // library at this moment, and where the system's replace is not one step (Wine's), the
  // name can be missing for an instant. What another run saves meanwhile is then read here.
  if (!file.empty() && platform::DirectoryExists(file.substr(0, windows_path::FolderPartEnd(file))))
    state_.FLock.Acquire(file, this);
  // FS9 swaps in the library its dialog left pending at its next start, which would undo
  // this run's change: the swap is made now, and the run works on its result.
  const bool pending_applied =
      where.FSimVersion == kVersionFS9 && !file.empty() && ApplyPendingLibrary(file);
  if (!file.empty() && platform::FileExists(file)) {
    auto library = std::make_unique<TConfigurator>(this);
    library->Load(where);
    state_.FLibrary = std::move(library);
    state_.FLibraryFile = file;
    NoteLibraryStamp();
  }
  for (const int32_t version : where.FPassedOver)
    WriteMsg(kMsgText, FormatMsg(kMsgSimulatorPassedOver, IntToStr(version),
                                 ExcludeTrailingDelimiter(probed_.FInstalled.SimPath(version))));
  if (pending_applied) WriteMsg(kMsgPendingApplied);
}

void TApplication::NoteLibraryStamp() {
  if (!platform::GetEntry(state_.FLibraryFile, &state_.FStamp))
    state_.FStamp = platform::DirEntry();
}

void TApplication::Execute() {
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
  LocateAndLoadLibrary();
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
  if (state_.FLibrary->BackupsLeft() > 0) NoteStatus(esNotDone);
}

const std::string& TApplication::SimFolder() const {
  static const std::string kNone;
  return state_.FLibrary ? state_.FLibrary->Library().SimFolder() : kNone;
}

void TApplication::SaveIfModified(const std::string& file_name) {
  if (state_.FLibrary && state_.FLibrary->Library().Modified())
    state_.FLibrary->SaveToFile(file_name);
}

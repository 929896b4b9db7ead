// The application object: the command interpreter that validates and runs one command
// from the command line, the lines of a batch file or the lines typed in console mode.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "discovery/simulator_registry.h"
#include "frame/program_frame.h"
#include "interpreter/command.h"
#include "interpreter/run_state.h"
#include "platform/registry.h"

class TSettingsFile;

class TApplication : public TProgramFrame {
 public:
  // Opens the registry that the simulators and their libraries are looked up in.
  using TRegistryOpener = std::function<std::unique_ptr<platform::Registry>()>;

  // |open_registry|, when set, gives the one registry the run looks in (tests hand in
  // theirs); unset, the run looks in the system's and, when that holds no simulator, in the
  // other places the platform knows.
  TApplication(const std::string& base_name, int argc, char** argv,
               TRegistryOpener open_registry = nullptr);
  ~TApplication() override;

  void Execute() override;
  // "ForceVersion", or FSLUMARA_FORCE_VERSION when it is set.
  void ReadSettings(TSettingsFile& settings) override;
  // "--help", "-h" and "/?": the usage with every option; "--version": the version.
  bool AnswerInfoRequest() override;
  // The simulator check: the probe, and the forced version among what it found.
  bool CheckSetup() override;
  bool ReadParams() override;
  // The run's one probe: the registry handed in alone when there is one, else the system's
  // or, when that holds no simulator, the first other place whose registry holds one, which
  // the run is then bound to. Errors of the probe end the run.
  void ProbeSimulators();

  // The command that |words| make in the current mode, validated: its result is a
  // TCheckResult. Changes nothing; the run loops act on the result.
  TCommand CheckCommand(const TCommandWords& words) const;
  // Its steps after ParseWords: path variables expanded, and the folders and files of the
  // arguments checked.
  void ExpandArguments(TCommand& command) const;
  int CheckArgumentsExist(const TCommand& command) const;
  // Where the current words come from: the command line, a batch file or the console.
  TCommandSource Source() const;
  // The messages of a result code.
  void ReportResult(int code);

  // Locates the library in the probed place, takes its lock, applies FS9's pending library
  // and loads it; the run has no library when its file does not exist.
  void LocateAndLoadLibrary();
  // Runs a validated command's option and gives what it did (its handler's status); the
  // progress line shown before it.
  TExitStatus RunCommand(TCommand& command);
  void WriteProgress(const TCommand& command);
  void SaveIfModified(const std::string& file_name);

  // Path variables and installer values.
  void InitPathVariables();
  void ExpandPath(std::string& path) const;

  // The installer step of "-bu": the scenery destination and title from words 3 and 4,
  // or asked for at the console, completed with their defaults; "%b" set.
  void ObtainInstallerValues(const TCommand& command);

  // A batch line with its ";" comment cut off (and then trimmed).
  static std::string StripComment(const std::string& line);
  // The command line's "-b" or "-bu", validated: batch mode on (for the rest of the run),
  // the batch file noted, and for "-bu" the installer values obtained without holding the
  // lock. crBatchFileMissing when the file is not there, else crValid.
  int EnterBatch(const TCommand& command);
  void RunBatchFile();
  void RunConsole();
  // Takes the lock again after it was let go (console mode, the installer's questions) and
  // loads the library again when another run changed it since this one last loaded or saved it.
  void LockLibraryForCommand();
  // Remembers the library file's size and time, to tell later whether another run changed it.
  void NoteLibraryStamp();

  // The simulator folder of the loaded library (ends with a backslash), or empty.
  const std::string& SimFolder() const;

 protected:
  // The run's state, for tests that set up a run by hand.
  TRunState& State() { return state_; }

 private:
  TRegistryOpener open_registry_;
  // The place the run works in, its registry and what the probe found there.
  TSimulatorRegistry::TProbedPlace probed_;
  int32_t force_version_ = kAnyVersion;
  TRunState state_;
  // The command line's words, read by ReadParams.
  TCommandWords command_line_;
  int argc_;
  char** argv_;
};

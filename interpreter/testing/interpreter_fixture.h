// Unit-test support for the interpreter: an application object that keeps its console
// output, a configurator that locates nothing (its library is built by hand), and a fixture
// that runs each test in a fresh current folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/message_numbers.h"
#include "frame/testing/capturing_program.h"
#include "interpreter/application.h"
#include "library/testing/library_access.h"
#include "operations/configurator.h"
#include "platform/file_system.h"
#include "platform/testing/temp_folder.h"

// Message N of this table is "<N:%s>", so a test sees which message was chosen and with
// which argument, independently of the real texts. It has room for messages appended to the
// real table.
inline std::string IndexedMessageTable() {
  constexpr int kEntries = 200;
  std::string text;
  for (int i = 0; i < kEntries; ++i) text += "\"<" + std::to_string(i) + ":%s>\",";
  return text;
}

// The line that message |message| makes in that table.
inline std::string Indexed(int message, const std::string& arg = std::string()) {
  return " <" + std::to_string(message) + ":" + arg + ">\n";
}

class TCapturingApplication : public TCapturing<TApplication> {
 public:
  explicit TCapturingApplication(TApplication::TRegistryOpener open_registry = nullptr)
      : TCapturing<TApplication>("fslumara", 1, argv_, std::move(open_registry)) {
    SetMessages(IndexedMessageTable());
    // What the run does first: "%c" and the settings file are the working folder's.
    FindSettingsFile();
  }
  using TApplication::FBaseDir;
  using TApplication::State;

 private:
  static inline char program_name_[] = "fslumara";
  static inline char* argv_[] = {program_name_, nullptr};
};

// A configurator without a located library: the test fills its sections and simulator folder.
class TTestConfigurator : public TConfigurator {
 public:
  explicit TTestConfigurator(TMessageSink* prog) : TConfigurator(prog) {
    Library().Sections().Add("General",
                             new TSceneryArea("FS", "General", "", -1, true, true, "", -1));
  }
  // Appends an area; layer numbers and folders as given.
  void AddArea(const std::string& name, const std::string& title, const std::string& local,
               int layer, bool active = true, bool required = false) {
    Library().Sections().Add(name,
                             new TSceneryArea(title, local, "", layer, active, required, "", -1));
    Library().ComputeMaxAreaNumber();
  }
};

// Each test runs in its own empty current folder; the simulator folder is "sim\" in it.
class InterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory("sim");
    here_ = folder_.WinPath();
    auto cfg = std::make_unique<TTestConfigurator>(&prog_);
    TSceneryLibraryTestAccess::SetSimFolder(cfg->Library(), here_ + "sim\\");
    cfg_ = cfg.get();
    prog_.State().FLibrary = std::move(cfg);
    prog_.State().FLibraryFile = here_ + "sim\\scenery.cfg";
    prog_.InitPathVariables();
  }

  // Host-side helpers, relative to the test's folder ("/" separates).
  void MakeFolder(const std::string& relative) { std::filesystem::create_directories(relative); }
  void MakeFile(const std::string& relative, const std::string& bytes) {
    folder_.WriteFile(relative, bytes);
  }
  std::string ReadFile(const std::string& relative) {
    std::ifstream in(folder_.HostPath(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& relative) { return folder_.Exists(relative); }
  TRunState& State() { return prog_.State(); }
  TConsoleSession& Console() { return prog_.State().FConsole; }

  // Validates |words| as the current command, kept in command_.
  int Check(const std::vector<std::string>& words) {
    TCommandWords command_words;
    for (const std::string& w : words) command_words.FWords[command_words.FCount++] = w;
    command_ = prog_.CheckCommand(command_words);
    return command_.FResult;
  }
  // Validates |words| as the command line's batch option and, when valid, enters it.
  int StartBatch(const std::vector<std::string>& words) {
    const int code = Check(words);
    return code == crValid ? prog_.EnterBatch(command_) : code;
  }
  // Splits, validates and (when valid) runs one typed or batch line, as the loops do.
  int RunLine(const std::string& line) {
    const TCommandWords words = SplitCommandLine(line);
    if (words.FCount == 0) return 1;
    if (Console().On()) prog_.State().FConsole.AddLine(line);
    command_ = prog_.CheckCommand(words);
    if (command_.FResult == crValid) prog_.RunCommand(command_);
    return command_.FResult;
  }

  TTempWorkingFolder folder_;  // first: the program object may write into it
  TCapturingApplication prog_;
  TTestConfigurator* cfg_ = nullptr;
  TCommand command_;  // the last command checked
  std::string here_;  // the current folder as the program sees it, ending with "\"
};

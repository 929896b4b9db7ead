// The frame of the console program: the run cycle around the application's main step, the
// texts of the messages, and every write to the console.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "frame/exit_status.h"
#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "frame/object.h"
#include "frame/string_list.h"

class TSettingsFile;

class TProgramFrame : public TObject, public TMessageSink {
 public:
  explicit TProgramFrame(const std::string& base_name);
  ~TProgramFrame() override = default;

  // The whole run cycle: the working folder and the settings file's place, banner, settings,
  // the application's check, parameters, main step, settings write-back.
  virtual void Run();
  virtual void Execute() = 0;
  virtual void ReadSettings(TSettingsFile& settings);
  // A request for the usage or the version only, answered at once after the banner, before
  // the settings and the check: true when the command line was one.
  virtual bool AnswerInfoRequest();
  // The application's check that the run can work, after the settings and before the
  // parameters: false ends the run with the setup error; what it throws ends the run.
  virtual bool CheckSetup();
  virtual bool ReadParams();
  // Console output; errors while converting or writing are dropped.
  void WriteText(const std::string& text) override;
  virtual void WriteLine(const std::string& text);
  void WriteEmptyLine() override;
  void WriteErrorLine(const std::string& text) override;

  // Puts the items of a comma text, item N for message N, in place of the list's texts
  // (frame/messages.def): tests see by it which message was printed with what.
  void SetMessages(const std::string& comma_text);
  // Index >= 0: the text of message |index| with |arg| for its "%s" (and |arg2| for a second
  // one); -2: "."; other negatives: |arg|.
  std::string FormatMsg(int index, const std::string& arg,
                        const std::string& arg2 = std::string()) const override;
  // One console line holding a message (-1: |arg| is the text; empty |arg| an empty line).
  void WriteMsg(int index, const std::string& arg = std::string()) override;
  // A message without line end, or a progress dot for index -2.
  void WriteMsgPart(int index, const std::string& arg = std::string()) override;

  // What the run did, for its exit status: the highest status noted (a batch file's lines
  // each note theirs), esDone when none was.
  void NoteStatus(TExitStatus status) {
    if (status > FStatus) FStatus = status;
  }
  TExitStatus Status() const { return FStatus; }
  // The process's exit status after a normal end of the run: 0 unless detailed statuses
  // were asked for.
  int ExitStatus() const { return ProcessExitStatus(FStatus, FDetailedExitCodes); }

 protected:
  std::string FProgName;
  std::string FProgVersion;
  std::string FCopyright;
  std::string FBaseName;
  std::string FBaseDir;
  std::string FIniPath;
  bool FUseLastRun = false;
  bool FDetailedExitCodes = false;  // the settings file or the environment asked for them
  char FIndentChar = ' ';

  // Where the settings file is: beside the program's base name in the working folder,
  // which must exist.
  void FindSettingsFile();
  void WriteBanner();
  void ReadSettingsFile();
  void WriteSettingsFile();
  void WriteSetupError();

 private:
  // Banner and setup-error lines go straight to the console: an error there is not dropped.
  void WriteDirectLine(const std::string& text);

  std::vector<std::string> FMessages{std::begin(kMessageTexts), std::end(kMessageTexts)};
  TExitStatus FStatus = esDone;
};

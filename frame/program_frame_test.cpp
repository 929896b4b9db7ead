#include "frame/program_frame.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "frame/exceptions.h"
#include "frame/testing/capturing_program.h"
#include "platform/console.h"
#include "platform/system.h"
#include "platform/testing/temp_folder.h"

namespace {

std::string Line(const std::string& text) { return text + platform::ConsoleLineEnd(); }

// A table of 22 entries: 0 empty, 1 with an argument, 2 without, 21 the argument alone.
std::string SmallTable() {
  std::string t = "\"\",\"Moving layer %s up...\",\"Sorting layers...\",";
  for (int i = 3; i < 21; ++i) t += "\"x\",";
  return t + "\"%s\"";
}

class TTestProg : public TCapturingFrame {
 public:
  using TProgramFrame::FBaseDir;
  using TProgramFrame::FBaseName;
  using TProgramFrame::FCopyright;
  using TProgramFrame::FDetailedExitCodes;
  using TProgramFrame::FIndentChar;
  using TProgramFrame::FindSettingsFile;
  using TProgramFrame::FIniPath;
  using TProgramFrame::FProgName;
  using TProgramFrame::FProgVersion;
  using TProgramFrame::FUseLastRun;
  using TProgramFrame::WriteBanner;
  void Execute() override {
    ++executed;
    if (fail) throw EConvertError("'yes' is not a valid boolean value");
  }
  bool AnswerInfoRequest() override { return info_request; }
  // The application's check: |setup_error|, when set, is thrown; else |setup_ok|.
  bool CheckSetup() override {
    ++checked;
    if (setup_error) std::rethrow_exception(setup_error);
    return setup_ok;
  }
  int executed = 0;
  int checked = 0;
  bool fail = false;
  bool info_request = false;
  bool setup_ok = true;
  std::exception_ptr setup_error;
};

TEST(ProgramObjectTest, TheSettingsFileIsLookedForInTheWorkingFolder) {
  TTempWorkingFolder folder;
  TTestProg prog;
  prog.FindSettingsFile();
  EXPECT_EQ(prog.FBaseName, "fslumara");
  EXPECT_EQ(prog.FBaseDir, folder.WinPath());
  EXPECT_EQ(prog.FIniPath, folder.WinPath("fslumara.ini"));
  EXPECT_FALSE(prog.FUseLastRun);
  EXPECT_EQ(prog.FIndentChar, ' ');
}

TEST(ProgramObjectTest, FormatMsgByIndex) {
  TCapturingFrame prog;
  prog.SetMessages(SmallTable());
  struct Case {
    int index;
    const char* arg;
    const char* text;
  };
  const Case cases[] = {
      {-2, "abc", "."},
      {-1, "abc", "abc"},
      {-5, "abc", "abc"},
      {0, "abc", ""},
      {1, "7", "Moving layer 7 up..."},
      {1, "%s", "Moving layer %s up..."},  // the argument is not expanded again
      {2, "abc", "Sorting layers..."},
      {21, "abc", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(prog.FormatMsg(c.index, c.arg), c.text) << c.index;
  EXPECT_THROW(prog.FormatMsg(22, "abc"), EListError);

  // A second "%s" takes the second argument; neither argument is expanded. A "%" that does
  // not begin "%s" stays as it is.
  prog.SetMessages("\"Backup %s of '%s'\",\"%s only\",\"100% of %d: %s %\"");
  EXPECT_EQ(prog.FormatMsg(0, "a%s", "b%s"), "Backup a%s of 'b%s'");
  EXPECT_EQ(prog.FormatMsg(1, "a", "b"), "a only");
  EXPECT_EQ(prog.FormatMsg(2, "a", "b"), "100% of %d: a %");
  EXPECT_THROW(prog.FormatMsg(3, "a"), EListError);
}

TEST(ProgramObjectTest, WriteMsgAndWriteMsgPart) {
  TCapturingFrame prog;
  prog.SetMessages(SmallTable());
  prog.WriteMsg(0);
  EXPECT_EQ(prog.Take(), " \n");
  prog.WriteMsg(-1);
  EXPECT_EQ(prog.Take(), "\n");
  prog.WriteMsg(-1, "abc");
  EXPECT_EQ(prog.Take(), " abc\n");
  prog.WriteMsg(21, "abc");
  EXPECT_EQ(prog.Take(), " abc\n");
  prog.WriteMsg(-2, "abc");
  EXPECT_EQ(prog.Take(), " .\n");

  prog.WriteMsgPart(-2, "abc");
  prog.WriteMsgPart(-2);
  prog.WriteMsgPart(-2);
  EXPECT_EQ(prog.Take(), "...");
  prog.WriteMsgPart(1, "5");
  EXPECT_EQ(prog.Take(), " Moving layer 5 up...");
  prog.WriteMsgPart(-5, "abc");
  EXPECT_EQ(prog.Take(), " abc");
}

TEST(ProgramObjectTest, ConsoleOutputGoesToStandardOutput) {
  TTestProg prog;
  testing::internal::CaptureStdout();
  prog.TProgramFrame::WriteText("a");
  prog.TProgramFrame::WriteLine("b");
  prog.TProgramFrame::WriteEmptyLine();
  prog.TProgramFrame::WriteText("c");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "a" + Line("b") + Line("") + "c");
}

TEST(ProgramObjectTest, BannerTakesTwoLinesFrom78Characters) {
  TTestProg prog;
  prog.FProgName = "FS Tessaro INSTALLER VERSION";
  prog.FProgVersion = "3.0";
  const std::string title = " Orvik's FS Tessaro INSTALLER VERSION V3.0";
  prog.FCopyright = std::string(77 - title.size() - 3, 'c');
  testing::internal::CaptureStdout();
  prog.WriteBanner();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Line(title + " - " + prog.FCopyright));

  prog.FCopyright += 'c';
  testing::internal::CaptureStdout();
  prog.WriteBanner();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Line(title) + Line(" " + prog.FCopyright));
}

// Runs the cycle in a fresh working folder.
class RunCycleTest : public testing::Test {
 protected:
  // Runs and returns what went to standard output.
  std::string Run(TTestProg& prog) {
    testing::internal::CaptureStdout();
    try {
      prog.Run();
    } catch (...) {
      output_ = testing::internal::GetCapturedStdout();
      throw;
    }
    return testing::internal::GetCapturedStdout();
  }

  std::string LastRun() const {
    std::string value;
    return platform::IniReadString(folder_.WinPath("fslumara.ini"), "Main", "LastRun", &value)
               ? value
               : "(none)";
  }

  TTempWorkingFolder folder_;
  std::string output_;
};

const std::string kSetupError =
    Line(" Error while determining FS application path and/or simobject/scenery paths!") +
    Line(" Please check your \"fslumara.ini\" settings and registry entries!");

TEST_F(RunCycleTest, APassedCheckReachesExecute) {
  TTestProg prog;
  const std::string out = Run(prog);
  EXPECT_EQ(prog.checked, 1);
  EXPECT_EQ(prog.executed, 1);
  EXPECT_EQ(out.find("Error while determining"), std::string::npos);
  EXPECT_EQ(out.rfind(" Orvik's ", 0), 0u) << out;
  // Nothing asked for a write-back, so no settings file appears.
  EXPECT_FALSE(folder_.Exists("fslumara.ini"));
}

// A failed check ends the run with the setup error; the settings are not written back.
TEST_F(RunCycleTest, AFailedCheckEndsTheRunWithTheSetupError) {
  folder_.WriteFile("fslumara.ini", "[Main]\r\nUseLastRun=1\r\nLastRun=old\r\n");
  for (const bool ok : {false, true}) {
    TTestProg prog;
    prog.setup_ok = ok;
    const std::string out = Run(prog);
    EXPECT_EQ(prog.executed, ok ? 1 : 0);
    const bool setup_error =
        out.size() >= kSetupError.size() &&
        out.compare(out.size() - kSetupError.size(), std::string::npos, kSetupError) == 0;
    EXPECT_EQ(setup_error, !ok) << out;
    EXPECT_EQ(prog.Status(), ok ? esDone : esNoLibrary);
    if (ok)
      EXPECT_NE(LastRun(), "old");
    else
      EXPECT_EQ(LastRun(), "old");
  }
}

TEST_F(RunCycleTest, LastRunIsWrittenOnlyAfterANormalExecute) {
  folder_.WriteFile("fslumara.ini", "[Main]\r\nUseLastRun=1\r\nLastRun=old\r\n");
  {
    TTestProg prog;
    prog.fail = true;
    EXPECT_THROW(Run(prog), EConvertError);
    EXPECT_EQ(prog.executed, 1);
    EXPECT_EQ(LastRun(), "old");
  }
  {
    TTestProg prog;
    Run(prog);
    EXPECT_TRUE(prog.FUseLastRun);
    const std::string written = LastRun();
    EXPECT_NE(written, "old");
    EXPECT_NE(written, "(none)");
    EXPECT_FALSE(written.empty());
  }
  folder_.WriteFile("fslumara.ini", "[Main]\r\nUseLastRun=true\r\nLastRun=old\r\n");
  {
    TTestProg prog;
    Run(prog);
    EXPECT_EQ(prog.executed, 1);
    EXPECT_FALSE(prog.FUseLastRun);
    EXPECT_EQ(LastRun(), "old");
  }
}

TEST_F(RunCycleTest, TheSettingsFileAsksForDetailedExitStatuses) {
  const std::pair<const char*, bool> cases[] = {{nullptr, false},
                                                {"ExitCodes=detailed", true},
                                                {"exitcodes=Detailed", true},
                                                {"ExitCodes=1", false},
                                                {"ExitCodes=", false}};
  for (const auto& [line, detailed] : cases) {
    SCOPED_TRACE(line ? line : "(none)");
    folder_.WriteFile("fslumara.ini", std::string("[Main]\r\n") + (line ? line : "") + "\r\n");
    TTestProg prog;
    prog.setup_ok = false;
    Run(prog);
    EXPECT_EQ(prog.FDetailedExitCodes, detailed);
    // The run ended at the check.
    EXPECT_EQ(prog.ExitStatus(), detailed ? esNoLibrary : 0);
  }
}

TEST_F(RunCycleTest, AnErrorOfTheCheckEndsTheRunBeforeExecute) {
  TTestProg prog;
  prog.setup_error = std::make_exception_ptr(ERegistryException("Invalid data type for 'x'"));
  EXPECT_THROW(Run(prog), ERegistryException);
  EXPECT_EQ(prog.executed, 0);
}

// A request for the usage or the version ends the run after the banner: no check (which
// could fail), no main step, no settings read or written, status done.
TEST_F(RunCycleTest, AnInfoRequestEndsTheRunAfterTheBanner) {
  TTestProg prog;
  prog.info_request = true;
  prog.FUseLastRun = true;
  prog.setup_error = std::make_exception_ptr(ERegistryException("Invalid data type for 'x'"));
  const std::string out = Run(prog);
  EXPECT_EQ(prog.checked, 0);
  EXPECT_EQ(prog.executed, 0);
  EXPECT_EQ(out.rfind(" Orvik's ", 0), 0u) << out;
  EXPECT_EQ(out.find("Error while determining"), std::string::npos) << out;
  EXPECT_EQ(prog.Status(), esDone);
  EXPECT_FALSE(folder_.Exists("fslumara.ini"));
}

}  // namespace

#include "interpreter/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "discovery/testing/fake_registry.h"
#include "frame/exceptions.h"
#include "frame/message_numbers.h"
#include "interpreter/simulator_choice.h"
#include "interpreter/testing/interpreter_fixture.h"
#include "library/testing/test_library.h"
#include "platform/ansi_text.h"
#include "platform/console.h"

namespace {

const char kFS9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFSXKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

std::string Line(const std::string& text) { return text + platform::ConsoleLineEnd(); }

// A run on a registry handed in, whose main step only counts.
class TCheckedProg : public TCapturingApplication {
 public:
  explicit TCheckedProg(const TFakeRegistry& reg)
      : TCapturingApplication([reg] { return std::make_unique<TFakeRegistry>(reg); }) {}
  void Execute() override { ++executed; }
  int executed = 0;
};

// The simulator check: the probe of the registry handed in, and the forced version among
// what it found.
class ApplicationCheck : public testing::Test {
 protected:
  static TFakeRegistry Installed(bool fs9, bool fsx) {
    TFakeRegistry reg;
    if (fs9) reg.SetText(platform::RegistryRoot::kCurrentUser, kFS9Key, "AppPath", "C:\\FS9");
    if (fsx) reg.SetText(platform::RegistryRoot::kCurrentUser, kFSXKey, "AppPath", "C:\\FSX");
    return reg;
  }
  // Runs and returns what went to standard output.
  static std::string Run(TCheckedProg& prog) {
    testing::internal::CaptureStdout();
    prog.Run();
    return testing::internal::GetCapturedStdout();
  }

  TTempWorkingFolder folder_;
};

TEST_F(ApplicationCheck, TheForcedVersionMustBeInstalled) {
  const std::string setup_error =
      Line(" Error while determining FS application path and/or simobject/scenery paths!") +
      Line(" Please check your \"fslumara.ini\" settings and registry entries!");
  struct Case {
    const char* force;  // nullptr: no settings file
    bool fs9, fsx;
    bool runs;
  };
  const Case cases[] = {
      {nullptr, false, false, true}, {"-1", false, false, true}, {"9", false, true, false},
      {"9", true, false, true},      {"10", true, false, false}, {"0xA", false, true, true},
      {"0", true, true, false},      {"256", true, true, false}, {"-2", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.force ? c.force : "(none)");
    if (c.force)
      folder_.WriteFile("fslumara.ini", std::string("[Main]\r\nForceVersion=") + c.force);
    TCheckedProg prog(Installed(c.fs9, c.fsx));
    const std::string out = Run(prog);
    EXPECT_EQ(prog.executed, c.runs ? 1 : 0);
    const bool refused =
        out.size() >= setup_error.size() &&
        out.compare(out.size() - setup_error.size(), std::string::npos, setup_error) == 0;
    EXPECT_EQ(refused, !c.runs) << out;
    EXPECT_EQ(prog.Status(), c.runs ? esDone : esNoLibrary);
  }
}

TEST_F(ApplicationCheck, ARegistryValueOfTheWrongTypeEndsTheRunBeforeExecute) {
  TFakeRegistry reg;
  reg.SetValue(platform::RegistryRoot::kCurrentUser, kFSXKey, "AppPath",
               platform::RegistryRead::kNotText);
  TCheckedProg prog(reg);
  EXPECT_THROW(prog.CheckSetup(), ERegistryException);
  testing::internal::CaptureStdout();
  EXPECT_THROW(prog.Run(), ERegistryException);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(prog.executed, 0);
}

// Loading a run's library: the probe's registry locates it, the lock is taken, FS9's pending
// library applied and the file loaded; the messages about the choice and the swap follow.
class ApplicationLoad : public testing::Test {
 protected:
  // A run whose registry names FS9 (and FSX) in |fs9| (and |fsx|), probed.
  std::unique_ptr<TCapturingApplication> Probed(const std::string& fs9,
                                                const std::string& fsx = std::string()) {
    TFakeRegistry reg;
    reg.SetText(platform::RegistryRoot::kCurrentUser, kFS9Key, "AppPath", fs9);
    if (!fsx.empty()) reg.SetText(platform::RegistryRoot::kCurrentUser, kFSXKey, "AppPath", fsx);
    reg.SetText(platform::RegistryRoot::kLocalMachine, kShellFolders, "Common AppData",
                ExcludeTrailingDelimiter(tmp_.WinPath()));
    auto prog = std::make_unique<TCapturingApplication>(
        [reg] { return std::make_unique<TFakeRegistry>(reg); });
    prog->ProbeSimulators();
    return prog;
  }
  static std::string Title(TCapturingApplication& prog) {
    return prog.State().FLibrary->Library().Layer(0)->FTitle;
  }

  static constexpr char kShellFolders[] =
      "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  TTempWorkingFolder tmp_;
  const std::string folder_ = ExcludeTrailingDelimiter(tmp_.WinPath());
};

TEST_F(ApplicationLoad, TheLocatedLibraryIsLoadedUnderItsLock) {
  WriteIn(tmp_, "scenery.cfg", CfgText({"[General]", "Title=FS9", "Clean_on_Exit=TRUE"}));
  auto prog = Probed(folder_);
  prog->LocateAndLoadLibrary();
  ASSERT_TRUE(prog->State().FLibrary);
  EXPECT_EQ(prog->State().FLibraryFile, tmp_.WinPath("scenery.cfg"));
  EXPECT_EQ(prog->State().FLibrary->Library().FileName(), tmp_.WinPath("scenery.cfg"));
  EXPECT_EQ(prog->SimFolder(), tmp_.WinPath());
  EXPECT_EQ(Title(*prog), "FS9");
  EXPECT_TRUE(prog->State().FLock.Held());
  EXPECT_EQ(prog->Take(), "");
  prog.reset();  // lets the lock go

  // The run's own choice passes over FSX, whose folder is gone, and says so after the load.
  auto passing = Probed(folder_, tmp_.WinPath("Gone"));
  passing->LocateAndLoadLibrary();
  EXPECT_EQ(Title(*passing), "FS9");
  EXPECT_EQ(passing->Take(), " <" + std::to_string(kMsgSimulatorPassedOver) + ":10>\n");
}

// A library file that is not there leaves the run without one; the lock is taken only when
// the library's folder is there.
TEST_F(ApplicationLoad, WithoutItsFileTheRunHasNoLibrary) {
  struct Case {
    std::string fs9;
    bool locked;
  };
  for (const Case& c : {Case{folder_, true}, Case{tmp_.WinPath("NoFS9"), false}}) {
    SCOPED_TRACE(c.fs9);
    auto prog = Probed(c.fs9);
    prog->LocateAndLoadLibrary();
    EXPECT_FALSE(prog->State().FLibrary);
    EXPECT_EQ(prog->State().FLibraryFile, "");
    EXPECT_EQ(prog->State().FLock.Held(), c.locked);
  }
}

// FS9's NewScenery.cfg becomes its scenery.cfg before the load, the old one OldScenery.cfg.
TEST_F(ApplicationLoad, Fs9sPendingLibraryIsAppliedBeforeTheLoad) {
  const std::string current = CfgText({"[General]", "Title=current", "Clean_on_Exit=TRUE"});
  const std::string pending = CfgText({"[General]", "Title=pending", "Clean_on_Exit=TRUE"});
  const std::string old = CfgText({"[General]", "Title=older", "Clean_on_Exit=TRUE"});
  struct Case {
    const char* what;
    bool with_current, with_old;
  };
  for (const Case& c :
       {Case{"both files", true, false}, Case{"an older OldScenery.cfg is replaced", true, true},
        Case{"only NewScenery.cfg (a swap cut short)", false, false}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(tmp_.HostPath("OldScenery.cfg"));
    std::filesystem::remove(tmp_.HostPath("scenery.cfg"));
    if (c.with_current) WriteIn(tmp_, "scenery.cfg", current);
    if (c.with_old) WriteIn(tmp_, "OldScenery.cfg", old);
    WriteIn(tmp_, "NewScenery.cfg", pending);
    auto prog = Probed(folder_);
    prog->LocateAndLoadLibrary();
    ASSERT_TRUE(prog->State().FLibrary);
    EXPECT_EQ(Title(*prog), "pending");
    EXPECT_EQ(prog->Take(), " <" + std::to_string(kMsgPendingApplied) + ":>\n");
    EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), pending);
    EXPECT_EQ(ReadBytes(tmp_.WinPath("OldScenery.cfg")), c.with_current ? current
                                                         : c.with_old   ? old
                                                                        : "<unreadable>");
    EXPECT_FALSE(platform::FileExists(tmp_.WinPath("NewScenery.cfg")));
  }

  // Nothing pending: nothing renamed, nothing said.
  auto again = Probed(folder_);
  again->LocateAndLoadLibrary();
  EXPECT_EQ(again->Take(), "");
  EXPECT_EQ(ReadBytes(tmp_.WinPath("scenery.cfg")), pending);
}

TEST_F(ApplicationLoad, OnlyFs9sLibraryHasAPendingOne) {
  std::filesystem::create_directories(tmp_.HostPath("Microsoft/FSX"));
  WriteIn(tmp_, "Microsoft\\FSX\\scenery.cfg",
          CfgText({"[General]", "Title=FSX", "Clean_on_Exit=TRUE"}));
  WriteIn(tmp_, "Microsoft\\FSX\\NewScenery.cfg", CfgText({"[General]", "Title=New"}));
  auto prog = Probed(tmp_.WinPath("NoFS9"), folder_);
  prog->LocateAndLoadLibrary();
  EXPECT_EQ(Title(*prog), "FSX");
  EXPECT_EQ(prog->Take(), "");
  EXPECT_TRUE(platform::FileExists(tmp_.WinPath("Microsoft\\FSX\\NewScenery.cfg")));
}

}  // namespace

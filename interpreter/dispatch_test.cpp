#include <set>
#include <string>
#include <utility>

#include "frame/exceptions.h"
#include "frame/message_numbers.h"
#include "interpreter/option_table.h"
#include "interpreter/testing/interpreter_fixture.h"

namespace {

class DispatchTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    TSceneryLibraryTestAccess::SetFileName(cfg_->Library(), prog_.State().FLibraryFile);
    cfg_->AddArea("Area.001", "Base", "Scenery\\Base", 1, true, false);
    cfg_->AddArea("Area.002", "Lake", "Addon Scenery\\Lake", 2, false, false);
    cfg_->AddArea("Area.003", "World", "Scenery\\World", 3, true, true);
    MakeFolder("sim/Addon Scenery/Lake/scenery");
    MakeFolder("sim/Addon Scenery/Unused");
  }
  TSceneryArea* AreaTitled(const std::string& title) {
    const int i = cfg_->Library().IndexOfTitle(title);
    return i < 0 ? nullptr : cfg_->Library().Layer(i);
  }
};

// A command with a distinct value in each argument, so a progress line shows which it took.
TCommand ProgressCommand(int option) {
  // Copied from strings rather than assigned from literals: the 32-bit MinGW compiler's
  // -Wrestrict takes an inlined literal assignment in a loop for an overlapping copy.
  static const std::string kPath = "P", kSource = "S", kText = "T";
  TCommand command;
  command.FOptionIndex = option;
  command.FPathArg = kPath;
  command.FSourceArg = kSource;
  command.FTextArg = kText;
  command.FNumberArg = 7;
  return command;
}

TEST_F(DispatchTest, ProgressLineShowsTheArgumentOfItsKind) {
  const std::pair<std::string, std::string> cases[] = {
      {"-g", ""},  // none
      {"-s", Indexed(kMsgSortLayers)},
      {"-f", Indexed(kMsgFindPath, "P")},
      {"-md", Indexed(kMsgMoveDown, "7")},
      {"-ft", Indexed(kMsgFindTitle, "T")},
      {"-c", Indexed(kMsgCopyFiles) + Indexed(kMsgCopySource, "S") + Indexed(kMsgCopyTarget, "P")},
  };
  for (const auto& [name, line] : cases) {
    prog_.WriteProgress(ProgressCommand(FindOption(name)));
    EXPECT_EQ(prog_.Take(), line) << name;
  }
}

// Every row's progress line is its own message, on one line, with the argument its kind
// names, and the message's text has a place for that argument exactly when there is one.
TEST_F(DispatchTest, EveryRowsProgressLineIsItsOwnMessage) {
  std::set<int> messages;
  for (size_t i = 0; i < kOptionTable.size(); ++i) {
    const TOptionRow& row = kOptionTable[i];
    SCOPED_TRACE(std::string(row.FName));
    prog_.WriteProgress(ProgressCommand(static_cast<int>(i)));
    const std::string line = prog_.Take();
    if (row.FProgress.FKind == pkNone) {
      EXPECT_EQ(line, "");
      EXPECT_EQ(row.FProgress.FMessage, kMsgText);
      continue;
    }
    ASSERT_GE(row.FProgress.FMessage, 0);
    ASSERT_LT(row.FProgress.FMessage, kMessageCount);
    EXPECT_TRUE(messages.insert(row.FProgress.FMessage).second)
        << "message shared with a row above";
    const std::string text = kMessageTexts[row.FProgress.FMessage];
    const bool plain = row.FProgress.FKind == pkPlain || row.FProgress.FKind == pkCopy;
    EXPECT_EQ(text.find("%s") != std::string::npos, !plain) << text;
    if (row.FProgress.FKind == pkCopy) continue;  // its three lines are above
    const char* argument = row.FProgress.FKind == pkPath     ? "P"
                           : row.FProgress.FKind == pkNumber ? "7"
                           : row.FProgress.FKind == pkText   ? "T"
                                                             : "";
    EXPECT_EQ(line, Indexed(row.FProgress.FMessage, argument));
  }
}

TEST_F(DispatchTest, FindOptionsPrintTheirResultLines) {
  EXPECT_EQ(RunLine("-f \"Addon Scenery\\Lake\\\" 1"), 0);
  EXPECT_EQ(prog_.Take(), Indexed(kMsgFoundLayer, "2"));
  EXPECT_TRUE(AreaTitled("Lake")->FActive);
  EXPECT_TRUE(cfg_->Library().Modified());

  EXPECT_EQ(RunLine("-f \"Addon Scenery\\Unused\" 1"), 0);
  EXPECT_EQ(prog_.Take(), Indexed(kMsgFoundLayer, "-1"));

  EXPECT_EQ(RunLine("-ft World 0"), 0);
  EXPECT_EQ(prog_.Take(), Indexed(kMsgFoundTitle, "3"));
  EXPECT_EQ(RunLine("-ft FS 0"), 0);  // the title of [General]
  EXPECT_EQ(prog_.Take(), Indexed(kMsgFoundTitle, "-1"));
}

TEST_F(DispatchTest, LayerOptionsReachTheirOperationsWithTheirArguments) {
  EXPECT_EQ(RunLine("-t 2"), 0);
  EXPECT_TRUE(AreaTitled("Lake")->FActive);
  EXPECT_EQ(RunLine("-aa 0"), 0);
  EXPECT_FALSE(AreaTitled("Lake")->FActive);
  EXPECT_EQ(RunLine("-a 2"), 0);
  EXPECT_TRUE(AreaTitled("Lake")->FActive);
  EXPECT_EQ(RunLine("-as lake 0"), 0);
  EXPECT_FALSE(AreaTitled("Lake")->FActive);
  EXPECT_EQ(RunLine("-dt Base"), 0);
  EXPECT_EQ(AreaTitled("Base"), nullptr);
  EXPECT_EQ(AreaTitled("Lake")->FLayer, 1);
  EXPECT_EQ(RunLine("-d 2"), 0);  // Required: stays
  EXPECT_NE(AreaTitled("World"), nullptr);
  EXPECT_EQ(prog_.Take(), "");
}

TEST_F(DispatchTest, RemoveFolderLooksTheLayerUpWithoutActivatingIt) {
  MakeFile("sim/Addon Scenery/Lake/scenery/lake.bgl", "x");
  EXPECT_EQ(RunLine("-rf \"Addon Scenery\\Lake\""), 0);
  EXPECT_EQ(command_.FNumberArg, 2);
  EXPECT_FALSE(Exists("sim/Addon Scenery/Lake/scenery/lake.bgl"));
  EXPECT_FALSE(AreaTitled("Lake")->FActive);
}

TEST_F(DispatchTest, OptionsWithoutOperationChangeNothing) {
  for (const char* line : {"-g", "-ia \"Addon Scenery\\Unused\"", "-v- 2 0 1", "-gc", "-sg",
                           "-gu 1", "-ta", "-ag 1 1"}) {
    EXPECT_EQ(RunLine(line), 0) << line;
  }
  EXPECT_FALSE(cfg_->Library().Modified());
  EXPECT_EQ(prog_.Take(), "");
  EXPECT_EQ(cfg_->Library().Sections().Count(), 4);
}

TEST_F(DispatchTest, SaveConfigurationKeepsTheMarkSoTheLibraryIsStillSaved) {
  EXPECT_EQ(RunLine("-a 2"), 0);
  EXPECT_EQ(RunLine("-cs other.cfg"), 0);
  EXPECT_TRUE(Exists("other.cfg"));
  EXPECT_TRUE(cfg_->Library().Modified());
  prog_.SaveIfModified("");
  EXPECT_TRUE(Exists("sim/scenery.cfg"));
}

TEST_F(DispatchTest, ActivateConfigurationLoadsItAndMarksTheLibraryForSaving) {
  MakeFile("saved.cfg",
           "[General]\r\nTitle=Saved\r\nClean_on_Exit=TRUE\r\n\r\n"
           "[Area.001]\r\nTitle=Only\r\nLocal=Scenery\\Only\r\nLayer=1\r\nActive=TRUE\r\n"
           "Required=FALSE\r\n");
  EXPECT_EQ(RunLine("-ca saved.cfg"), 0);
  EXPECT_EQ(cfg_->Library().Sections().Count(), 2);
  EXPECT_EQ(cfg_->Library().Layer(1)->FTitle, "Only");
  EXPECT_TRUE(cfg_->Library().Modified());
  prog_.SaveIfModified("");
  EXPECT_NE(ReadFile("sim/scenery.cfg").find("Title=Only"), std::string::npos);
  EXPECT_FALSE(cfg_->Library().Modified());
}

TEST_F(DispatchTest, WriteSimulatorReplacesTheFileWithTheLoadedSimulator) {
  TSceneryLibraryTestAccess::SetSimVersion(cfg_->Library(), 11);
  TSceneryLibraryTestAccess::SetFileName(cfg_->Library(),
                                         "C:\\ProgramData\\Microsoft\\FSX-SE\\scenery.cfg");
  MakeFile("sim.ini", "[Simulator]\r\nName=FS9\r\nStale=1\r\n");
  EXPECT_EQ(RunLine("-ws \"%c\\sim.ini\""), 0);
  EXPECT_EQ(ReadFile("sim.ini"),
            "[Simulator]\r\nName=FSX: Steam Edition\r\nVersion=11\r\nFolder=" + here_ +
                "sim\\\r\nLibrary=C:\\ProgramData\\Microsoft\\FSX-SE\\" + "scenery.cfg\r\n");
  EXPECT_FALSE(cfg_->Library().Modified());
  EXPECT_EQ(prog_.Take(), "");
  // A file that cannot be made is an error of the system, not a silent no.
  EXPECT_THROW(RunLine("-ws \"missing\\sim.ini\""), EFCreateError);
  EXPECT_FALSE(Exists("missing"));
}

TEST_F(DispatchTest, ConsoleOptionsSwitchConsoleMode) {
  EXPECT_EQ(RunLine("-k"), 0);
  EXPECT_TRUE(prog_.State().FConsole.On());
  EXPECT_EQ(RunLine("kq"), 0);
  EXPECT_FALSE(prog_.State().FConsole.On());
}

// What each handler says the command did, from its operation's result: done (also when
// the library already was as asked), or nothing done that it was asked to.
TEST_F(DispatchTest, EachOptionSaysWhetherItDidWhatItAsked) {
  struct Case {
    std::vector<std::string> words;
    TExitStatus status;
  };
  const Case cases[] = {
      {{"-f", "Addon Scenery\\Lake", "1"}, esDone},
      {{"-f", "Addon Scenery\\Unused", "0"}, esNotDone},  // no area has it
      {{"-ft", "lake", "0"}, esDone},
      {{"-ft", "Nobody", "1"}, esNotDone},
      {{"-x", "1"}, esDone},  // the check ran, whatever it found
      {{"-s"}, esDone},
      {{"-md", "2"}, esDone},
      {{"-md", "1"}, esNotDone},  // no lower layer
      {{"-mu", "3"}, esNotDone},  // no higher layer
      {{"-mu", "9"}, esNotDone},  // no such layer
      {{"-i", "Addon Scenery\\New", "New", "-1"}, esDone},
      {{"-i", "Addon Scenery\\Lake", "Lake", "-1"}, esNotDone},  // already in the library
      {{"-i", "Addon Scenery\\Unused", "U", "-1"}, esNotDone},   // no "scenery" in it
      {{"-d", "2"}, esDone},
      {{"-d", "3"}, esNotDone},   // Required
      {{"-d", "-1"}, esNotDone},  // nothing found before
      {{"-di"}, esDone},
      {{"-a", "1"}, esDone},  // already active
      {{"-a", "9"}, esNotDone},
      {{"-t", "2"}, esDone},
      {{"-t", "3"}, esNotDone},       // Required
      {{"-dt", "World"}, esNotDone},  // Required
      {{"-dt", "Nobody"}, esNotDone},
      {{"-dt", "Lake"}, esDone},
      {{"-aa", "1"}, esDone},
      {{"-as", "lake", "1"}, esDone},
      {{"-as", "Nowhere", "1"}, esNotDone},  // no area's folder holds the text
      {{"-c", "src", "Addon Scenery\\Copy", "0"}, esDone},
      {{"-c", "src", here_ + "src\\inner", "1"}, esNotDone},  // the trees overlap
      {{"-r", "2"}, esDone},
      {{"-r", "3"}, esNotDone},  // Required
      {{"-r", "9"}, esNotDone},
      {{"-rf", "Addon Scenery\\Lake"}, esDone},
      {{"-rf", "Addon Scenery\\Unused"}, esNotDone},  // no area has it
      {{"-i+", "Addon Scenery\\New", "New"}, esDone},
      {{"-i+", "Addon Scenery\\New", "Lake"}, esNotDone},    // its backup and area exist
      {{"-i+", "Addon Scenery\\New", "Taken"}, esDone},      // its backup has no area left
      {{"-i+", "Addon Scenery\\Lake", "Again"}, esNotDone},  // already in the library
      {{"-i-", "Lake"}, esDone},
      {{"-i-", "Base"}, esDone},   // inserted without a backup: none is left
      {{"-i-", "Taken"}, esDone},  // only a stale backup: it goes
      {{"-i-", "Nobody"}, esNotDone},
      {{"-cs", "saved.cfg"}, esDone},
      {{"-g"}, esDone},               // no operation
      {{"-ks", "list.txt"}, esDone},  // no effect outside console mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + (c.words.size() > 1 ? " " + c.words[1] : std::string()));
    // A fresh library and fresh folders for each case.
    while (cfg_->Library().Sections().Count() > 1) cfg_->Library().Sections().Delete(1);
    cfg_->AddArea("Area.001", "Base", "Scenery\\Base", 1, true, false);
    cfg_->AddArea("Area.002", "Lake", "Addon Scenery\\Lake", 2, false, false);
    cfg_->AddArea("Area.003", "World", "Scenery\\World", 3, true, true);
    cfg_->Library().SetFoundLayer(-1);
    MakeFolder("sim/Addon Scenery/Lake/scenery");
    MakeFolder("sim/Addon Scenery/New/scenery");
    MakeFolder("src/inner");
    MakeFile("sim/scenery.cfg", "[General]\r\nTitle=FS\r\n");
    MakeFile("sim/scenery_CFG_Before_Taken.cfg", "[General]\r\n");
    MakeFile("sim/scenery_CFG_Before_Lake.cfg", "[General]\r\n");
    std::filesystem::remove("sim/scenery_CFG_Before_New.cfg");
    ASSERT_EQ(Check(c.words), crValid);
    EXPECT_EQ(prog_.RunCommand(command_), c.status);
    prog_.Take();
  }
}

}  // namespace

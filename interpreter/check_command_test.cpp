#include "interpreter/option_table.h"
#include "interpreter/testing/interpreter_fixture.h"

namespace {

struct WordsCase {
  std::vector<std::string> words;
  int code;
};

class CheckCommandTest : public InterpreterTest {
 protected:
  void ExpectCodes(const std::vector<WordsCase>& cases) {
    for (const WordsCase& c : cases) {
      std::string line;
      for (const std::string& w : c.words) line += "[" + w + "]";
      EXPECT_EQ(Check(c.words), c.code) << line;
    }
  }
  // Valid, and neither a batch file entered nor its installer values asked for.
  void ExpectEntersNothing(const std::vector<std::string>& words) {
    EXPECT_EQ(Check(words), 0) << words[0] << " " << words.size();
    EXPECT_FALSE(prog_.State().FBatchMode);
    EXPECT_EQ(prog_.State().FBatchFile, "");
    EXPECT_EQ(prog_.State().FSceneryTitle, "");
    EXPECT_EQ(prog_.Take(), "");
  }
};

TEST_F(CheckCommandTest, OptionWordsCountsAndNumbersOnTheCommandLine) {
  MakeFolder("src");
  MakeFolder("sim/simsrc");
  ExpectCodes({
      {{}, -1},
      {{"s"}, -1},  // no dash is added on the command line
      {{"-S"}, 0},
      {{"-KQ"}, 0},
      {{"-nope"}, -1},
      {{"-s", "x"}, -1},
      {{"-x"}, -1},
      {{"-md", "5", "6"}, -1},
      {{"-md", "x"}, -1},
      {{"-md", ""}, -1},
      {{"-md", "-3"}, 0},
      {{"-md", "2147483648"}, -1},
      {{"-gu", "7"}, 0},
      {{"-ag", "3", "1"}, 0},
      {{"-ag", "three", "1"}, -1},
      {{"-v-", "5", "-9", "100"}, 0},
      {{"-v-", "5", "-8", "100"}, -1},
      {{"-v-", "5", "-11", "100"}, -1},
      {{"-v-", "5", "-7", "0"}, -1},
      {{"-v-", "5", "-10", "0"}, -1},
      {{"-v+", "5", "0", "16383"}, 0},
      {{"-v+", "5", "0", "16384"}, -1},
      {{"-v+", "5", "0", "-1"}, -1},
      {{"-v+", "x", "0", "1"}, -1},
      {{"-c", "src", "anywhere", "4"}, -1},
      {{"-c", "src", "anywhere", "-1"}, -1},
      {{"-c", "nosrc", "anywhere", "1"}, -2},
      // The target is never tested, and the simulator folder is not tried for the source.
      {{"-c", "src", "missing\\target", "3"}, 0},
      {{"-c", "simsrc", "anywhere", "0"}, -2},
      {{"-k", "x"}, -1},
      {{"-kq"}, 0},
  });
  EXPECT_EQ(Check({"-KQ"}), 0);
  EXPECT_EQ(command_.FOptionIndex, opConsoleQuit);
}

TEST_F(CheckCommandTest, SwitchIsOnlyTheWordOne) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"1", true}, {"0", false}, {"01", false}, {"yes", false}, {"", false}, {" 1", false}};
  for (const auto& [word, on] : cases) {
    ASSERT_EQ(Check({"-x", word}), 0) << word;
    EXPECT_EQ(command_.FSwitchArg, on) << "[" << word << "]";
  }
}

TEST_F(CheckCommandTest, ArgumentsGoToTheirFieldsAndAreClearedForTheNextCommand) {
  MakeFolder("src");
  MakeFolder("Folder");
  ASSERT_EQ(Check({"-i", "Folder", "Title", "7"}), 0);
  EXPECT_EQ(command_.FPathArg, "Folder");
  EXPECT_EQ(command_.FTextArg, "Title");
  EXPECT_EQ(command_.FNumberArg, 7);

  ASSERT_EQ(Check({"-c", "src", "dest", "2"}), 0);
  EXPECT_EQ(command_.FSourceArg, "src");
  EXPECT_EQ(command_.FPathArg, "dest");
  EXPECT_EQ(command_.FNumberArg, 2);

  ASSERT_EQ(Check({"-ag", "3", "1"}), 0);
  EXPECT_EQ(command_.FNumberArg, 3);
  EXPECT_TRUE(command_.FSwitchArg);

  ASSERT_EQ(Check({"-s"}), 0);
  EXPECT_EQ(command_.FPathArg, "");
  EXPECT_EQ(command_.FSourceArg, "");
  EXPECT_EQ(command_.FTextArg, "");
  EXPECT_EQ(command_.FNumberArg, -1);
  EXPECT_FALSE(command_.FSwitchArg);
}

TEST_F(CheckCommandTest, FolderAndFileTests) {
  MakeFolder("here");
  MakeFolder("sim/Addon Scenery/Demo");
  MakeFile("saved.cfg", "[General]\r\n");
  MakeFile("list.txt", "-s\r\n");
  ExpectCodes({
      {{"-f", "here", "0"}, 0},
      {{"-f", "Addon Scenery\\Demo", "1"}, 0},  // found below the simulator folder
      {{"-f", here_ + "sim\\Addon Scenery\\Demo", "1"}, 0},
      {{"-f", "%A\\Demo", "1"}, 0},
      {{"-f", "nowhere", "1"}, -2},
      {{"-f", "%u\\Demo", "1"}, -2},
      {{"-ia", "nowhere"}, -2},
      {{"-rf", "nowhere"}, -2},
      {{"-gf", "nowhere"}, -2},
      {{"-i", "nowhere", "T", "-1"}, -2},
      {{"-i+", "nowhere", "T"}, -2},
      // These arguments are no folders.
      {{"-p", "nowhere"}, 0},
      {{"-as", "nowhere", "1"}, 0},
      {{"-cs", "new.cfg"}, 0},
      {{"-ks", "new.txt"}, 0},
      {{"-ka", "new.txt"}, 0},
      {{"-ca", "missing.cfg"}, -5},
      {{"-ca", "here"}, -5},
      {{"-ca", "saved.cfg"}, 0},
      {{"-kl", "missing.txt"}, -5},
      {{"-kl", "list.txt"}, 0},
  });
  // The test does not change the argument.
  ASSERT_EQ(Check({"-f", "Addon Scenery\\Demo", "1"}), 0);
  EXPECT_EQ(command_.FPathArg, "Addon Scenery\\Demo");
  ASSERT_EQ(Check({"-f", "%a\\Demo", "1"}), 0);
  EXPECT_EQ(command_.FPathArg, here_ + "sim\\Addon Scenery\\Demo");
  // A text with a "%" that is no variable arrives as "-1".
  ASSERT_EQ(Check({"-p", "100% done"}), 0);
  EXPECT_EQ(command_.FPathArg, "-1");
}

TEST_F(CheckCommandTest, BatchLinesTakeTheOptionWithoutDashAndRefuseNestingAndConsole) {
  prog_.State().FBatchMode = true;
  ASSERT_EQ(Check({"s"}), 0);
  EXPECT_EQ(command_.FWords[0], "-s");
  EXPECT_EQ(command_.FOptionIndex, opSortLayers);
  ExpectCodes({
      {{""}, -1},
      {{"-b", "x.txt"}, -4},
      {{"bu", "x.txt", "d", "t"}, -4},
      {{"-bu"}, -4},
      {{"-k"}, -6},
      {{"kq"}, -6},
      {{"-ks", "f.txt"}, -6},
      {{"-kl", "f.txt"}, -6},
      {{"-ka", "f.txt"}, -6},
  });
  const TCommandWords five = SplitCommandLine("-i a b 1 extra");
  EXPECT_EQ(five.FCount, 5);
  EXPECT_EQ(prog_.CheckCommand(five).FResult, -1);
}

TEST_F(CheckCommandTest, ConsoleLinesRefuseBatchFiles) {
  prog_.State().FConsole.SetOn(true);
  MakeFile("run.txt", "-s\r\n");
  ExpectCodes({
      {{"b", "run.txt"}, -7},
      {{"-bu", "run.txt"}, -7},
      {{"-k"}, 0},
      {{"ks", "f.txt"}, 0},
  });
  EXPECT_EQ(prog_.CheckCommand(SplitCommandLine("-bu a b c d")).FResult, -7);
  EXPECT_FALSE(prog_.State().FBatchMode);
}

TEST_F(CheckCommandTest, SceneryTitleReplacesPercentUInBatchTitlesOnly) {
  MakeFolder("Folder");
  prog_.State().FSceneryTitle = "Lake Field";
  ASSERT_EQ(Check({"-dt", "Old %U and %u"}), 0);
  EXPECT_EQ(command_.FTextArg, "Old %U and %u");  // not in batch mode

  prog_.State().FBatchMode = true;
  ASSERT_EQ(Check({"-dt", "Old %U and %u"}), 0);
  EXPECT_EQ(command_.FTextArg, "Old Lake Field and Lake Field");
  ASSERT_EQ(Check({"-i+", "Folder", "%u"}), 0);
  EXPECT_EQ(command_.FTextArg, "Lake Field");

  prog_.State().FSceneryTitle.clear();  // as after "-b"
  ASSERT_EQ(Check({"-ft", "X%uY", "0"}), 0);
  EXPECT_EQ(command_.FTextArg, "XY");
}

// Checking a batch option is no more than checking: the batch file is entered, and the
// installer asks, only when the run loop enters it.
TEST_F(CheckCommandTest, CheckingABatchOptionEntersNothing) {
  const std::vector<std::vector<std::string>> commands = {
      {"-b", "missing.txt"}, {"-bu", "missing.txt"}, {"-bu", "missing.txt", "%a\\Dest", "Title"}};
  for (const std::vector<std::string>& words : commands) ExpectEntersNothing(words);
}

TEST_F(CheckCommandTest, BatchFileFromTheCommandLine) {
  MakeFile("run.txt", "-s\r\n");
  ASSERT_EQ(StartBatch({"-b", "run.txt"}), 0);
  EXPECT_TRUE(prog_.State().FBatchMode);
  EXPECT_EQ(prog_.State().FBatchFile, here_ + "run.txt");
}

TEST_F(CheckCommandTest, MissingBatchFileKeepsBatchModeOn) {
  EXPECT_EQ(StartBatch({"-b", "missing.txt"}), -3);
  EXPECT_TRUE(prog_.State().FBatchMode);
}

TEST_F(CheckCommandTest, InstallerValuesAreShownBeforeTheMissingBatchFileIsReported) {
  EXPECT_EQ(StartBatch({"-bu", "missing.txt", "%a\\Dest", "Title"}), -3);
  EXPECT_EQ(prog_.Take(), Indexed(kMsgSceneryDestination, here_ + "sim\\Addon Scenery\\Dest") +
                              Indexed(kMsgSceneryTitle, "Title"));
  EXPECT_EQ(prog_.State().FBatchFile, here_ + "missing.txt");
}

TEST_F(CheckCommandTest, ReportResultPrintsTheMessagesOfEachCode) {
  const std::vector<std::pair<int, std::string>> cases = {
      {-1, Indexed(kMsgUsage) + Indexed(kMsgSeeManual)},
      {-2, Indexed(kMsgFolderMissing)},
      {-3, Indexed(kMsgBatchFileMissing)},
      {-4, Indexed(kMsgAlreadyInBatch)},
      {-5, Indexed(kMsgFileMissing)},
      {-6, Indexed(kMsgNotInBatch)},
      {-7, Indexed(kMsgBatchInConsole)},
      {0, ""},
      {1, ""},
      {-8, ""},
  };
  for (const auto& [code, text] : cases) {
    prog_.ReportResult(code);
    EXPECT_EQ(prog_.Take(), text) << code;
  }
}

}  // namespace

#include "frame/exceptions.h"
#include "interpreter/testing/interpreter_fixture.h"

namespace {

using BatchFileTest = InterpreterTest;

struct SplitCase {
  std::string line;
  std::vector<std::string> words;  // FCount is their number, or 5 when marked
  bool five = false;
};

TEST_F(BatchFileTest, SplitCommandLine) {
  const std::vector<SplitCase> cases = {
      {"-s", {"-s"}},
      {"-s ", {"-s"}},  // a blank at the end is ignored
      {"-s  ", {"-s", ""}},
      {"  -s", {"", "", "-s"}},
      {"-x\t1", {"-x\t1"}},  // a tab separates nothing
      {"-x 1\n", {"-x", "1\n"}},
      {"-i \"Addon Scenery\\My Field\" \"My Field\" 5",
       {"-i", "Addon Scenery\\My Field", "My Field", "5"}},
      {"-i \"a b\"   \"c d\"  7", {"-i", "a b", "c d", "7"}},
      {"-f \"a\"b 1", {"-f", "a", "b", "1"}},  // text after a closing quote starts a word
      {"-f \"x\"\t1", {"-f", "x", "\t1"}},     // only a blank starts the skipping
      {"-f \"unterminated 1", {"-f", "unterminated 1"}},
      {"-f \"\" 1", {"-f", "", "1"}},
      {"\"-s\" x", {"\"-s\"", "x"}},  // word 1 is never quoted
      {"-i a b c", {"-i", "a", "b", "c"}},
      {"-i a b c ", {"-i", "a", "b", "c"}},
      {"-i a b c d", {"-i", "a", "b", "c"}, true},
      {"-i a b \"c d\" e", {"-i", "a", "b", "c d"}, true},
  };
  for (const SplitCase& c : cases) {
    const TCommandWords split = SplitCommandLine(c.line);
    const int count = static_cast<int>(c.words.size());
    EXPECT_EQ(split.FCount, c.five ? 5 : count) << c.line;
    for (int i = 0; i < kMaxWords; ++i) {
      const std::string expected = i < count ? c.words[i] : std::string();
      EXPECT_EQ(split.FWords[i], expected) << c.line << " #" << i;
    }
  }
}

TEST_F(BatchFileTest, EmptyLineIsNoCommand) {
  const TCommandWords split = SplitCommandLine("");
  EXPECT_EQ(split.FCount, 0);
  EXPECT_EQ(split.FWords, TWords());
}

TEST_F(BatchFileTest, CommentRule) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"-s", "-s"},         {"  -s ", "  -s "},  // no comment, no trimming
      {"-x 1\n", "-x 1\n"}, {";-s", ""},
      {"  s ; sort", "s"},  {"-x 1 ;check\n", "-x 1"},
      {"-x 1;\n", "-x 1"},  {"-dt \"a;b\"", "-dt \"a"},  // also inside quotes
      {"\t-s\t;", "-s"},
  };
  for (const auto& [line, command] : cases) {
    EXPECT_EQ(TApplication::StripComment(line), command) << line;
  }
}

}  // namespace

namespace {

// The file was there when the command was checked; when it cannot be opened any more, the
// run fails instead of reporting an empty batch as done.
TEST_F(BatchFileTest, BatchFileThatCannotBeOpenedFailsTheRun) {
  prog_.State().FBatchMode = true;
  prog_.State().FBatchFile = here_ + "gone.txt";
  EXPECT_THROW(prog_.RunBatchFile(), EFOpenError);
  EXPECT_EQ(prog_.Take(), Indexed(kMsgBatchFile, here_ + "gone.txt") + "\n");
}

TEST_F(BatchFileTest, RunsTheLinesThatPassAndSkipsTheOthers) {
  cfg_->AddArea("Area.001", "Lake", "Addon Scenery\\Lake", 1, false);
  MakeFile("run.txt", "-t 1\r\nnope\r\n-b x\r\n  a 1 ; comment\r\n-t 1");
  prog_.State().FBatchMode = true;
  prog_.State().FBatchFile = here_ + "run.txt";
  prog_.RunBatchFile();
  EXPECT_EQ(prog_.Take(), Indexed(kMsgBatchFile, here_ + "run.txt") + "\n" +
                              Indexed(kMsgToggleLayer, "1") + Indexed(kMsgActivateLayer, "1"));
  EXPECT_TRUE(cfg_->Library().Layer(1)->FActive);
}

// A batch's status is the highest of its lines': a line refused by its check counts as
// refused, one that ran and changed nothing as not done.
TEST_F(BatchFileTest, TheRunsStatusIsTheHighestOfItsLines) {
  cfg_->AddArea("Area.001", "Lake", "Addon Scenery\\Lake", 1, false);
  struct Case {
    const char* lines;
    TExitStatus status;
  };
  const Case cases[] = {
      {"-t 1\r\n-t 1\r\n", esDone},      {"\r\n; only a comment\r\n", esDone},
      {"-t 9\r\n-t 1\r\n", esNotDone},   {"-t 1\r\nnope\r\n", esRefused},
      {"-b x\r\n-t 1\r\n", esRefused},    // not allowed in a batch file
      {"-t 1 2\r\n-t 9\r\n", esNotDone},  // the highest status, not the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    TCapturingApplication prog;
    prog.State().FLibrary = std::move(prog_.State().FLibrary);
    prog.State().FLibraryFile = prog_.State().FLibraryFile;
    MakeFile("run.txt", c.lines);
    prog.State().FBatchMode = true;
    prog.State().FBatchFile = here_ + "run.txt";
    prog.RunBatchFile();
    EXPECT_EQ(prog.Status(), c.status);
    prog_.State().FLibrary = std::move(prog.State().FLibrary);
  }
}

}  // namespace

#include "frame/exceptions.h"
#include "interpreter/testing/interpreter_fixture.h"

namespace {

class ConsoleListTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    prog_.State().FConsole.SetOn(true);
  }
};

TEST_F(ConsoleListTest, SaveAsFirstLineWritesAnEmptyFile) {
  EXPECT_EQ(RunLine("-ks first.txt"), 0);
  EXPECT_TRUE(Exists("first.txt"));
  EXPECT_EQ(ReadFile("first.txt"), "");
  EXPECT_EQ(prog_.State().FConsole.Commands().Count(), 0);
}

TEST_F(ConsoleListTest, LoadedLinesJoinTheListAndAreSavedWithoutTheListCommands) {
  MakeFile("in.txt", "-x 1");
  EXPECT_EQ(RunLine("s"), 0);
  EXPECT_EQ(RunLine("-kl in.txt"), 0);
  EXPECT_EQ(RunLine("bogus"), -1);
  EXPECT_EQ(RunLine("-ks out.txt"), 0);
  EXPECT_EQ(ReadFile("out.txt"), "s\r\n-x 1\r\nbogus\r\n");
  EXPECT_EQ(RunLine("-ks out2.txt"), 0);  // the earlier "-ks" is not in the list
  EXPECT_EQ(ReadFile("out2.txt"), "s\r\n-x 1\r\nbogus\r\n");
}

TEST_F(ConsoleListTest, LoadSplitsAtEveryKindOfLineEnd) {
  MakeFile("in.txt", "-s\r\n-x 1\r-t 2\n-a 3\r\n");
  EXPECT_EQ(RunLine("-kl in.txt"), 0);
  ASSERT_EQ(prog_.State().FConsole.Commands().Count(), 4);
  EXPECT_EQ(prog_.State().FConsole.Commands().Strings(1), "-x 1");
  EXPECT_EQ(prog_.State().FConsole.Commands().Strings(2), "-t 2");
  EXPECT_EQ(prog_.State().FConsole.Commands().Strings(3), "-a 3");
}

TEST_F(ConsoleListTest, AppendCreatesOrExtendsTheFile) {
  EXPECT_EQ(RunLine("-s"), 0);
  EXPECT_EQ(RunLine("-ka new.txt"), 0);
  EXPECT_EQ(ReadFile("new.txt"), "-s\r\n");

  MakeFile("old.txt", "-di\n-x 0");
  EXPECT_EQ(RunLine("-ka old.txt"), 0);
  EXPECT_EQ(ReadFile("old.txt"), "-di\r\n-x 0\r\n-s\r\n");
}

TEST_F(ConsoleListTest, ListOptionsDoNothingOutsideConsoleMode) {
  prog_.State().FConsole.SetOn(false);
  EXPECT_EQ(RunLine("-ks out.txt"), 0);
  EXPECT_EQ(RunLine("-ka out.txt"), 0);
  EXPECT_FALSE(Exists("out.txt"));
}

}  // namespace

namespace {

TEST_F(ConsoleListTest, ListThatCannotBeWrittenFailsTheRun) {
  EXPECT_THROW(RunLine("-ks \"No Folder\\list.txt\""), EFCreateError);
  EXPECT_THROW(RunLine("-ka \"No Folder\\list.txt\""), EFCreateError);
}

}  // namespace

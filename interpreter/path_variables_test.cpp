#include "interpreter/testing/interpreter_fixture.h"

namespace {

using PathVariablesTest = InterpreterTest;

TEST_F(PathVariablesTest, ThirteenEntriesInTheirFixedOrder) {
  const std::string sim = here_ + "sim\\";
  const std::vector<std::string> expected = {
      "PathVar_%c=" + prog_.FBaseDir,
      "",  // %p depends on the environment; checked below
      "PathVar_%f=" + sim,
      "PathVar_%a=" + sim + "Addon Scenery\\",
      "PathVar_%s=" + sim + "scenery\\",
      "PathVar_%t=" + sim + "texture\\",
      "PathVar_%x=" + sim + "Effects\\",
      "PathVar_%b=",
      "PathVar_%w=" + sim + "Scenery\\World\\scenery\\",
      "PathVar_%m=" + sim + "Modules\\",
      "PathVar_%g=" + sim + "Gauges\\",
      "PathVar_%o=" + sim + "SimObjects\\",
      "PathVar_%n=" + sim + "Sound\\",
  };
  ASSERT_EQ(prog_.State().FPathVars.Count(), 13);
  for (int i = 0; i < 13; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(prog_.State().FPathVars.Strings(i), expected[i]) << i;
  }
  EXPECT_EQ(prog_.State().FPathVars.Name(1), "PathVar_%p");
  const std::string temp = prog_.State().FPathVars.ValueFromIndex(1);
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '\\');
}

TEST_F(PathVariablesTest, ExpandPath) {
  const std::string sim = here_ + "sim\\";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"Addon Scenery\\X", "Addon Scenery\\X"},
      {"%a\\Lake Field", sim + "Addon Scenery\\Lake Field"},
      {"%A\\Lake Field", sim + "Addon Scenery\\Lake Field"},
      {"%f\\scenery", sim + "scenery"},
      {"%F%S%w", sim + sim + "scenery\\" + sim + "Scenery\\World\\scenery\\"},
      {"%c", prog_.FBaseDir},
      {"%bName", "Name"},  // "%b" is empty until "-bu" sets it
      {"%t%x%m%g%o%n", sim + "texture\\" + sim + "Effects\\" + sim + "Modules\\" + sim +
                           "Gauges\\" + sim + "SimObjects\\" + sim + "Sound\\"},
      {"a\\\\b", "a\\b"},
      {"a\\\\\\b", "a\\\\b"},  // one pass: three become two
      {"a\\\\\\\\b", "a\\\\b"},
      // A leading pair starts a share or a device path.
      {"\\\\server\\share\\x", "\\\\server\\share\\x"},
      {"\\\\.\\C:\\FSX\\\\U2", "\\\\.\\C:\\FSX\\U2"},
      {"\\\\?\\%a\\U2", "\\\\?\\" + sim + "Addon Scenery\\U2"},
      {"%u\\X", "-1"},
      {"%", "-1"},
      {"100%", "-1"},
      {"%a\\%z", "-1"},
  };
  for (const auto& [in, out] : cases) {
    std::string path = in;
    prog_.ExpandPath(path);
    EXPECT_EQ(path, out) << in;
  }
}

struct InstallerCase {
  std::string dest_word, title_word;
  std::string shown_dest;  // after expansion, as printed
  std::string dest;        // relative to the test folder's program path
  std::string title;
};

class InstallerValuesTest : public InterpreterTest {
 protected:
  // "-bu" with four words entered afresh: the values it shows and keeps.
  void ExpectInstallerValues(const InstallerCase& c) {
    prog_.State().FBatchMode = false;
    prog_.InitPathVariables();
    ASSERT_EQ(StartBatch({"-bu", "run.txt", c.dest_word, c.title_word}), 0) << c.dest_word;
    EXPECT_EQ(prog_.Take(), Indexed(kMsgSceneryDestination, c.shown_dest) +
                                Indexed(kMsgSceneryTitle, c.title_word));
    EXPECT_EQ(prog_.State().FSceneryDest, c.dest);
    EXPECT_EQ(prog_.State().FSceneryTitle, c.title);
    EXPECT_EQ(prog_.State().FPathVars.Strings(7), "PathVar_%b=" + c.dest);
  }
};

TEST_F(InstallerValuesTest, FromFourWords) {
  MakeFile("run.txt", "-s\r\n");
  const std::string sim = here_ + "sim\\";
  const std::vector<InstallerCase> cases = {
      {"%a\\Dest", "My Field", sim + "Addon Scenery\\Dest", sim + "Addon Scenery\\Dest\\",
       "My Field"},
      {"Rel\\Dir", "T", "Rel\\Dir", sim + "Rel\\Dir\\", "T"},
      {here_ + "Abs\\", "T", here_ + "Abs\\", here_ + "Abs\\", "T"},
      {"", "", "", sim + "Addon Scenery\\", "New scenery"},
      {"100%", "50% off", "-1", sim + "Addon Scenery\\", "New scenery"},
      {"%u", "%u", "-1", sim + "Addon Scenery\\", "New scenery"},
  };
  for (const InstallerCase& c : cases) ExpectInstallerValues(c);
}

TEST_F(InstallerValuesTest, PercentBIsTheDestination) {
  MakeFile("run.txt", "-s\r\n");
  MakeFolder("sim/Addon Scenery/Dest/Sub");
  ASSERT_EQ(StartBatch({"-bu", "run.txt", "Addon Scenery\\Dest", "T"}), 0);
  ASSERT_EQ(Check({"-i+", "%b\\Sub", "%u"}), 0);
  EXPECT_EQ(command_.FPathArg, here_ + "sim\\Addon Scenery\\Dest\\Sub");
  EXPECT_EQ(command_.FTextArg, "T");
}

}  // namespace

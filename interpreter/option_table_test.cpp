#include "interpreter/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(OptionTableTest, FindOptionComparesWholeWordsWithoutCase) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"-g", opShowGroups},
      {"-S", opSortLayers},
      {"-i", opInsertLayer},
      {"-I+", opInstallLayer},
      {"-i-", opUninstallLayer},
      {"-KQ", opConsoleQuit},
      {"-v+", opActivateFiles},
      {"-BU", opBatchInstall},
      {"s", -1},
      {"-", -1},
      {"", -1},
      {"-s ", -1},
      {"-sx", -1},
  };
  for (const auto& [word, index] : cases) EXPECT_EQ(FindOption(word), index) << word;
}

// The usage shows each option's words from its row: one argument name for each word after
// the option word, and a description on one line.
TEST(OptionTableTest, EveryRowNamesEachArgumentAndSaysWhatItDoes) {
  for (const TOptionRow& row : kOptionTable) {
    const std::string arguments(row.FArguments);
    const int names =
        arguments.empty()
            ? 0
            : 1 + static_cast<int>(std::count(arguments.begin(), arguments.end(), ' '));
    EXPECT_EQ(names, row.FWords - 1) << row.FName << ": " << arguments;
    EXPECT_FALSE(row.FDescription.empty()) << row.FName;
    EXPECT_EQ(row.FDescription.find_first_of("\r\n"), std::string_view::npos) << row.FName;
  }
}

}  // namespace

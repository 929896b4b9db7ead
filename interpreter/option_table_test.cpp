#include "interpreter/option_table.h"

#include <gtest/gtest.h>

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

}  // namespace

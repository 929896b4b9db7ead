#include "discovery/simulators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

std::bitset<256> Installed(std::initializer_list<int> versions) {
  std::bitset<256> set;
  for (int v : versions) set.set(static_cast<size_t>(v));
  return set;
}

TEST(ChooseSimulatorTest, TakesTheForcedOneOrTheFirstOfTheOrder) {
  struct Case {
    const char* what;
    std::bitset<256> installed;
    int32_t forced;
    int32_t chosen;
  };
  const Case cases[] = {
      {"nothing installed", Installed({}), -1, 0},
      {"FSX before FS9", Installed({9, 10}), -1, 10},
      {"FSX before FSX-SE and Prepar3D", Installed({10, 11, 24}), -1, 10},
      {"FS9 before FSX-SE and Prepar3D", Installed({9, 11, 26}), -1, 9},
      {"FSX-SE before Prepar3D", Installed({11, 26}), -1, 11},
      {"the newest Prepar3D", Installed({21, 22, 24}), -1, 24},
      {"Prepar3D v1 alone", Installed({21}), -1, 21},
      {"forced FS9 beside FSX", Installed({9, 10}), 9, 9},
      {"forced FSX-SE beside FSX", Installed({10, 11}), 11, 11},
      {"forced old Prepar3D beside newer", Installed({10, 22, 25}), 22, 22},
      {"forced but not installed", Installed({10, 11}), 24, 0},
      {"forced FSX with only FSX-SE", Installed({11}), 10, 0},
      {"a number of no simulator chooses as without force", Installed({9, 11}), 7, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseSimulator(c.installed, c.forced), c.chosen) << c.what;
}

// A registration whose folder is gone (left by an uninstall) is passed over by the run's own
// choice, and named; a forced version is taken all the same.
TEST(ChooseSimulatorTest, TheOwnChoicePassesOverVersionsWhoseFolderIsGone) {
  struct Case {
    const char* what;
    std::bitset<256> installed, gone;
    int32_t forced;
    int32_t chosen;
    std::vector<int32_t> passed_over;
  };
  const Case cases[] = {
      {"the newest Prepar3D gone", Installed({24, 25}), Installed({25}), -1, 24, {25}},
      {"FSX gone, FS9 there", Installed({9, 10}), Installed({10}), -1, 9, {10}},
      {"a gone one after the choice is not named",
       Installed({10, 25}),
       Installed({25}),
       -1,
       10,
       {}},
      {"all gone", Installed({9, 10}), Installed({9, 10}), -1, 0, {10, 9}},
      {"forced and gone", Installed({24, 25}), Installed({25}), 25, 25, {}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> passed_over;
    EXPECT_EQ(ChooseSimulator(c.installed, c.forced, c.gone, &passed_over), c.chosen) << c.what;
    EXPECT_EQ(passed_over, c.passed_over) << c.what;
  }
}

std::bitset<256> AllOfTheTable() {
  std::bitset<256> set;
  for (int i = 0; i < kSimulatorCount; ++i) set.set(static_cast<size_t>(kSimulators[i].version));
  return set;
}

TEST(ChooseSimulatorTest, EveryVersionOfTheTableCanBeForced) {
  for (int i = 0; i < kSimulatorCount; ++i) {
    const int32_t v = kSimulators[i].version;
    EXPECT_EQ(FindSimulator(v), &kSimulators[i]);
    EXPECT_EQ(ChooseSimulator(AllOfTheTable(), v), v) << kSimulators[i].name;
  }
  EXPECT_EQ(FindSimulator(12), nullptr);
}

// With every row installed and every folder gone, the choice names them all in its order:
// FSX, FS9, the Steam Edition, then every other row, the newest first.
TEST(ChooseSimulatorTest, TheOwnChoiceTakesEveryRowInItsOrder) {
  std::vector<int32_t> order;
  EXPECT_EQ(ChooseSimulator(AllOfTheTable(), -1, AllOfTheTable(), &order), 0);
  ASSERT_EQ(order.size(), static_cast<size_t>(kSimulatorCount));
  EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 3),
            (std::vector<int32_t>{10, 9, 11}));
  EXPECT_TRUE(std::is_sorted(order.begin() + 3, order.end(), std::greater<>()));
}

}  // namespace

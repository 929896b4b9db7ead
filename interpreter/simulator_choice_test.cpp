#include "interpreter/simulator_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(SimulatorChoiceTest, TheForceVersionVariableWinsWhenNotEmpty) {
  struct Case {
    int32_t setting;
    const char* variable;
    int32_t forced;
  };
  const Case cases[] = {
      {9, "", 9}, {-1, "", -1}, {9, "10", 10}, {-1, "0x19", 25}, {10, "ten", -1}, {10, "-1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(ForcedVersion(c.setting, c.variable), c.forced);
  }
}

TEST(SimulatorChoiceTest, AForcedVersionMustBeInstalled) {
  TSimulatorVersions fsx;
  fsx.set(10);
  const std::pair<int32_t, bool> cases[] = {{-1, true}, {10, true},   {9, false},
                                            {0, false}, {256, false}, {-2, false}};
  for (const auto& [forced, fits] : cases) {
    EXPECT_EQ(ForcedVersionInstalled(forced, fsx), fits) << forced;
  }
  EXPECT_TRUE(ForcedVersionInstalled(kAnyVersion, TSimulatorVersions()));
}

}  // namespace

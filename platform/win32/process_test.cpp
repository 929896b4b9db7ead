#include <gtest/gtest.h>

#include "platform/system.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

TEST(Win32Environment, ReadsValuesOfAnyLength) {
  const std::string long_value(5000, 'p');
  ASSERT_TRUE(SetEnvironmentVariableA("FSL_TEST_LONG", long_value.c_str()));
  ASSERT_TRUE(SetEnvironmentVariableA("FSL_TEST_SHORT", "C:\\Temp"));
  EXPECT_EQ(GetEnvironmentVariable("FSL_TEST_LONG"), long_value);
  EXPECT_EQ(GetEnvironmentVariable("fsl_test_short"), "C:\\Temp");
  EXPECT_EQ(GetEnvironmentVariable("FSL_TEST_UNSET"), "");
  SetEnvironmentVariableA("FSL_TEST_LONG", nullptr);
  SetEnvironmentVariableA("FSL_TEST_SHORT", nullptr);
}

TEST(Win32CommandLine, ArgumentsAfterTheProgramName) {
  char program[] = "fslumara.exe", option[] = "-i", folder[] = "C:\\Addon Scenery\\x";
  char* argv[] = {program, option, folder, nullptr};
  EXPECT_EQ(CommandLineArguments(3, argv),
            (std::vector<std::string>{"-i", "C:\\Addon Scenery\\x"}));
  EXPECT_TRUE(CommandLineArguments(1, argv).empty());
}

}  // namespace
}  // namespace platform

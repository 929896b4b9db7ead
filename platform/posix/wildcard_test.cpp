#include "platform/posix/wildcard.h"

#include <gtest/gtest.h>

namespace platform::posix {
namespace {

TEST(WildcardTest, WindowsMaskRules) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "scenery.cfg", true},
      {"*.*", "README", true},  // no dot, still every name
      {"*.*", ".hidden", true},
      {"*", "a.b.c", true},
      {"*.bgl", "AIRPORT.BGL", true},  // without case
      {"*.bgl", "airport.bglx", false},
      {"*.bgl", "bgl", false},
      {"a?c.txt", "abc.txt", true},
      {"a?c.txt", "ac.txt", false},  // "?" is exactly one character
      {"?", "", false},
      {"ab*cd*ef", "abXcdYcdZef", true},  // backtracking past an early "cd"
      {"ab*cd*ef", "abXcdYef", true},
      {"ab*cd*ef", "abXefYcd", false},
      {"exact", "EXACT", true},
      {"exact", "exactly", false},
      {"name.*", "name", true},  // an empty extension
      {"name.*", "name.txt", true},
      {"name.*", "names", false},
      {"*.", "README", true},  // names without a dot
      {"*.", "read.me", false},
      {"\xC9t\xE9.*", "\xE9T\xC9.dat", true},  // Windows-1252 letters without case
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.mask, c.name), c.matches) << c.mask << " / " << c.name;
}

}  // namespace
}  // namespace platform::posix

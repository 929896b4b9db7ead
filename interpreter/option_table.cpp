#include "interpreter/option_table.h"

#include "platform/ansi_text.h"

// One row per line, in index order.
// clang-format off
const std::array<TOptionRow, opCount> kOptionTable = {{
    {"-g", 1, akNone},
    {"-f", 3, akPathSwitch},
    {"-s", 1, akNone},
    {"-md", 2, akNumber},
    {"-mu", 2, akNumber},
    {"-i", 4, akPathTextNumber},
    {"-d", 2, akNumber},
    {"-di", 1, akNone},
    {"-a", 2, akNumber},
    {"-t", 2, akNumber},
    {"-c", 4, akCopy},
    {"-r", 2, akNumber},
    {"-ia", 2, akPath},
    {"-x", 2, akSwitch},
    {"-ft", 3, akTextSwitch},
    {"-dt", 2, akText},
    {"-b", 2, akBatch},
    {"-bu", 4, akBatch},  // accepted with any number of words
    {"-rf", 2, akPath},
    {"-v-", 4, akNumberRange},
    {"-v+", 4, akNumberRange},
    {"-p", 2, akPath},
    {"-il", 2, akPath},
    {"-vl", 2, akPath},
    {"-gc", 1, akNone},
    {"-sg", 1, akNone},
    {"-sa", 1, akNone},
    {"-gu", 2, akNumber},
    {"-gd", 2, akNumber},
    {"-gr", 1, akNone},
    {"-ca", 2, akPath},
    {"-cs", 2, akPath},
    {"-ta", 1, akNone},
    {"-gf", 2, akPath},
    {"-sc", 1, akNone},
    {"-k", 1, akConsole},
    {"-kq", 1, akConsole},
    {"-ks", 2, akConsole},
    {"-kl", 2, akConsole},
    {"-ka", 2, akConsole},
    {"-aa", 2, akSwitch},
    {"-ag", 3, akNumberSwitch},
    {"-as", 3, akPathSwitch},
    {"-i+", 3, akPathText},
    {"-i-", 2, akText},
}};
// clang-format on

int FindOption(std::string_view word) {
  for (int i = 0; i < opCount; ++i) {
    if (SameText(word, kOptionTable[i].FName)) return i;
  }
  return -1;
}

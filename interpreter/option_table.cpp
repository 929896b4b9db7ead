#include "interpreter/option_table.h"

#include "platform/ansi_text.h"

// One row per line, in index order: the option word, its number of words, how its
// arguments are read, its progress line, and what must exist for its path argument.
// clang-format off
const std::array<TOptionRow, opCount> kOptionTable = {{
    {"-g", 1, akNone,              pkNone,   prNone},
    {"-f", 3, akPathSwitch,        pkPath,   prFolder},
    {"-s", 1, akNone,              pkPlain,  prNone},
    {"-md", 2, akNumber,           pkNumber, prNone},
    {"-mu", 2, akNumber,           pkNumber, prNone},
    {"-i", 4, akPathTextNumber,    pkPath,   prFolder},
    {"-d", 2, akNumber,            pkNumber, prNone},
    {"-di", 1, akNone,             pkPlain,  prNone},
    {"-a", 2, akNumber,            pkNumber, prNone},
    {"-t", 2, akNumber,            pkNumber, prNone},
    {"-c", 4, akCopy,              pkCopy,   prNone},
    {"-r", 2, akNumber,            pkNumber, prNone},
    {"-ia", 2, akPath,             pkNone,   prFolder},
    {"-x", 2, akSwitch,            pkPlain,  prNone},
    {"-ft", 3, akTextSwitch,       pkText,   prNone},
    {"-dt", 2, akText,             pkText,   prNone},
    {"-b", 2, akBatch,             pkNone,   prNone},
    {"-bu", 4, akBatch,            pkNone,   prNone},  // accepted with any number of words
    {"-rf", 2, akPath,             pkPath,   prFolder},
    {"-v-", 4, akNumberRange,      pkNone,   prNone},
    {"-v+", 4, akNumberRange,      pkNone,   prNone},
    {"-p", 2, akPath,              pkPath,   prNone},
    {"-il", 2, akPath,             pkNone,   prFolder},
    {"-vl", 2, akPath,             pkNone,   prFolder},
    {"-gc", 1, akNone,             pkNone,   prNone},
    {"-sg", 1, akNone,             pkNone,   prNone},
    {"-sa", 1, akNone,             pkNone,   prNone},
    {"-gu", 2, akNumber,           pkNone,   prNone},
    {"-gd", 2, akNumber,           pkNone,   prNone},
    {"-gr", 1, akNone,             pkNone,   prNone},
    {"-ca", 2, akPath,             pkPath,   prFile},
    {"-cs", 2, akPath,             pkPath,   prNone},
    {"-ta", 1, akNone,             pkNone,   prNone},
    {"-gf", 2, akPath,             pkNone,   prFolder},
    {"-sc", 1, akNone,             pkNone,   prNone},
    {"-k", 1, akConsole,           pkPlain,  prNone},
    {"-kq", 1, akConsole,          pkPlain,  prNone},
    {"-ks", 2, akConsole,          pkPath,   prNone},
    {"-kl", 2, akConsole,          pkPath,   prFile},
    {"-ka", 2, akConsole,          pkPath,   prNone},
    {"-aa", 2, akSwitch,           pkPlain,  prNone},
    {"-ag", 3, akNumberSwitch,     pkNone,   prNone},
    {"-as", 3, akPathSwitch,       pkPath,   prNone},
    {"-i+", 3, akPathText,         pkPath,   prFolder},
    {"-i-", 2, akText,             pkText,   prNone},
}};
// clang-format on

int FindOption(std::string_view word) {
  for (int i = 0; i < opCount; ++i) {
    if (SameText(word, kOptionTable[i].FName)) return i;
  }
  return -1;
}

// A program object for unit tests: it runs nothing and keeps what would have gone to the
// console, with every line end written as "\n".
#pragma once

#include <string>

#include "frame/program_object.h"

class TCapturingProgObj : public TOrvikFSProgObj {
 public:
  TCapturingProgObj() : TOrvikFSProgObj("fslumara") {}
  void Execute() override {}
  void WriteText(const std::string& text) override { output += text; }
  void WriteLine(const std::string& text) override { output += text + "\n"; }
  void WriteEmptyLine() override { output += "\n"; }
  // Returns what was written so far and starts afresh.
  std::string Take() {
    std::string r;
    r.swap(output);
    return r;
  }

  std::string output;
};

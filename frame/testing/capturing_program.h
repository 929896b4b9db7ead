// A program object for unit tests: it runs nothing and keeps what would have gone to the
// console, with every line end written as "\n".
#pragma once

#include <bitset>
#include <exception>
#include <string>

#include "frame/program_object.h"

class TCapturingProgObj : public TOrvikFSProgObj {
 public:
  TCapturingProgObj() : TOrvikFSProgObj("fslumara") {}
  void Execute() override {}
  // The probe finds the versions of |installed|; |probe_error|, when set, is thrown instead.
  std::bitset<256> ProbeSimulators(std::string* place) override {
    if (probe_error) std::rethrow_exception(probe_error);
    return installed;
  }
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
  std::bitset<256> installed;
  std::exception_ptr probe_error;
};

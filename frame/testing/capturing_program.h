// Program objects for unit tests that keep what would have gone to the console, with every
// line end written as "\n". TCapturing<P> captures for any program object P; every
// layer's tests capture through it.
#pragma once

#include <string>
#include <utility>

#include "frame/program_frame.h"

template <class Program>
class TCapturing : public Program {
 public:
  template <class... Args>
  explicit TCapturing(Args&&... args) : Program(std::forward<Args>(args)...) {}
  void WriteText(const std::string& text) override { output += text; }
  void WriteLine(const std::string& text) override { output += text + "\n"; }
  void WriteEmptyLine() override { output += "\n"; }
  void WriteErrorLine(const std::string& text) override { errors += text + "\n"; }
  // Returns what was written so far and starts afresh.
  std::string Take() {
    std::string r;
    r.swap(output);
    return r;
  }

  std::string output;
  std::string errors;  // what went to standard error
};

// A frame program object that runs nothing.
class TIdleFrame : public TProgramFrame {
 public:
  TIdleFrame() : TProgramFrame("fslumara") {}
  void Execute() override {}
};

using TCapturingFrame = TCapturing<TIdleFrame>;

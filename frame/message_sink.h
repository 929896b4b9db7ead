// The few output operations that the work on the library prints through: the program
// object implements them, so that the operations need not know it.
#pragma once

#include <string>

class TMessageSink {
 public:
  virtual ~TMessageSink() = default;
  // One console line holding message |index| (-1: |arg| is the text; empty |arg| an empty
  // line).
  virtual void WriteMsg(int index, const std::string& arg = std::string()) = 0;
  // A message without line end, or a progress dot for index -2.
  virtual void WriteMsgPart(int index, const std::string& arg = std::string()) = 0;
  // Text as it is, without line end.
  virtual void WriteText(const std::string& text) = 0;
  virtual void WriteEmptyLine() = 0;
  // One line on standard error: a file the work could not handle, and why.
  virtual void WriteErrorLine(const std::string& text) = 0;
  // Message |index| with |arg| for its first "%s" and |arg2| for a second one.
  virtual std::string FormatMsg(int index, const std::string& arg,
                                const std::string& arg2 = std::string()) const = 0;
};

// Console mode's own state: whether it is on, and the list of the lines typed while it is,
// which "-ks", "-kl" and "-ka" save, load and append.
#pragma once

#include <string>

#include "frame/string_list.h"

class TConsoleSession {
 public:
  bool On() const { return on_; }
  // "-k" and "-kq", and the end of the typed input.
  void SetOn(bool on) { on_ = on; }

  // A line typed (or run from a batch file) while console mode is on, exactly as it came.
  void AddLine(const std::string& line) { commands_.Add(line); }
  const TStringList& Commands() const { return commands_; }

  // The list operations on |file_name|. The "-ks", "-kl" or "-ka" that asks for one is the
  // list's last entry and never goes into a file.
  void SaveCommands(const std::string& file_name);
  void LoadCommands(const std::string& file_name);
  void AppendCommands(const std::string& file_name);

 private:
  bool on_ = false;
  TStringList commands_;
};

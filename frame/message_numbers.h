// The numbers of the program's messages and their texts, both made from the one list in
// frame/messages.def: kMsgName is the place of MESSAGE(Name, ...) in it.
#pragma once

enum TMessageNumber : int {
  kMsgDot = -2,   // no entry: a progress dot
  kMsgText = -1,  // no entry: the argument is the text
#define MESSAGE(name, text) kMsg##name,
#include "frame/messages.def"
#undef MESSAGE
  kMessageCount  // not a message: the number of entries
};

// Entry N is the text of message N.
extern const char* const kMessageTexts[kMessageCount];

#include "frame/message_numbers.h"

const char* const kMessageTexts[kMessageCount] = {
#define MESSAGE(name, text) text,
#include "frame/messages.def"
#undef MESSAGE
};

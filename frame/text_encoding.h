// The encoding of the text files a user writes for the program (batch files and command
// lists): UTF-8, as Linux editors and newer Windows editors save them, with or without the
// mark, or the ANSI code page, as older Windows editors do. Text that is valid UTF-8 and holds
// anything beyond ASCII (the mark counts) is taken as UTF-8; any other is ANSI as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of one file (its first line first) made ANSI: when all of them together read as
// UTF-8 with something beyond ASCII, the mark is dropped and each line converted; otherwise
// they stay as they are.
void LinesToAnsi(std::vector<std::string>* lines);

// The whole text of a file made ANSI by the same rule.
std::string TextToAnsi(std::string text);

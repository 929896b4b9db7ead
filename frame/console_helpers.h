// Console set-up at process start and the conversion of console text.
#pragma once

#include <string>

void InitConsole();
void SetConsoleWindowRect(int left, int top, int right, int bottom);
// ANSI text converted to the console's code page.
std::string StrToOem(const std::string& text);

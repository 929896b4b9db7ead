// How error texts name a file: its path as the program knows it and, where the file on the
// disk has another name (the mapped path on a Wine prefix), that one in brackets after it,
// so that a user can find the file.
#pragma once

#include <string>

// "\"<path>\"", followed by " (<file on the disk>)" where that differs.
std::string QuotedFileName(const std::string& path);

// "<path>", followed by " (<file on the disk>)" where that differs.
std::string FileNameText(const std::string& path);

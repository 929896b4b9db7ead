// Folder paths folded the way Windows resolves their names, so that two spellings of one
// folder compare equal.
#pragma once

#include <string>
#include <string_view>

// |path| with its "." and ".." steps folded away and its names read as Windows reads them:
// the last name loses its trailing dots and blanks ("Harbour." and "Harbour " name
// "Harbour"), any other name one trailing dot; "/" becomes "\" and doubled delimiters one.
// The start is kept: a drive ("C:", "C:\"), "\\server\share\" or a leading "\"; ".." never
// climbs above it, and at the start of a relative path it is kept. The device form
// "\\.\C:\" of a drive path becomes "C:\". A trailing delimiter is kept. "\\?\" paths are
// taken literally, as Windows takes them, and returned unchanged.
std::string FoldedPath(const std::string& path);

// A quick test: false only when FoldedPath gives |path| back as it is.
bool NeedsFolding(std::string_view path);

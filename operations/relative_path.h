// Folder paths written relative to the simulator folder, the way scenery.cfg names the
// folders of its areas.
#pragma once

#include <string>

// |path| as seen from |folder|, with "..\" steps where it lies outside it; folder names are
// compared without case, and the spelling of |path| is kept. A path that is already
// relative, or one on another drive than |folder| (or without a drive), is returned as it
// is. The result has no trailing delimiter unless |path| is returned unchanged; |path| equal
// to |folder| gives the empty text.
std::string RelativeToFolder(const std::string& folder, const std::string& path);

// FS9 writes the changes of its Scenery Library dialog to NewScenery.cfg beside scenery.cfg
// and swaps the files at its next start: scenery.cfg becomes OldScenery.cfg (replacing an
// older one) and NewScenery.cfg becomes scenery.cfg.
#pragma once

#include <string>

// Makes that swap for the library |cfg_file| (a path ending in "scenery.cfg") when a
// NewScenery.cfg lies beside it; true when it did. Each rename is atomic, so that at every
// moment both libraries exist under one of their names. A rename that fails raises
// EFCreateError.
bool ApplyPendingLibrary(const std::string& cfg_file);

// The name of the pending library beside |cfg_file|.
std::string PendingLibraryName(const std::string& cfg_file);

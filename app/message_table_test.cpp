#include "app/message_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/capturing_program.h"

namespace {

// The texts as the program must print them, blanks spelled out where they matter.
const std::vector<std::string> kExpected = {
    "",
    "Searching for %s...",
    "Sorting layers...",
    "Moving layer %s down...",
    "Moving layer %s up...",
    "Inserting layer from %s...",
    "Deleting layer %s...",
    "Deleting all inactive layers...",
    "Activating layer %s...",
    "Toggling layer state%s...",
    "Copying scenery files...",
    "Removing scenery files in layer %s...",
    "Scanning for new scenery...",
    "Checking scenery.cfg...",
    "Searching for '%s'...",
    "Deleting layer '%s'...",
    "",
    "",
    "Removing files in %s...",
    "Inactivating matching files in layer '%s'...",
    "Activating matching files in layer '%s'...",
    "%s",
    "Listing new scenery found within %s...",
    "Listing inactive bgl files found within %s...",
    "Creating layer grouping...",
    "Sorting areas by group number...",
    "Sorting areas alphabetically by group path...",
    "Moving group number %s up...",
    "Moving group number%s down...",
    "Removing group allocations...",
    "Activating configuration from file %s...",
    "Saving configuration to file %s...",
    "Renaming scenery titles...",
    "Searching for group allocation of %s...",
    "Sorting groups by scenery content...",
    "Entering console mode...",
    "Quitting console mode...",
    "Saving current console command list to %s...",
    "Loading console command list from %s...",
    "Appending current console command list to %s...",
    "(De-)activating all addon scenery...",
    "(De-)activating group number '%s'...",
    "(De-)activating sceneries named %s...",
    "Inserting layer from %s...",
    "Deleting layer '%s'...",
    "Usage: fslumara < command line option >",
    "Valid command line options are listed in the manual/readme file!",
    "Scenery or source path does not exist!",
    "Batch file does not exist!",
    "Already in batch mode!",
    "Configuration file does not exist!",
    "Command not allowed in batch mode!",
    "Batch commands not possible during console mode!",
    "Scenery configuration found at:",
    "Could not determine installed FS versions or 'scenery.cfg' location!",
    "Results of scenery.cfg check:",
    "Duplicate layer=nnn or area.nnn detected during loading!",
    "List of added scenery folders:",
    "List of (in)activated BGL files:",
    "Layer:" + std::string(3, ' ') + "%s",
    "Version: %s",
    "Filter:" + std::string(2, ' ') + "%s",
    "List of new scenery folders",
    "List of inactive scenery files",
    "List of scenery groups:",
    "Enter scenery destination path [FS Addon Scenery]:" + std::string(1, ' '),
    "Enter scenery title [New scenery]:" + std::string(17, ' '),
    "Processing batch file '%s'...",
    "FS9's pending NewScenery.cfg applied; the previous scenery.cfg is now OldScenery.cfg",
    "Using the Proton prefix %s",
    " - folder cannot be looked at: %s",
    " - folder cannot be looked at, area kept: %s",
    "Backup %s exists already: '%s' not inserted",
    "Writing the simulator's name and folder to %s...",
    "Options, their arguments and what they do:",
    "show this list of options",
    "show the program's version",
    "The manual describes each option with examples (man fslumara, docs/manual.md).",
    "%s version %s",
    "Folder %s is in the library already, as '%s': not inserted",
    "Folder %s holds no scenery folder: '%s' not inserted",
    "The library holds %s areas, the most it can: '%s' not inserted",
    "Layer number %s cannot be taken: '%s' not inserted",
    "Folder %s is the simulator's own folder: '%s' not inserted",
    "No area has the title '%s': nothing removed",
    "Area '%s' is required: nothing removed",
    "No area has the folder %s: nothing removed",
    "Backup %s had no area left: replaced by a fresh one for '%s'",
    "Backup %s had no area left: deleted",
    "Backup %s could not be deleted: %s",
    "Passing over version %s: its folder %s is not there",
    "Cannot copy \"%s\" to \"%s\"",
    "Cannot delete \"%s\"",
    "Cannot remove folder \"%s\"",
    "Files not copied or deleted: %s - the first: %s",
    "Destination %s is a file - nothing copied!",
    "",
};

TEST(MessageTableTest, EveryEntryIsExact) {
  TCapturingProgObj prog;
  prog.SetMessages(kMessageTable);
  ASSERT_EQ(kExpected.size(), 97u);
  ASSERT_EQ(prog.Messages().Count(), 97);
  for (int i = 0; i < 97; ++i) EXPECT_EQ(prog.Messages().Strings(i), kExpected[i]) << "entry " << i;
  // The two installer prompts end in the same column.
  EXPECT_EQ(prog.Messages().Strings(65).size(), 51u);
  EXPECT_EQ(prog.Messages().Strings(66).size(), 51u);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "frame/exceptions.h"
#include "frame/message_numbers.h"
#include "frame/testing/capturing_program.h"

namespace {

int Placeholders(const std::string& text) {
  int count = 0;
  for (size_t p = text.find("%s"); p != std::string::npos; p = text.find("%s", p + 2)) ++count;
  return count;
}

// The messages whose callers fill two "%s"; every other caller fills one at most.
const int kTwoArguments[] = {kMsgProtonPrefixPassedOver,
                             kMsgSimulatorPassedOver,
                             kMsgVersion,
                             kMsgBackupExists,
                             kMsgFolderInLibrary,
                             kMsgNoSceneryFolder,
                             kMsgLibraryFull,
                             kMsgNoLayerNumber,
                             kMsgSimulatorFolderItself,
                             kMsgStaleBackupReplaced,
                             kMsgBackupNotDeleted,
                             kMsgRemovalRefused,
                             kMsgCopyRefused,
                             kMsgNotCopied,
                             kMsgFilesNotHandled};

TEST(MessagesTest, EveryNumberHasATextWithThePlaceholdersItsCallersFill) {
  for (int i = 0; i < kMessageCount; ++i) {
    ASSERT_NE(kMessageTexts[i], nullptr) << "message " << i;
    const std::string text = kMessageTexts[i];
    EXPECT_FALSE(text.empty()) << "message " << i;
    if (std::find(std::begin(kTwoArguments), std::end(kTwoArguments), i) != std::end(kTwoArguments))
      EXPECT_EQ(Placeholders(text), 2) << "message " << i << ": " << text;
    else
      EXPECT_LE(Placeholders(text), 1) << "message " << i << ": " << text;
  }
}

TEST(MessagesTest, TheResultCodesOfTheCheckHaveTheirMessagesInARow) {
  // ReportResult counts from kMsgFolderMissing for the codes -2 to -7.
  const int in_order[] = {kMsgFolderMissing, kMsgBatchFileMissing, kMsgAlreadyInBatch,
                          kMsgFileMissing,   kMsgNotInBatch,       kMsgBatchInConsole};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(in_order[i], kMsgFolderMissing + i);
}

TEST(MessagesTest, TheInstallerPromptsEndInTheSameColumn) {
  EXPECT_EQ(std::string(kMessageTexts[kMsgAskDestination]).size(), 51u);
  EXPECT_EQ(std::string(kMessageTexts[kMsgAskTitle]).size(), 51u);
}

TEST(MessagesTest, TheProgramObjectPrintsTheListsTexts) {
  TCapturingFrame prog;
  EXPECT_EQ(prog.FormatMsg(kMsgFindPath, "C:\\FSX"), "Searching for C:\\FSX...");
  EXPECT_EQ(prog.FormatMsg(kMsgRemovalRefused, "C:\\", "is the root of a drive"),
            "Folder C:\\ is the root of a drive - nothing removed!");
  EXPECT_EQ(prog.FormatMsg(kMsgNotCopied, "a", "b"), "Cannot copy \"a\" to \"b\"");
  prog.WriteMsg(kMsgFoundTitle, "-1");
  EXPECT_EQ(prog.Take(), "  Result (-1 = no): -1\n");
  EXPECT_THROW(prog.FormatMsg(kMessageCount, "x"), EListError);
}

}  // namespace

#include "operations/folder_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "frame/message_numbers.h"
#include "frame/testing/capturing_program.h"

namespace {

// Keeps both streams in one text, in the order they were written; an error line shows as
// "!" and the line.
class TOneStreamFrame : public TCapturingFrame {
 public:
  TOneStreamFrame() {
    std::string table;
    for (int i = 0; i <= kMsgNotDeleted; ++i) table += "\"%s|%s\",";
    SetMessages(table);
  }
  void WriteErrorLine(const std::string& text) override { output += "!" + text + "\n"; }
};

TEST(FolderProgressTest, OnlyTheWritingThreadWritesAndLinesFollowTheDotsBeforeThem) {
  TOneStreamFrame prog;
  TFolderProgress progress(&prog);
  // A full batch is written at once.
  progress.Dot(64);
  EXPECT_EQ(prog.Take(), std::string(64, '.'));

  std::thread helper([&] {
    progress.Dot(2);
    progress.NotHandled(kMsgNotDeleted, "C:\\a\\x.bgl", "", "The file is read-only");
    progress.Dot();
    progress.Write();
  });
  helper.join();
  EXPECT_EQ(prog.Take(), "") << "a helper's dots and lines wait for the writing thread";
  EXPECT_EQ(progress.Failures(), 1);

  // The dots counted before the write come first, then a line end, then the line.
  progress.Write();
  EXPECT_EQ(prog.Take(), "...\n!C:\\a\\x.bgl|: The file is read-only\n");
  EXPECT_FALSE(progress.DotsOnLine());

  // On the writing thread a line is written at once, with no line end when no dots are on
  // the line.
  progress.NotHandled(kMsgNotCopied, "C:\\b", "D:\\b", "Access denied");
  EXPECT_EQ(prog.Take(), "!C:\\b|D:\\b: Access denied\n");
  EXPECT_EQ(progress.Failures(), 2);
  EXPECT_EQ(progress.FirstFailure(), "C:\\a\\x.bgl|: The file is read-only");
}

TEST(FolderProgressTest, WhatIsStillCountedIsWrittenAtTheEnd) {
  TOneStreamFrame prog;
  {
    TFolderProgress progress(&prog);
    std::thread helper([&] { progress.Dot(3); });
    helper.join();
    EXPECT_EQ(prog.output, "");
  }
  EXPECT_EQ(prog.Take(), "...");
}

}  // namespace

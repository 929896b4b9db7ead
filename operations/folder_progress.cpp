#include "operations/folder_progress.h"

#include <utility>
#include <vector>

#include "frame/message_sink.h"

void TFolderProgress::Dot(int count) {
  if (count == 0) return;
  FCounted.fetch_add(count, std::memory_order_relaxed);
  WriteWhenDue();
}

void TFolderProgress::WriteWhenDue() {
  if (!OnWritingThread()) return;
  constexpr int kBatch = 64;
  constexpr auto kInterval = std::chrono::milliseconds(100);
  FPending += FCounted.exchange(0, std::memory_order_relaxed);
  if (FPending >= kBatch || std::chrono::steady_clock::now() - FLastDots >= kInterval) Write();
}

void TFolderProgress::Write() {
  if (!OnWritingThread()) return;
  FPending += FCounted.exchange(0, std::memory_order_relaxed);
  if (FPending > 0) {
    FSink->WriteText(std::string(FPending, '.'));
    FPending = 0;
    FDotsOnLine = true;
    FLastDots = std::chrono::steady_clock::now();
  }
  const std::vector<std::string> lines = FFailures.TakeLines();
  if (lines.empty()) return;
  // On a console that shows both streams, each line starts a line of its own.
  if (FDotsOnLine) FSink->WriteEmptyLine();
  FDotsOnLine = false;
  for (const std::string& line : lines) FSink->WriteErrorLine(line);
}

void TFolderProgress::NotHandled(int index, const std::string& path, const std::string& path2,
                                 const std::string& why) {
  FFailures.Add(FSink->FormatMsg(index, path, path2) + ": " + why);
  Write();
}

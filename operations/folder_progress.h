// The console output of a folder command while it works: a dot for each file handled,
// written in small batches, and the line of each file or folder that could not be handled,
// written in order after the dots that came before it. One thread writes, the one that made
// the object; the others' dots and lines wait for it.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "operations/failure_report.h"

class TMessageSink;

class TFolderProgress {
 public:
  explicit TFolderProgress(TMessageSink* sink) : FSink(sink) {}
  // Writes what is still waiting.
  ~TFolderProgress() { Write(); }
  TFolderProgress(const TFolderProgress&) = delete;
  TFolderProgress& operator=(const TFolderProgress&) = delete;

  // |count| dots, from any thread. The writing thread writes them at least every tenth of
  // a second and every 64 dots, rather than one write per file.
  void Dot(int count = 1);
  // Writes the dots counted so far when they are due; a call from another thread writes
  // nothing.
  void WriteWhenDue();
  // Writes the dots counted so far, then the lines waiting; on the writing thread, at the
  // end of each folder. A call from another thread writes nothing.
  void Write();
  // Counts a file or folder that could not be handled, from any thread: its line is
  // message |index| with |path| and |path2|, then the system's reason |why|. The writing
  // thread writes it at once, another leaves it to that thread's next write.
  void NotHandled(int index, const std::string& path, const std::string& path2,
                  const std::string& why);

  // How many were not handled so far, and the first one's line.
  int Failures() const { return FFailures.Count(); }
  const std::string& FirstFailure() const { return FFailures.First(); }
  // True while the console line holds dots that no line end has followed.
  bool DotsOnLine() const { return FDotsOnLine; }

 private:
  bool OnWritingThread() const { return std::this_thread::get_id() == FWriter; }

  TMessageSink* FSink;
  TFailureReport FFailures;
  const std::thread::id FWriter = std::this_thread::get_id();
  // Dots counted by any thread and not yet taken by the writing one.
  std::atomic<int> FCounted{0};
  // The writing thread's own: dots taken and not yet written, and when it last wrote some.
  int FPending = 0;
  std::chrono::steady_clock::time_point FLastDots = std::chrono::steady_clock::now();
  bool FDotsOnLine = false;
};

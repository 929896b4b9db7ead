// The files and folders that a folder command could not handle: how many, the first one's
// line, and the lines still to be written. Safe to use from several threads at once.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class TFailureReport {
 public:
  // Counts one more, whose line is |line|.
  void Add(std::string line);
  int Count() const { return FCount.load(std::memory_order_relaxed); }
  // The first line added; read once no thread adds any more.
  const std::string& First() const { return FFirst; }
  // The lines added since the last call, in the order they came.
  std::vector<std::string> TakeLines();

 private:
  std::mutex FLock;
  std::atomic<int> FCount{0};
  std::string FFirst;
  std::vector<std::string> FLines;
};

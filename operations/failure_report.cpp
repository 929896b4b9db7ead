#include "operations/failure_report.h"

#include <utility>

void TFailureReport::Add(std::string line) {
  const std::lock_guard<std::mutex> hold(FLock);
  if (FCount.fetch_add(1) == 0) FFirst = line;
  FLines.push_back(std::move(line));
}

std::vector<std::string> TFailureReport::TakeLines() {
  std::vector<std::string> lines;
  // The success path takes no lock.
  if (Count() == 0) return lines;
  const std::lock_guard<std::mutex> hold(FLock);
  lines.swap(FLines);
  return lines;
}

#include "platform/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Each step marks its index once it is done; a step that ran twice, was left out or was
// still running when ParallelFor returned shows as a count other than one.
void ExpectEachIndexOnce(size_t count) {
  std::vector<std::atomic<int>> done(count);
  ParallelFor(count, [&](size_t i) {
    if (i % 97 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done[i].fetch_add(1);
  });
  for (size_t i = 0; i < count; ++i)
    ASSERT_EQ(done[i].load(), 1) << "index " << i << " of " << count;
}

TEST(ParallelForTest, RunsEveryIndexOnceAndReturnsWhenAllAreDone) {
  for (const size_t count : {0, 1, 2, 3, 8, 1000, 20000}) ExpectEachIndexOnce(count);
}

TEST(ParallelForTest, AStepMayRunARangeOfItsOwn) {
  // As a removal walks sub-folders side by side and each deletes its files side by side.
  constexpr size_t kOuter = 24, kInner = 300;
  std::vector<std::atomic<int>> done(kOuter * kInner);
  ParallelFor(kOuter, [&](size_t i) {
    ParallelFor(kInner, [&](size_t j) { done[i * kInner + j].fetch_add(1); });
  });
  for (size_t k = 0; k < done.size(); ++k) ASSERT_EQ(done[k].load(), 1) << k;
}

TEST(ParallelForTest, AnErrorOfAStepComesOutOnTheCallersThread) {
  for (const size_t count : {1, 1000}) {
    std::atomic<int> running{0};
    EXPECT_THROW(ParallelFor(count,
                             [&](size_t i) {
                               running.fetch_add(1);
                               if (i == count / 2) throw std::runtime_error("step failed");
                               running.fetch_sub(1);
                             }),
                 std::runtime_error)
        << count;
    // Nothing still runs once it has come out: only the step that threw left the count up.
    EXPECT_EQ(running.load(), 1) << count;
  }
}

TEST(ParallelForTest, CallersOnSeveralThreadsEachGetTheirWholeRange) {
  constexpr int kCallers = 4;
  std::vector<std::thread> callers;
  callers.reserve(kCallers);
  std::atomic<int> failures{0};
  for (int c = 0; c < kCallers; ++c) {
    callers.emplace_back([&failures] {
      for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> done(500);
        ParallelFor(done.size(), [&](size_t i) { done[i].fetch_add(1); });
        for (auto& d : done) failures += d.load() != 1;
      }
    });
  }
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace platform

#include "platform/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr unsigned kMostHelpers = 3;

// One range being run. It lives on its caller's stack; the caller returns only when every
// step has returned and no other thread holds the job any more.
struct Job {
  const std::function<void(size_t)>* step;
  size_t count;
  std::atomic<size_t> next{0};
  std::atomic<size_t> finished{0};
  unsigned holders = 0;      // other threads working on it; under the crew's mutex
  std::exception_ptr error;  // the first a step threw; under the crew's mutex
};

// The helper threads, started on first use. Only an idle helper takes up steps, and a
// caller waits only for steps that other threads have under way: a step may run a range of
// its own without threads ever waiting for each other in a circle, and a thread's stack
// grows only as deep as the ranges nest. The crew is never destroyed: its threads end with
// the process, wherever it exits from.
class Crew {
 public:
  explicit Crew(unsigned helpers) {
    for (unsigned i = 0; i < helpers; ++i) {
      try {
        std::thread([this] { Serve(); }).detach();
      } catch (const std::system_error&) {
        break;  // fewer helpers, or none: the callers do the rest
      }
    }
  }

  void Run(size_t count, const std::function<void(size_t)>& step) {
    Job job;
    job.step = &step;
    job.count = count;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      open_.push_back(&job);
    }
    wake_.notify_all();
    Work(&job);
    // Every step left is under way on another thread, which never waits for this one.
    std::unique_lock<std::mutex> lock(mutex_);
    Close(&job);
    done_.wait(lock, [&] { return job.finished.load() == count && job.holders == 0; });
    if (job.error) std::rethrow_exception(job.error);
  }

 private:
  void Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      Job* job = Pick();
      if (job == nullptr) {
        wake_.wait(lock);
        continue;
      }
      lock.unlock();
      Work(job);
      lock.lock();
      Release(job);
    }
  }

  // An open range with steps left, held for the calling thread; null when there is none.
  // Under the mutex.
  Job* Pick() {
    for (Job* job : open_) {
      if (job->next.load(std::memory_order_relaxed) < job->count) {
        ++job->holders;
        return job;
      }
    }
    return nullptr;
  }

  // Under the mutex.
  void Release(Job* job) {
    --job->holders;
    done_.notify_all();
  }

  // Under the mutex: no thread picks the job after this.
  void Close(Job* job) { open_.erase(std::find(open_.begin(), open_.end(), job)); }

  void Work(Job* job) {
    for (;;) {
      const size_t i = job->next.fetch_add(1, std::memory_order_relaxed);
      if (i >= job->count) return;
      try {
        (*job->step)(i);
      } catch (...) {
        // Thrown again on the caller's thread, where the program's error handling is.
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!job->error) job->error = std::current_exception();
      }
      if (job->finished.fetch_add(1) + 1 == job->count) {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_.notify_all();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<Job*> open_;  // the ranges whose callers are still handing out steps
};

unsigned Helpers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : std::min(cores - 1, kMostHelpers);
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& step) {
  static const unsigned helpers = Helpers();
  if (count < 2 || helpers == 0) {
    for (size_t i = 0; i < count; ++i) step(i);
    return;
  }
  static Crew* const crew = new Crew(helpers);
  crew->Run(count, step);
}

}  // namespace platform

/*
 * Runs queued jobs on a few threads that share one queue, one mutex and one condition variable.
 * Add queues a job and wakes a thread, whose Loop takes it from the front and runs it with the
 * mutex released. Stop ends the threads and lowers its flag again, so a later Add can start new
 * ones.
 */
#include "engine/platform/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace engine {
namespace {

class Pool {
 public:
  ~Pool() { Stop(); }

  void Add(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    if (stopping_) return;  // shutting down: the dropped job reports a broken promise
    if (threads_.empty()) Start();
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }

  void Stop() {
    std::vector<std::thread> threads;
    std::deque<std::function<void()>> dropped;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      threads.swap(threads_);
      dropped.swap(queue_);
      wake_.notify_all();
    }
    // Joined without the mutex: a worker needs it to wake and see stopping_, so joining under the
    // lock would deadlock.
    for (auto& t : threads) t.join();
    dropped.clear();  // outside the lock: dropping a job breaks its promise
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }

  // hardware_concurrency may return 0 when the count is unknown, which gives 2 threads; 16 cores
  // give 4.
  int Count() const { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u)); }

 private:
  void Start() {
    for (int i = 0; i < Count(); ++i) threads_.emplace_back([this] { Loop(); });
  }

  void Loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      job();  // a packaged task keeps its own exception
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void Workers::Enqueue(std::function<void()> job) { ThePool().Add(std::move(job)); }

void Workers::Shutdown() { ThePool().Stop(); }

int Workers::ThreadCount() { return ThePool().Count(); }

}  // namespace engine

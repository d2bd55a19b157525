#pragma once
// A small pool of worker threads for blocking work (transfers, decoding). Run returns a Task that the
// main thread polls with IsDone; a job's exception is kept in its task and thrown again by Get. The pool
// starts on first use and Shutdown (also run at exit) joins it: jobs already running finish, jobs still
// queued are dropped, and their tasks report done with a broken promise.
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>

namespace engine {

/// The lock for state shared with workers.
using Lock = std::mutex;
using Locked = std::lock_guard<Lock>;

template <class T>
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_future<T> future) : future_(std::move(future)) {}

  /// False for a task that was never started.
  bool Valid() const { return future_.valid(); }
  /// The job has finished (or was dropped at shut-down).
  bool IsDone() const {
    return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  void Wait() const { future_.wait(); }
  /// Waits, then returns the result or throws what the job threw.
  decltype(auto) Get() const { return future_.get(); }

 private:
  std::shared_future<T> future_;
};

class Workers {
 public:
  /// Queues `fn` for a worker thread.
  template <class F>
  static auto Run(F&& fn) -> Task<std::invoke_result_t<std::decay_t<F>>> {
    using R = std::invoke_result_t<std::decay_t<F>>;
    auto job = std::make_shared<std::packaged_task<R()>>(std::forward<F>(fn));
    Task<R> task(job->get_future().share());
    Enqueue([job] { (*job)(); });
    return task;
  }

  /// Joins the workers; a later Run starts them again.
  static void Shutdown();
  static int ThreadCount();

 private:
  static void Enqueue(std::function<void()> job);
};

}  // namespace engine

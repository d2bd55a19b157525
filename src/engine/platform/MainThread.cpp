/*
 * Keeps one process-wide job queue behind a mutex, filled by Post from any thread and emptied by
 * Drain on the scene's update. The lock is held only to touch the queue, not while jobs run.
 */
#include "engine/platform/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> jobs;
  std::thread::id owner;
};

Queue& TheQueue() {
  static Queue* queue = new Queue();  // never destroyed: workers may post during shut-down
  return *queue;
}

}  // namespace

MainThread::MainThread(Engine& engine) {
  {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().owner = std::this_thread::get_id();
  }
  // The scene ends before the modules, so the listener never outlives this module.
  engine.GetScene().UpdateListeners().Connect([](float) { Drain(); });
}

MainThread::~MainThread() {
  // Declared outside the locked block so the jobs are destroyed after the unlock: a captured
  // object's destructor may call Post, which would deadlock on the held mutex.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(TheQueue().mutex);
    dropped.swap(TheQueue().jobs);
  }
}

void MainThread::Post(std::function<void()> job) {
  std::lock_guard lock(TheQueue().mutex);
  TheQueue().jobs.push_back(std::move(job));
}

void MainThread::Drain() {
  std::deque<std::function<void()>> jobs;
  {
    std::lock_guard lock(TheQueue().mutex);
    // Taking the whole queue lets a job call Post without deadlock; what it posts waits for the
    // next Drain.
    jobs.swap(TheQueue().jobs);
  }
  for (auto& job : jobs) {
    try {
      job();
    } catch (const std::exception& e) {
      Log::Exception(std::string("main-thread job: ") + e.what());
    } catch (...) {
      Log::Exception("main-thread job: unknown exception");
    }
  }
}

std::size_t MainThread::Pending() {
  std::lock_guard lock(TheQueue().mutex);
  return TheQueue().jobs.size();
}

// False on every thread until a module has been made, as the owner id then names no thread.
bool MainThread::IsMainThread() {
  std::lock_guard lock(TheQueue().mutex);
  return TheQueue().owner == std::this_thread::get_id();
}

}  // namespace engine

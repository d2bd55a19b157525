/*
 * Checks that Workers runs jobs on other threads and hands back results or exceptions through
 * tasks, and that callbacks given to MainThread::Post run on the main thread during Engine::Frame.
 * The waits for a condition poll with a time limit, so a job that never gets there fails the test
 * and doesn't hang it. The worker pool is shared by all the tests here and starts again by itself
 * after a shutdown.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Workers.h"

namespace {

using namespace std::chrono_literals;
using engine::MainThread;
using engine::Workers;

// Polls like a frame loop would, giving up after `limit`.
template <class F>
bool Eventually(F done, std::chrono::milliseconds limit = 2000ms) {
  // The steady clock can't jump when the system time is changed. The condition is tested before
  // the limit, so it is looked at once even with a limit of zero, and once more after the last
  // sleep.
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(Workers, RunsOffTheCallingThreadAndKeepsResultsAndExceptions) {
  auto caller = std::this_thread::get_id();
  auto id = Workers::Run([] { return std::this_thread::get_id(); });
  auto value = Workers::Run([] { return 42; });
  // The return type is spelled out because the body only throws; without it this would be a task
  // of void. The exception is kept in the task and thrown again by Get.
  auto fails = Workers::Run([]() -> int { throw std::runtime_error("no luck"); });
  ASSERT_TRUE(Eventually([&] { return id.IsDone() && value.IsDone() && fails.IsDone(); }));
  EXPECT_NE(id.Get(), caller);
  EXPECT_EQ(value.Get(), 42);
  EXPECT_THROW(fails.Get(), std::runtime_error);
  // A task with no job behind it can be asked, and answers that it isn't done.
  EXPECT_FALSE(engine::Task<int>().IsDone());
}

TEST(Workers, JobsRunSideBySide) {
  ASSERT_GE(Workers::ThreadCount(), 2);
  // Each waits for the other: they finish only if two run at once.
  std::atomic<int> arrived{0};
  // The limit makes a lone job return false after a second instead of holding its thread for good.
  auto meet = [&] {
    ++arrived;
    return Eventually([&] { return arrived.load() == 2; }, 1000ms);
  };
  auto a = Workers::Run(meet), b = Workers::Run(meet);
  EXPECT_TRUE(a.Get());
  EXPECT_TRUE(b.Get());
}

TEST(Workers, ShutdownFinishesRunningJobsDropsQueuedOnesAndRestarts) {
  std::atomic<bool> release{false};
  std::atomic<int> started{0};
  std::vector<engine::Task<bool>> running;
  // One blocked job for each thread fills the pool, so the job added afterwards can only wait in
  // the queue.
  for (int i = 0; i < Workers::ThreadCount(); ++i)
    running.push_back(Workers::Run([&] {
      ++started;
      return Eventually([&] { return release.load(); });
    }));
  // Without this wait, Shutdown could find some of these jobs still queued and drop them too.
  ASSERT_TRUE(Eventually([&] { return started.load() == Workers::ThreadCount(); }));
  std::atomic<bool> queuedRan{false};
  auto queued = Workers::Run([&] { queuedRan = true; });

  // Shutdown blocks this thread, so another one has to let the jobs go. The delay gives Shutdown
  // time to begin while the pool is still full; released earlier, a thread could pick up the
  // queued job.
  std::thread releaser([&] {
    std::this_thread::sleep_for(100ms);
    release = true;
  });
  Workers::Shutdown();  // joins: returns once the running jobs have seen the release
  releaser.join();
  for (auto& t : running) EXPECT_TRUE(t.IsDone() && t.Get());
  // The task of a dropped job counts as done and Get throws, so nobody waits for it forever.
  EXPECT_TRUE(queued.IsDone());
  EXPECT_THROW(queued.Get(), std::future_error);
  EXPECT_FALSE(queuedRan);

  EXPECT_EQ(Workers::Run([] { return 7; }).Get(), 7);
  Workers::Shutdown();
  Workers::Shutdown();  // idle and repeated: returns at once
}

class MainThreadTest : public ::testing::Test {
 protected:
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  MainThread& queue = engine.Get<MainThread>();
  engine::LogCapture log;
};

TEST_F(MainThreadTest, RunsPostsInOrderOnceAFrameAndIsolatesExceptions) {
  std::vector<std::string> ran;
  MainThread::Post([&] { ran.push_back("first"); });
  MainThread::Post([] { throw std::runtime_error("spoilt broth"); });
  MainThread::Post([&] {
    ran.push_back("third");
    // Posted while the queue is being run, so it waits for the next frame. A callback that posts
    // itself again therefore can't keep a frame from ending.
    MainThread::Post([&] { ran.push_back("next frame"); });
  });
  EXPECT_TRUE(ran.empty());  // nothing runs inside Post
  engine.Frame(0);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "spoilt broth"));
  EXPECT_EQ(MainThread::Pending(), 1u);
  engine.Frame(0);
  EXPECT_EQ(ran.back(), "next frame");
  EXPECT_EQ(MainThread::Pending(), 0u);
}

TEST_F(MainThreadTest, WorkersHandResultsBackToTheMainThread) {
  EXPECT_TRUE(MainThread::IsMainThread());
  std::vector<int> seen;
  bool onMain = true;
  std::vector<engine::Task<void>> jobs;
  for (int i = 0; i < 20; ++i)
    jobs.push_back(Workers::Run([&, i] {
      MainThread::Post([&, i] {
        seen.push_back(i);
        onMain = onMain && MainThread::IsMainThread();
      });
    }));
  // All twenty posts must be queued before the single frame below. Jobs may finish in any order,
  // so the count is checked and not the sequence.
  for (auto& j : jobs) j.Wait();
  engine.Frame(0);
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_TRUE(onMain);
}

}  // namespace

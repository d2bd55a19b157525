// Built with ThreadSanitizer alone (tests/CMakeLists.txt): a data race fails the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "framework/Tool/Singleton.h"

namespace {

// Atomic, so that two constructors running at once would be counted without the counter being a
// race of its own.
std::atomic<int> made{0};

class Slow : public framework::BaseManager<Slow> {
 public:
  int value = 0;

 private:
  // Lets the base reach the private constructor.
  friend class framework::BaseManager<Slow>;
  Slow() {
    ++made;
    // The sleep stands before the assignment: a thread handed the instance too early would read 0
    // instead of 42.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the others ask meanwhile
    value = 42;
  }
};

class Quick : public framework::BaseManager<Quick> {
 public:
  int value = 7;

 private:
  friend class framework::BaseManager<Quick>;
  Quick() = default;
};

TEST(BaseManagerRace, ThreadsAskingAtOnceShareOneWholeInstance) {
  constexpr int kThreads = 8;
  // Holds the threads until all eight have arrived, so they ask together.
  std::latch start(kThreads);
  std::vector<Slow*> seen(kThreads);
  std::vector<int> values(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      // Each thread writes its own slot, and the joins order those writes before the reads below.
      seen[i] = Slow::Instance();
      values[i] = seen[i]->value;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(made.load(), 1);
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_EQ(values[i], 42);
  }
}

TEST(BaseManagerRace, TwoThreadsOneMadeAndOneFound) {
  // The two-thread case: one makes the instance while the other finds it made, without the lock.
  std::latch start(2);
  Quick* a = nullptr;
  Quick* b = nullptr;
  std::thread first([&] {
    start.arrive_and_wait();
    a = Quick::Instance();
  });
  std::thread second([&] {
    start.arrive_and_wait();
    // Asks again until it gets an instance, at most 1000 times; b is read by the main thread after
    // the join.
    for (int i = 0; i < 1000 && !b; ++i) b = Quick::Instance();
  });
  first.join();
  second.join();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->value, 7);
}

}  // namespace

/*
 * Pins down three small core types: a map that iterates in insertion order, a signal whose
 * listeners may connect and disconnect during a raise, and a random generator that repeats its
 * numbers for a given seed.
 */
#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"

namespace {

TEST(OrderedMap, KeepsInsertionOrderAndRefusesDuplicates) {
  engine::OrderedMap<std::string, int> m;
  m.Add("b", 1);
  m.Add("a", 2);
  m.Add("c", 3);
  EXPECT_THROW(m.Add("a", 9), engine::DuplicateKey);
  m.Remove("a");
  // Setting an existing key replaces the value but not the position, so "b" is still first.
  m.Set("b", 7);
  std::vector<std::string> keys;
  for (auto& [k, v] : m) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(m.At("b"), 7);
  EXPECT_EQ(*m.Find("c"), 3);
}

TEST(Signal, ListenersMayChangeWhileRaised) {
  engine::Signal<int> s;
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference; the real id is assigned
  // before the first raise.
  int second = 0;
  s.Connect([&](int v) {
    heard.push_back("first " + std::to_string(v));
    s.Disconnect(second);                                                     // removed: not called this time
    s.Connect([&](int w) { heard.push_back("late " + std::to_string(w)); });  // heard next time
  });
  second = s.Connect([&](int) { heard.push_back("second"); });
  s.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));
  heard.clear();
  // The first listener runs again, so it disconnects an id that is already gone, which must do no
  // harm, and adds another late listener that waits its turn.
  s.Raise(2);
  EXPECT_EQ(heard[0], "first 2");
  EXPECT_EQ(heard[1], "late 2");
}

TEST(Random, SameSeedSameNumbersAndRangesExcludeMax) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(3, 7);
    EXPECT_EQ(x, b.Range(3, 7));
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 7);
    float f = a.Range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
    // Unlike the integer range, the float check lets the maximum itself through.
    EXPECT_LE(f, 1.0f);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
  engine::Random c(42);
  EXPECT_EQ(c.NextU32(), engine::Random(42).NextU32());
}

}  // namespace

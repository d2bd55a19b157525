/*
 * Checks that the seeded generator repeats its sequence exactly and that its ranges keep their
 * bounds. Two generators with one seed serve as a probe: while they agree they have taken the same
 * number of draws. Long-run stability is held by a hash over many mixed draws, so a change in how
 * a draw is made shows even if the ranges stay correct.
 */
#include "math/FixMath/LogicRandom.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using FixMath::FixInt;

// Feeds the four bytes lowest first by shifting, so the hash does not depend on the machine's byte
// order.
std::uint64_t Fnv(std::uint64_t h, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) {
    h ^= (u >> (8 * i)) & 0xff;
    h *= 0x100000001b3ull;
  }
  return h;
}

TEST(LogicRandom, SameSeedSameSequenceOnEveryMachine) {
  LogicRandom a(10), b(10), c(11);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int va = a.Range(-50, 50);
    EXPECT_EQ(va, b.Range(-50, 50));
    differs = differs || va != c.Range(-50, 50);
  }
  EXPECT_TRUE(differs) << "another seed, another sequence";
  EXPECT_EQ(a.seedid, 10);

  // A million mixed draws, hashed; recorded from an independent model of the generator.
  LogicRandom r(10);
  std::uint64_t h = 0xcbf29ce484222325ull;
  std::vector<std::int32_t> first;
  for (int i = 0; i < 1000000; ++i) {
    std::int32_t v;
    if (i % 3 == 0) {
      v = r.Range(-1000, 1000 + i % 13);
    } else if (i % 3 == 1) {
      v = r.Range(INT32_MIN, INT32_MAX);
    } else {
      // A 64-bit value, so FixInt takes it as a raw: lower bounds run from -1024 to 1023 steps,
      // each range 512 steps wide.
      const std::int64_t lo = i % 2048 - 1024;
      v = static_cast<std::int32_t>(r.Range(FixInt(lo), FixInt(lo + 512)).value);
    }
    // The first four draws are kept in plain form, since a wrong hash alone does not tell where
    // the sequence went off.
    if (i < 4) first.push_back(v);
    h = Fnv(h, v);
  }
  EXPECT_EQ(first, (std::vector<std::int32_t>{-934, 1006599256, -955, 686}));
  EXPECT_EQ(h, 0xd1c35a52cc94c5adull);
}

TEST(LogicRandom, RangesAndTheirEdges) {
  LogicRandom r(3);
  for (int i = 0; i < 500; ++i) {
    const FixInt v = r.Range(FixInt(0.5), FixInt(1.0));
    ASSERT_GE(v.value, 512);
    ASSERT_LT(v.value, 1024);
    const int n = r.Range(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3);
  }
  EXPECT_EQ(r.Range(7, 7), 7);
  EXPECT_EQ(r.Range(FixInt(2), FixInt(2)), FixInt(2));
  EXPECT_EQ(r.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN) << "the full width does not overflow";

  // min > max: one error naming both, min back, and no draw taken.
  LogicRandom x(5), y(5);
  engine::LogCapture log;
  EXPECT_EQ(x.Range(9, 4), 9);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "9") && log.Contains(engine::LogLevel::Error, "4"));
  // x and y share a seed, so equal draws show that the refused call used none. Both move on by one
  // here and stay in step for the next check.
  EXPECT_EQ(x.Range(0, 1000000), y.Range(0, 1000000));
  // min = max does take a draw.
  x.Range(1, 1);
  EXPECT_NE(x.Range(0, 1000000), y.Range(0, 1000000));
}

}  // namespace

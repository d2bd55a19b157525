/*
 * Checks the sine, cosine, arc cosine and atan2 tables in two ways. The first test pins their
 * sizes, the relations between their constants and a few entries that can be worked out by hand.
 * The second shows that the names inside and outside the FixMath namespace reach the same arrays,
 * then folds the four tables into one hash and compares it with a recorded value, so entries the
 * samples skip are covered too.
 */
#include "math/FixMath/LookupTables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One FNV-1a step per byte, low byte first. Shifting the unsigned copy, rather than reading
// memory, keeps the hash the same on hosts of either byte order.
std::uint64_t Fnv(std::uint64_t h, std::int32_t v) {
  unsigned char bytes[4];
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(u >> (8 * i));
  for (unsigned char b : bytes) {
    h ^= b;
    h *= 0x100000001b3ull;
  }
  return h;
}

template <class Sin, class Cos, class Acos, class Atan>
std::uint64_t HashTables(const Sin& sin, const Cos& cos, const Acos& acos, const Atan& atan) {
  // One running hash passes through the four tables, so their order is part of the result and must
  // match the order behind the recorded value.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (auto v : sin) h = Fnv(h, v);
  for (auto v : cos) h = Fnv(h, v);
  for (auto v : acos) h = Fnv(h, v);
  for (auto v : atan) h = Fnv(h, v);
  return h;
}

TEST(LookupTables, SizesConstantsAndSamples) {
  using FixMath::AcosLookupTable;
  using FixMath::Atan2LookupTable;
  using FixMath::SinCosLookupTable;
  EXPECT_EQ(SinCosLookupTable::sin_table.size(), 4096u);
  EXPECT_EQ(SinCosLookupTable::cos_table.size(), 4096u);
  EXPECT_EQ(AcosLookupTable::table.size(), 1025u);
  EXPECT_EQ(Atan2LookupTable::table.size(), 16384u);
  static_assert(SinCosLookupTable::NOM_MUL == SinCosLookupTable::COUNT * SinCosLookupTable::FACTOR);
  static_assert(Atan2LookupTable::DIM * Atan2LookupTable::DIM == Atan2LookupTable::COUNT);
  static_assert(AcosLookupTable::HALF_COUNT * 2 == AcosLookupTable::COUNT);

  struct Sample {
    std::int32_t got, want;
  };
  // Entries are scaled by 10000. Index 651 of 4096 is an angle of 0.9986 rad, whose sine 0.8407 is
  // stored as 8407. The arc cosine table runs from -1 to 1, so its middle entry, 512, is a quarter
  // turn, 15708. The atan2 index is y * 128 + x: 5 * 128 + 3 holds atan2(5, 3) = 1.0304.
  const Sample samples[] = {
      {SinCosLookupTable::sin_table[0], 0},
      {SinCosLookupTable::sin_table[1024], 10000},
      {SinCosLookupTable::sin_table[2048], 0},
      {SinCosLookupTable::sin_table[3072], -10000},
      {SinCosLookupTable::sin_table[651], 8407},
      {SinCosLookupTable::cos_table[651], 5415},
      {SinCosLookupTable::cos_table[2048], -10000},
      {AcosLookupTable::table[0], 31416},
      {AcosLookupTable::table[512], 15708},
      {AcosLookupTable::table[1024], 0},
      {Atan2LookupTable::table[0], 0},
      {Atan2LookupTable::table[127 * 128 + 127], 7854},
      {Atan2LookupTable::table[127 * 128], 15708},
      {Atan2LookupTable::table[5 * 128 + 3], 10304},
  };
  for (const auto& s : samples) EXPECT_EQ(s.got, s.want);
}

TEST(LookupTables, BothNamesReadOneStorageWithRecordedContents) {
  // Comparing addresses rather than contents tells one shared array from two equal copies.
  EXPECT_EQ(FixMath::SinCosLookupTable::sin_table.data(), ::SinCosLookupTable::sin_table.data());
  EXPECT_EQ(FixMath::SinCosLookupTable::cos_table.data(), ::SinCosLookupTable::cos_table.data());
  EXPECT_EQ(FixMath::AcosLookupTable::table.data(), ::AcosLookupTable::table.data());
  EXPECT_EQ(FixMath::Atan2LookupTable::table.data(), ::Atan2LookupTable::table.data());
  EXPECT_EQ(::SinCosLookupTable::getIndex(1, 1), FixMath::SinCosLookupTable::getIndex(1, 1));

  // Recorded from an independent model of the tables (exact rounding of the library functions).
  constexpr std::uint64_t kRecorded = 0x74612de0d909b8adull;
  EXPECT_EQ(HashTables(FixMath::SinCosLookupTable::sin_table, FixMath::SinCosLookupTable::cos_table,
                       FixMath::AcosLookupTable::table, FixMath::Atan2LookupTable::table),
            kRecorded);
  EXPECT_EQ(HashTables(::SinCosLookupTable::sin_table, ::SinCosLookupTable::cos_table,
                       ::AcosLookupTable::table, ::Atan2LookupTable::table),
            kRecorded);
}

}  // namespace

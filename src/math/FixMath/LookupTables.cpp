/*
 * Fills the sine, cosine, arccosine and arctangent tables from the floating-point library once,
 * then serves them as integers scaled by 10000. Lookups reach the shared storage through its
 * accessor, and the sizes reported separately must match the array lengths.
 */
#include "math/FixMath/LookupTables.h"

#include <array>
#include <cmath>
#include <numbers>

#include "math/FixMath/Float.h"
#include "math/FixMath/Wrap.h"

namespace FixMath::detail {

namespace {

struct Storage {
  std::array<std::int32_t, 4096> sin{};
  std::array<std::int32_t, 4096> cos{};
  std::array<std::int32_t, 1025> acos{};
  std::array<std::int32_t, 16384> atan2{};

  Storage() {
    for (int k = 0; k < 4096; ++k) {
      const double angle = 2.0 * std::numbers::pi * k / 4096.0;
      sin[static_cast<size_t>(k)] = RoundToInt32(std::sin(angle) * 10000.0);
      cos[static_cast<size_t>(k)] = RoundToInt32(std::cos(angle) * 10000.0);
    }
    for (int i = 0; i <= 1024; ++i) {
      acos[static_cast<size_t>(i)] = RoundToInt32(std::acos(i / 512.0 - 1.0) * 10000.0);
    }
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        atan2[static_cast<size_t>(y * 128 + x)] = RoundToInt32(std::atan2(y, x) * 10000.0);
      }
    }
  }
};

const Storage& Tables() {
  // A function-local static is built on the first call, even one made during another file's static
  // initialisation, and the language makes concurrent first calls wait.
  static const Storage storage;
  return storage;
}

}  // namespace

const std::int32_t* TableData(TableKind kind) {
  const Storage& s = Tables();
  switch (kind) {
    case TableKind::Sin:
      return s.sin.data();
    case TableKind::Cos:
      return s.cos.data();
    case TableKind::Acos:
      return s.acos.data();
    case TableKind::Atan2:
      break;
  }
  return s.atan2.data();
}

std::size_t TableSize(TableKind kind) {
  switch (kind) {
    case TableKind::Sin:
    case TableKind::Cos:
      return 4096;
    case TableKind::Acos:
      return 1025;
    case TableKind::Atan2:
      break;
  }
  return 16384;
}

int SinCosTable::getIndex(std::int64_t nom, std::int64_t den) {
  const std::int64_t divisor = Wrap::Mul(den, 62832);
  if (divisor == 0) return 0;
  // A quarter turn, 15708/10000, gives 15708 * 40960000 / (10000 * 62832) = 1024, a quarter of the
  // table.
  const std::int64_t share = Wrap::Div(Wrap::Mul(nom, NOM_MUL), divisor);
  // The mask also brings negative angles into range: -1024 becomes 3072, the same direction
  // counted forwards.
  return static_cast<int>(share & MASK);
}

}  // namespace FixMath::detail

/*
 * Write takes its operands from a single Operands generator and prints each operation as a name,
 * its operands and its results, separated by spaces. Two hash lines come first, standing for the
 * whole lookup tables and for a long run of LogicRandom draws. Floating values are printed as
 * their bit patterns, so a comparison of the text is a comparison of bits. The generator is
 * stateful: adding, dropping or moving a draw changes the operands that follow it, though both
 * sides of a comparison still agree if they are built from the same header.
 */
#pragma once
// Operand and result lines for both number families over fixed-seed operands, half of them edges. The
// math tests and the standalone driver write the same lines; an exact model recomputes every one.
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>

#include "math/FixInt/VInt.h"
#include "math/FixMath/FixIntMath.h"
#include "math/FixMath/LogicRandom.h"

namespace number_cases {

using FixMath::FixInt;
using FixMath::FixIntMath;

// Draws operands of each type from one random stream. The low bits of a draw choose between an
// edge value and a random one, and higher bits of the same draw choose the details.
class Operands {
 public:
  std::int64_t Long() {
    const std::uint64_t pick = random_.Next();
    if (pick % 2 == 0) {
      static constexpr std::int64_t kEdges[] = {0,
                                                1,
                                                1023,
                                                1024,
                                                1 << 21,
                                                1 << 24,
                                                std::int64_t{1} << 31,
                                                std::int64_t{1} << 53,
                                                std::numeric_limits<std::int64_t>::max(),
                                                3,
                                                1536,
                                                512};
      // Separate bit ranges of the same draw pick the edge, the nudge and the sign. Edge 1024 with
      // nudge -1 gives 1023, or -1023 when negated.
      const std::int64_t edge = kEdges[(pick >> 8) % std::size(kEdges)];
      const std::int64_t nudge = static_cast<std::int64_t>((pick >> 16) % 3) - 1;
      // The largest edge plus 1 leaves the range of the type, which is undefined for a plain
      // signed +, so the sum and the negation go through Wrap.
      const std::int64_t v = FixMath::Wrap::Add(edge, nudge);
      return (pick >> 24) % 2 ? FixMath::Wrap::Neg(v) : v;
    }
    // Random magnitudes across every width.
    const int bits = static_cast<int>((pick >> 8) % 64);
    const std::uint64_t r = random_.Next();
    // Keeps the low bits + 1 bits: with bits = 9 the mask is 1023. The case of 63 stands apart
    // because shifting a 64-bit value by 64 is undefined.
    const auto v = static_cast<std::int64_t>(bits == 63 ? r : r & ((std::uint64_t{1} << (bits + 1)) - 1));
    return (pick >> 20) % 2 ? FixMath::Wrap::Neg(v) : v;
  }
  // Narrowed from Long, so 32-bit operands come from the same edges and widths.
  std::int32_t Int() { return FixMath::Wrap::Low32(Long()); }
  float Float() {
    const std::uint64_t pick = random_.Next();
    if (pick % 2 == 0) {
      // In steps of 1/1024 the three ldexp(1.0f, -11) entries are 0.5, 1.5 and 2.5, exact ties
      // that tell rounding rules apart: half to even gives 0, 2, 2 and half away from zero gives
      // 1, 2, 3.
      static const float kEdges[] = {0.0f,
                                     -0.0f,
                                     0.5f,
                                     std::ldexp(1.0f, -11),
                                     3 * std::ldexp(1.0f, -11),
                                     5 * std::ldexp(1.0f, -11),
                                     std::ldexp(1.0f, 21),
                                     std::ldexp(1.0f, 53),
                                     std::ldexp(1.0f, 63),
                                     std::ldexp(1.0f, 52),
                                     2.5f,
                                     0.005f,
                                     std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
      const float v = kEdges[(pick >> 8) % std::size(kEdges)];
      return (pick >> 24) % 2 ? -v : v;
    }
    // Exponents from tiny to beyond 64 bits.
    const auto exponent = static_cast<std::uint32_t>(100 + (pick >> 8) % 80);
    // Sign and fraction come from the upper half of the draw, clear of the bits used for the
    // choices above. The exponent is replaced and is never 0 or 255, so this branch yields no
    // zero, subnormal, infinity or NaN; those that occur come from the edges.
    const auto bits = (static_cast<std::uint32_t>(pick >> 32) & 0x807FFFFFu) | (exponent << 23);
    return std::bit_cast<float>(bits);
  }
  double Double() {
    const std::uint64_t pick = random_.Next();
    // A third of the doubles are widened floats, which brings in the float edges, NaN and infinity
    // among them.
    if (pick % 3 == 0) return Float();
    // Exponents run from -30 to 69, so some values lie beyond what 64-bit integers hold.
    const std::uint64_t exponent = 1023 - 30 + (pick >> 8) % 100;
    const std::uint64_t bits = (random_.Next() & 0x800FFFFFFFFFFFFFull) | (exponent << 52);
    return std::bit_cast<double>(bits);
  }

 private:
  FixMath::SplitMix64 random_{20261229};
};

// The bits as an unsigned number: 1.0f prints as 1065353216. Decimal text could lose the sign of a
// zero, the payload of a NaN or the last bit.
inline std::string F(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }
inline std::string D(double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); }
inline std::string L(std::int64_t v) { return std::to_string(v); }

inline std::uint64_t Fnv(std::uint64_t h, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) {
    h ^= (u >> (8 * i)) & 0xff;
    h *= 0x100000001b3ull;
  }
  return h;
}

/// The four tables in order (sin, cos, acos, atan2), hashed.
inline std::uint64_t TableHash() {
  // Same start value and table order as HashTables in LookupTablesTest.cpp, so equal tables give
  // equal hashes in both.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (auto v : FixMath::SinCosLookupTable::sin_table) h = Fnv(h, v);
  for (auto v : FixMath::SinCosLookupTable::cos_table) h = Fnv(h, v);
  for (auto v : FixMath::AcosLookupTable::table) h = Fnv(h, v);
  for (auto v : FixMath::Atan2LookupTable::table) h = Fnv(h, v);
  return h;
}

/// `count` draws of LogicRandom(seed) over mixed ranges, hashed.
inline std::uint64_t DrawHash(int seed, int count) {
  LogicRandom r(seed);
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (int i = 0; i < count; ++i) {
    std::int32_t v;
    // The three kinds of range take turns: a small one whose upper end varies from 1000 to 1012,
    // the full 32-bit span, whose width does not fit in an int, and a FixInt window of 512 that
    // slides with i. At i = 2 that window starts at -1022.
    if (i % 3 == 0) {
      v = r.Range(-1000, 1000 + i % 13);
    } else if (i % 3 == 1) {
      v = r.Range(INT32_MIN, INT32_MAX);
    } else {
      const std::int64_t lo = i % 2048 - 1024;
      v = static_cast<std::int32_t>(r.Range(FixInt(lo), FixInt(lo + 512)).value);
    }
    h = Fnv(h, v);
  }
  return h;
}

/// The hashes first, then `count` rounds of every operation, one line each.
inline void Write(std::ostream& out, int count) {
  // A new generator for each call, so two calls with the same count write the same text.
  Operands next;
  auto line = [&](const std::string& op, std::initializer_list<std::string> fields) {
    out << op;
    for (const auto& f : fields) out << ' ' << f;
    out << '\n';
  };
  line("tables", {std::to_string(TableHash())});
  line("draws", {std::to_string(DrawHash(10, 100000))});
  for (int i = 0; i < count; ++i) {
    // Operands are drawn into named locals, one after another. Drawn inside function arguments
    // their order would be up to the compiler, and two builds could print different lines.
    const FixInt a(next.Long()), b(next.Long());
    const int n = next.Int();
    const float f = next.Float();
    const double d = next.Double();
    line("fix_int", {L(n), L(FixInt(n).value)});
    line("fix_float", {F(f), L(FixInt(f).value)});
    line("fix_double", {D(d), L(FixInt(d).value)});
    line("fix_reads", {L(a.value), L(a.RawLong()), L(a.RawInt()), L(a.IntValue()), F(a.RawFloat()),
                       D(a.RawDouble()), F(a.SinCosFloat())});
    // The operands stand before the results, so a line can be recomputed without the others. b may
    // be zero and n may be negative or wider than the type; nothing here catches, so an operator
    // that threw would end the run.
    line("fix_ops",
         {L(a.value), L(b.value), L(n), L((a + b).value), L((a - b).value), L((a * b).value),
          L((a / b).value), L((a % b).value), L((a >> n).value), L((a << n).value), L((-a).value)});
    line("fix_mixed", {L(a.value), L(n), F(f), D(d), L((a * n).value), L((n / a).value), L((a + f).value),
                       L((d * a).value), L((a - d).value), L((f / a).value)});
    line("fix_round", {L(a.value), L(FixIntMath::Floor(a).value), L(FixIntMath::Ceiling(a).value),
                       L(FixIntMath::Round(a).value)});
    // The shift of 0 to 63 spreads the roots over all magnitudes. It takes one more draw in each
    // round, and the line below prints the shifted value rather than the count.
    const FixInt root = FixIntMath::Abs(a) >> static_cast<int>(next.Long() & 63);
    std::string sqrt;
    // Overflow is a result to compare like the others, so it is written as a word in the place of
    // the root. Any other ArithmeticError becomes "error", which keeps the line at two fields.
    try {
      sqrt = L(FixIntMath::Sqrt(root).value);
    } catch (const FixMath::ArithmeticError& e) {
      sqrt = e.what() == std::string("Overflow") ? "overflow" : "error";
    }
    line("fix_sqrt", {L(root.value), sqrt});
    line("divide", {L(a.value), L(b.value), L(FixIntMath::Divide(a.value, b.value)),
                    L(FixIntMath::Divide(a.IntValue(), b.IntValue()))});
    line("get_index", {L(a.value), L(b.value), L(FixMath::SinCosLookupTable::getIndex(a.value, b.value))});

    const VInt va(a.value), vb(b.value);
    line("vint_make", {L(n), L(VInt(n).i), F(f), L(VInt(f).i)});
    // Prints va.i, not a.value, so the line starts from what VInt holds after construction.
    line("vint_reads", {L(va.i), L(va.Int()), L(va.RawInt()), F(va.RawFloat())});
    line("vint_ops", {L(va.i), L(vb.i), L(n), L((va + vb).i), L((va - vb).i), L((va * vb).i), L((va / vb).i),
                      L((va >> n).i), L((va << n).i), L((-va).i)});
  }
}

}  // namespace number_cases

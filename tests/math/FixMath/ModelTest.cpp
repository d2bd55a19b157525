// Runs both number families over fixed-seed operands, edges first, and has an independent model
// (exact integers and fractions, in Python) recompute every result bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "math/FixInt/VInt.h"
#include "math/FixMath/FixIntMath.h"

namespace {

using FixMath::FixInt;
using FixMath::FixIntMath;

// STEW_MODEL_COUNT raises the count for a long run.
int PerOperation() {
  const char* count = std::getenv("STEW_MODEL_COUNT");
  return count ? std::atoi(count) : 4000;
}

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
      const std::int64_t edge = kEdges[(pick >> 8) % std::size(kEdges)];
      const std::int64_t nudge = static_cast<std::int64_t>((pick >> 16) % 3) - 1;
      const std::int64_t v = FixMath::Wrap::Add(edge, nudge);
      return (pick >> 24) % 2 ? FixMath::Wrap::Neg(v) : v;
    }
    // Random magnitudes across every width.
    const int bits = static_cast<int>((pick >> 8) % 64);
    const std::uint64_t r = random_.Next();
    return static_cast<std::int64_t>(bits == 63 ? r : r & ((std::uint64_t{1} << (bits + 1)) - 1)) *
           ((pick >> 20) % 2 ? -1 : 1);
  }
  std::int32_t Int() { return FixMath::Wrap::Low32(Long()); }
  float Float() {
    const std::uint64_t pick = random_.Next();
    if (pick % 2 == 0) {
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
    const auto bits = (static_cast<std::uint32_t>(pick >> 32) & 0x807FFFFFu) | (exponent << 23);
    return std::bit_cast<float>(bits);
  }
  double Double() {
    const std::uint64_t pick = random_.Next();
    if (pick % 3 == 0) return Float();
    const std::uint64_t exponent = 1023 - 30 + (pick >> 8) % 100;
    const std::uint64_t bits = (random_.Next() & 0x800FFFFFFFFFFFFFull) | (exponent << 52);
    return std::bit_cast<double>(bits);
  }

 private:
  FixMath::SplitMix64 random_{20261229};
};

std::string F(float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); }
std::string D(double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); }
std::string L(std::int64_t v) { return std::to_string(v); }

TEST(NumberModel, BothFamiliesAgreeWithAnExactModel) {
  const std::filesystem::path model =
      std::filesystem::path(STEW_SOURCE_DIR) / "tests/math/model/number_model.py";
  const std::filesystem::path cases = std::filesystem::path(STEW_BUILD_DIR) / "number_model_cases.txt";
  {
    std::ofstream out(cases);
    Operands next;
    auto line = [&](const std::string& op, std::initializer_list<std::string> fields) {
      out << op;
      for (const auto& f : fields) out << ' ' << f;
      out << '\n';
    };
    for (int i = 0, count = PerOperation(); i < count; ++i) {
      const FixInt a(next.Long()), b(next.Long());
      const int n = next.Int();
      const float f = next.Float();
      const double d = next.Double();
      line("fix_int", {L(n), L(FixInt(n).value)});
      line("fix_float", {F(f), L(FixInt(f).value)});
      line("fix_double", {D(d), L(FixInt(d).value)});
      line("fix_reads", {L(a.value), L(a.RawLong()), L(a.RawInt()), L(a.IntValue()), F(a.RawFloat()),
                         D(a.RawDouble()), F(a.SinCosFloat())});
      line("fix_ops",
           {L(a.value), L(b.value), L(n), L((a + b).value), L((a - b).value), L((a * b).value),
            L((a / b).value), L((a % b).value), L((a >> n).value), L((a << n).value), L((-a).value)});
      line("fix_mixed", {L(a.value), L(n), F(f), D(d), L((a * n).value), L((n / a).value), L((a + f).value),
                         L((d * a).value), L((a - d).value), L((f / a).value)});
      line("fix_round", {L(a.value), L(FixIntMath::Floor(a).value), L(FixIntMath::Ceiling(a).value),
                         L(FixIntMath::Round(a).value)});
      const FixInt root = FixIntMath::Abs(a) >> static_cast<int>(next.Long() & 63);
      std::string sqrt;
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
      line("vint_reads", {L(va.i), L(va.Int()), L(va.RawInt()), F(va.RawFloat())});
      line("vint_ops", {L(va.i), L(vb.i), L(n), L((va + vb).i), L((va - vb).i), L((va * vb).i),
                        L((va / vb).i), L((va >> n).i), L((va << n).i), L((-va).i)});
    }
  }
  // Debian's interpreter first: the model needs nothing beyond its standard library.
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command = python + " " + model.string() + " " + cases.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string report;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("agree"), std::string::npos) << report;
}

}  // namespace

// FixInt against double on the same kernels over 4096 values: prints the time ratio per kernel.
// The wrapping steps must compile to plain instructions, so + - × stay close to the double speed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "math/FixMath/FixIntVector.h"

namespace {

using FixMath::FixInt;
using FixMath::FixIntVector3;
constexpr int kCount = 4096;
constexpr int kRounds = 2000;

struct Double3 {
  double x, y, z;
};

// Runs the kernel kRounds times in each of five trials and returns the shortest trial in seconds,
// since other work on the machine can only lengthen a trial. The start value 1e30 is above any
// real time, so the first trial replaces it.
template <class F>
double Seconds(F&& kernel) {
  double best = 1e30;
  for (int trial = 0; trial < 5; ++trial) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) kernel();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  std::vector<FixInt> fa(kCount), fb(kCount), fc(kCount), fo(kCount);
  std::vector<double> da(kCount), db(kCount), dc(kCount), dout(kCount);
  std::vector<FixIntVector3> fv(kCount);
  std::vector<Double3> dv(kCount);
  for (int i = 0; i < kCount; ++i) {
    // The ranges are a from -15 to 20.52, b from 0.5 to 11.42 and c from -2.3 to 1. b never
    // reaches zero, which the div and mix kernels rely on. The periods 97, 13 and 31 share no
    // factor, so no triple repeats within 4096 values.
    const double a = (i % 97) * 0.37 - 15, b = (i % 13) * 0.91 + 0.5, c = (i % 31) * -0.11 + 1;
    da[i] = a, db[i] = b, dc[i] = c;
    // Converting here keeps the cost of FixInt's construction from double out of the timed
    // kernels.
    fa[i] = FixInt(a), fb[i] = FixInt(b), fc[i] = FixInt(c);
    dv[i] = {a, b, c};
    fv[i] = FixIntVector3(fa[i], fb[i], fc[i]);
  }

  struct Kernel {
    const char* name;
    double fix, dbl;
  };
  std::vector<Kernel> results;
  auto run = [&](const char* name, auto fixKernel, auto doubleKernel) {
    // Braced initialisers are evaluated left to right, so the FixInt kernel is timed to its end
    // before the double one starts.
    results.push_back({name, Seconds(fixKernel), Seconds(doubleKernel)});
  };
  run(
      "add-sub",
      [&] {
        for (int i = 0; i < kCount; ++i) fo[i] = fa[i] + fb[i] - fc[i];
        // Without this the compiler could drop the stores, as nothing reads the results; each
        // kernel ends the same way.
        benchmark::DoNotOptimize(fo.data());
      },
      [&] {
        for (int i = 0; i < kCount; ++i) dout[i] = da[i] + db[i] - dc[i];
        benchmark::DoNotOptimize(dout.data());
      });
  run(
      "mul",
      [&] {
        for (int i = 0; i < kCount; ++i) fo[i] = fa[i] * fb[i];
        benchmark::DoNotOptimize(fo.data());
      },
      [&] {
        for (int i = 0; i < kCount; ++i) dout[i] = da[i] * db[i];
        benchmark::DoNotOptimize(dout.data());
      });
  run(
      "div",
      [&] {
        for (int i = 0; i < kCount; ++i) fo[i] = fa[i] / fb[i];
        benchmark::DoNotOptimize(fo.data());
      },
      [&] {
        for (int i = 0; i < kCount; ++i) dout[i] = da[i] / db[i];
        benchmark::DoNotOptimize(dout.data());
      });
  run(
      "mix",
      [&] {
        for (int i = 0; i < kCount; ++i) fo[i] = (fa[i] + fb[i]) * fc[i] - fa[i] / fb[i];
        benchmark::DoNotOptimize(fo.data());
      },
      [&] {
        for (int i = 0; i < kCount; ++i) dout[i] = (da[i] + db[i]) * dc[i] - da[i] / db[i];
        benchmark::DoNotOptimize(dout.data());
      });
  run(
      "normalize",
      [&] {
        for (int i = 0; i < kCount; ++i) {
          // Normalize changes the vector in place, so it works on a copy; otherwise later rounds
          // would normalise vectors that are already unit length.
          FixIntVector3 v = fv[i];
          v.Normalize();
          fo[i] = v.x;
        }
        benchmark::DoNotOptimize(fo.data());
      },
      [&] {
        for (int i = 0; i < kCount; ++i) {
          const Double3 v = dv[i];
          const double m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
          // The zero test is part of the timed work, though with b at least 0.5 the length is
          // never zero here.
          dout[i] = m > 0 ? v.x / m : v.x;
        }
        benchmark::DoNotOptimize(dout.data());
      });

  std::printf("%-10s %12s %12s %8s\n", "kernel", "FixInt ns", "double ns", "ratio");
  for (const auto& r : results) {
    // Nanoseconds per element for one second of trial time: 1e9 / 8,192,000 is about 122.07, so a
    // best trial of 0.01 s prints as 1.221. A ratio of 2.00 means FixInt took twice as long as
    // double.
    const double per = 1e9 / (static_cast<double>(kCount) * kRounds);
    std::printf("%-10s %12.3f %12.3f %8.2f\n", r.name, r.fix * per, r.dbl * per, r.fix / r.dbl);
  }
  return 0;
}

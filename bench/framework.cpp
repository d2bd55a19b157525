// Framework speed, as ratios measured within one run (see each benchmark's counters):
// - PooledText: taking a damage text from the warm pool and handing it back, against copying its
//   template and destroying the copy (copyOverPooled: how many pooled takes one copy costs);
// - AnimatorRemoval: removing and re-adding an animator with 10,000 registered against 100 registered
//   (tenThousandOverHundred: near 1 while removal takes constant time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "StewPaths.h"
#include "app/Registration.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Template.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

engine::EngineSettings Settings() {
  app::RegisterTypes();
  engine::EngineSettings s;
  s.packageDir = STEW_PACKAGE_DIR;
  s.headless = true;
  s.fixedFrameTime = 1.0 / 60;
  return s;
}

void PooledText(benchmark::State& state) {
  engine::Engine e(Settings());
  auto& holder = e.GetScene().Create("HurtTextMgr");
  holder.SetActive(false);
  auto& mgr = holder.Add<framework::HurtTextMgr>();
  mgr.count = 50;
  mgr.infoCount = 1;
  holder.SetActive(true);
  e.Frame(0);
  auto tmpl = e.Get<engine::Catalogue>().Load<engine::Template>(mgr.伤害跳字).WaitForCompletion();
  constexpr int kBatch = 50;
  double pooled = 0, copied = 0;
  for (auto _ : state) {
    auto a = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      framework::HurtText& t = mgr.Get();
      t.Object().SetActive(true);
      t.ShowIcon(1);
      mgr.Add(t);
    }
    pooled += Seconds(a);
    auto b = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      engine::SceneObject& copy = engine::Instantiate(*tmpl, &holder);
      copy.Get<framework::HurtText>()->ShowIcon(1);
      copy.Destroy();
    }
    e.GetScene().FlushDestroyed();
    copied += Seconds(b);
  }
  state.counters["copyOverPooled"] = copied / pooled;
}
BENCHMARK(PooledText)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Seconds for `rounds` removals and re-adds of the first 100 animators of a controller holding `count`
/// (the same ones at both sizes, so that only the controller's cost differs).
double Removals(int count, int rounds) {
  engine::Engine e(Settings());
  auto& ctl = e.GetScene().Create("FrameController").Add<framework::FrameController>();
  std::vector<framework::FrameAnimator*> animators;
  for (int i = 0; i < count; ++i)
    animators.push_back(&e.GetScene().Create("a" + std::to_string(i)).Add<framework::FrameAnimator>());
  auto start = Clock::now();
  for (int r = 0; r < rounds; ++r) {
    framework::FrameAnimator& ani = *animators[static_cast<std::size_t>((r * 37) % 100)];
    ctl.RemoveFrameAni(ani);
    ctl.AddFrameAni(ani);
  }
  double took = Seconds(start);
  framework::FrameController::This = nullptr;
  return took;
}

void AnimatorRemoval(benchmark::State& state) {
  constexpr int kRounds = 200000;
  double many = 0, few = 0;
  for (auto _ : state) {
    many += Removals(10000, kRounds);
    few += Removals(100, kRounds);
  }
  state.counters["tenThousandOverHundred"] = many / few;
}
BENCHMARK(AnimatorRemoval)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

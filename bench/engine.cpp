// Engine speed, as ratios measured within one run (see each benchmark's counters):
// - TitleWait: `wait 60` on the title scene headless, as a multiple of real time;
// - TemplateCopy: copies of a 50-object template, in objects per millisecond;
// - SpriteFrame: a frame of 2,000 sprites over 4 atlases, drawn against logic only, with the draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "FrameCost.h"
#include "StewPaths.h"
#include "app/Host.h"
#include "app/Registration.h"
#include "engine/assets/Template.h"
#include "engine/render/Atlases.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void TitleWait(benchmark::State& state) {
  app::Options o;
  o.dataDir = std::filesystem::temp_directory_path() / "stewpot-bench";
  o.seedGiven = true;
  o.seed = 1;
  app::Host host(o, STEW_PACKAGE_DIR, app::Host::Mode::Headless);
  host.Start();
  double simulated = 0, real = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    // An iteration plays 3600 frames of 1/60 s, which is the 60 simulated seconds added below, so
    // the two numbers must change together. The host is built and started outside the loop:
    // start-up is not timed, and each iteration goes on from the state the last one left.
    for (int f = 0; f < 60 * 60; ++f) host.Frame(1.0 / 60);
    real += Seconds(start);
    simulated += 60;
  }
  state.counters["timesRealTime"] = simulated / real;
}
BENCHMARK(TitleWait)->Unit(benchmark::kMillisecond)->Iterations(3);

engine::Json FiftyObjects() {
  engine::Json root = {{"name", "Panel"}, {"children", engine::Json::array()}};
  for (int i = 0; i < 7; ++i) {
    engine::Json row = {{"name", "Row" + std::to_string(i)}, {"children", engine::Json::array()}};
    for (int j = 0; j < 6; ++j)
      row["children"].push_back(
          {{"name", "Cell" + std::to_string(j)},
           {"position", {j * 70, i * 70, 0}},
           {"components", {{{"type", "SpriteRenderer"}, {"sprite", "fixture/crate"}}}}});
    root["children"].push_back(row);
  }
  return root;  // 1 + 7 rows + 42 cells = 50 objects
}

// Only Instantiate falls between the two clock readings. Destroying the copy and flushing it
// happen with the benchmark's own timer paused, and they run in each iteration so that copies do
// not pile up in the scene.
void TemplateCopy(benchmark::State& state) {
  app::RegisterTypes();
  engine::EngineSettings s;
  s.packageDir = STEW_PACKAGE_DIR;
  s.headless = true;
  engine::Engine e(s);
  engine::Template tmpl(FiftyObjects(), "bench");
  double objects = 0, seconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    engine::SceneObject& copy = engine::Instantiate(tmpl);
    seconds += Seconds(start);
    // Must match the object count of FiftyObjects, or the rate comes out wrong.
    objects += 50;
    state.PauseTiming();
    copy.Destroy();
    e.GetScene().FlushDestroyed();
    state.ResumeTiming();
  }
  // Seconds times 1000 gives milliseconds: 50 objects in 0.0001 s are 500 per ms.
  state.counters["objectsPerMs"] = objects / (seconds * 1000);
}
BENCHMARK(TemplateCopy)->Unit(benchmark::kMicrosecond);

void SpriteFrame(benchmark::State& state) {
  app::RegisterTypes();
  engine::EngineSettings s;
  s.packageDir = STEW_PACKAGE_DIR;
  s.headless = true;
  s.fixedFrameTime = 1.0 / 60;
  engine::Engine e(s);
  auto& atlases = e.Get<engine::Atlases>();
  const char* sprites[] = {"fixture/crate", "ui/icon_coin", "items/apple", "figures/SlimeIdle_0"};
  e.GetScene().Create("Camera").Add<engine::Camera>().SetOrthoSize(540);
  for (int i = 0; i < 2000; ++i) {
    auto& o = e.GetScene().Create("s" + std::to_string(i));
    // A grid of 50 columns by 40 rows: the last sprite, i = 1999, is column 49, row 39, at x =
    // 922, y = 494.
    o.SetPosition({(i % 50) * 38.0f - 940, (i / 50) * 26.0f - 520, 0});
    auto& r = o.Add<engine::SpriteRenderer>();
    // Integer division maps i = 0..1999 to 0..3, the four entries of `sprites`; more than 2000
    // sprites would index past the array. The same quotient is the order, so sprite 750 shows the
    // coin at order 1.
    r.SetSprite(atlases.Find(sprites[i / 500]));  // one atlas a layer of 500
    r.SetOrderInLayer(i / 500);
  }
  // The loop over `state` runs inside MeasureFrames, so the scene set up here is built once and
  // stays untimed.
  bench::MeasureFrames(state, e);
}
BENCHMARK(SpriteFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();

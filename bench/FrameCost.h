#pragma once
// Times logic-only frames against drawn frames of one engine, one pair an iteration, and reports the
// ratio and the draw calls as the benchmark's counters.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace bench {

inline void MeasureFrames(benchmark::State& state, engine::Engine& e) {
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
  };
  auto& renderer = e.Get<engine::Renderer>();
  renderer.ReadFrame();  // warm up: textures, shaders
  double drawn = 0, logic = 0;
  int calls = 0;
  for (auto _ : state) {
    auto a = Clock::now();
    e.Frame(0);
    logic += since(a);
    auto b = Clock::now();
    e.Frame(0);
    renderer.ReadFrame(&calls);
    drawn += since(b);
  }
  state.counters["drawCalls"] = calls;
  state.counters["logicOverDrawn"] = logic / drawn;
}

}  // namespace bench

// The island's speed, on the main scene reached by the taps a player makes (the house, after the story):
// - path: the longest path of the island (between the two land cells farthest apart by steps) by the map
//   service's search, one search an iteration; `overHashedBfs` is its time over that of a plain
//   breadth-first search over hashed sets on the same cells, `steps` the path's length;
// - frame: one second of island frames at 60 Hz (`wait 1`) as a multiple of real time, by the thread's
//   processor time, with the trees and sheep swaying and refilling.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "PlayedGame.h"
#include "game/DataMgr/DataMgr.h"
#include "game/MapScripts/MapManager.h"

namespace {

class Island : public bench::PlayedGame {
 public:
  Island() : PlayedGame("island") {
    Do("wait 1");
    game::DataMgr::data->jqIndex = 5;  // the story told
    Do("tap HouseButton");
    Do("wait 1");
    if (!game::MapManager::This || !game::MapManager::This->Shown()) throw std::runtime_error("no island");
  }
};

struct CellHash {
  size_t operator()(glm::ivec3 c) const {
    return static_cast<size_t>(c.x) * 73856093u ^ static_cast<size_t>(c.y) * 19349663u;
  }
};

// The reference: breadth-first over hashed sets of the walkable cells, obstacles entered only as the goal.
std::vector<glm::ivec3> HashedBfs(const std::unordered_set<glm::ivec3, CellHash>& walkable,
                                  const std::unordered_set<glm::ivec3, CellHash>& known, glm::ivec3 start,
                                  glm::ivec3 goal) {
  std::unordered_map<glm::ivec3, glm::ivec3, CellHash> from;
  std::deque<glm::ivec3> open{start};
  from.emplace(start, start);
  while (!open.empty()) {
    glm::ivec3 c = open.front();
    open.pop_front();
    if (c == goal) break;
    for (glm::ivec3 d :
         {glm::ivec3(1, 0, 0), glm::ivec3(-1, 0, 0), glm::ivec3(0, 1, 0), glm::ivec3(0, -1, 0)}) {
      glm::ivec3 n = c + d;
      if (!known.count(n) || from.count(n)) continue;
      if (!walkable.count(n) && n != goal) continue;
      from.emplace(n, c);
      open.push_back(n);
    }
  }
  std::vector<glm::ivec3> path;
  for (glm::ivec3 c = goal; from.count(c); c = from[c]) {
    path.push_back(c);
    if (c == start) break;
  }
  return path;
}

void BM_IslandPath(benchmark::State& state) {
  Island island;
  game::MapManager& map = *game::MapManager::This;
  std::unordered_set<glm::ivec3, CellHash> walkable, known;
  map.RefreshNodes();
  for (const auto& [cell, node] : map.nodeMap) {
    known.insert(cell);
    if (!node->isObs) walkable.insert(cell);
  }
  // The farthest cell from a walkable cell, then the farthest from that one: the longest path.
  auto farthest = [&](glm::ivec3 from) {
    glm::ivec3 best = from;
    size_t most = 0;
    for (glm::ivec3 c : walkable) {
      size_t n = HashedBfs(walkable, known, from, c).size();
      if (n > most) most = n, best = c;
    }
    return best;
  };
  const glm::ivec3 a = farthest(*walkable.begin());
  const glm::ivec3 b = farthest(a);
  using Clock = std::chrono::steady_clock;
  double search = 0, bfs = 0;
  size_t steps = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto path = map.GetMovePath(a, b);
    auto t1 = Clock::now();
    auto ref = HashedBfs(walkable, known, a, b);
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(path.data());
    benchmark::DoNotOptimize(ref.data());
    steps = path.size();
    search += std::chrono::duration<double>(t1 - t0).count();
    bfs += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["overHashedBfs"] = search / bfs;
  state.counters["searchMicros"] = search / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_IslandPath)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_IslandFrame(benchmark::State& state) {
  Island island;
  double cpu = 0;
  for (auto _ : state) {
    double t = bench::CpuSeconds();
    island.Do("wait 1");
    cpu += bench::CpuSeconds() - t;
  }
  state.counters["ofRealTime"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

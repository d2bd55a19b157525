// Headless speed of each screen of the maze road, reached through the playtest's protocol by the taps a
// player makes: the title, the story's first dialogue, the story told to its end by taps on the dialogue,
// the door and the pot, the node map behind the door, a fight on an entrance node (its tutorial paged
// through, then attacks and end-rounds). Counters, measured in one run:
// - title, dialogue, map, fightIdle: `wait` on that screen as a multiple of real time (the median of five
//   spans), by the processor time of the thread, so that other work on a shared machine does not count
//   (...Wall: by the clock);
// - fight: the frames of the played rounds (attacks, the foe's turns), likewise;
// - drawCalls<Screen>: the draw calls of a shot of that screen (fightTutorial: with the tutorial page up).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayedGame.h"

namespace {

/// The road, with the steps its benchmark takes.
class Road : public bench::PlayedGame {
 public:
  Road() : PlayedGame("road") {}

  struct Took {
    double cpu = 0, wall = 0;  // seconds
    Took& operator+=(const Took& t) {
      cpu += t.cpu;
      wall += t.wall;
      return *this;
    }
  };
  /// Waits `seconds`; returns the time those frames took.
  Took Wait(double seconds) {
    double cpu = bench::CpuSeconds();
    auto start = std::chrono::steady_clock::now();
    Do("wait " + std::to_string(seconds));
    return {bench::CpuSeconds() - cpu,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
  }
  /// Sets `name` (by the thread's processor time) and `name`Wall (by the clock on the wall) to `played`
  /// seconds of play as a multiple of the time it took.
  static void Report(benchmark::State& state, const std::string& name, double played, Took took) {
    state.counters[name] = played / took.cpu;
    state.counters[name + "Wall"] = played / took.wall;
  }
  /// `seconds` on the current screen in five spans; the median span counts, so that a burst of other
  /// work on a shared machine does not decide the figure.
  void Speed(benchmark::State& state, const std::string& name, double seconds) {
    std::vector<Took> spans;
    for (int i = 0; i < 5; ++i) spans.push_back(Wait(seconds / 5));
    auto median = [&](double Took::*field) {
      std::vector<double> v;
      for (const Took& t : spans) v.push_back(t.*field);
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    Report(state, name, seconds / 5, {median(&Took::cpu), median(&Took::wall)});
  }
  int DrawCalls() { return Do("shot " + (Dir() / "shot.png").string())["drawCalls"].get<int>(); }
  bool Shows(const std::string& window) {
    engine::Json seen = Do("see");
    for (auto& w : seen["windows"])
      if (w.get<std::string>() == window) return true;
    return false;
  }
  std::string Text(const std::string& name) {
    engine::Json seen = Do("see");
    for (auto& o : seen["objects"])
      if (o["path"].get<std::string>().ends_with("/" + name)) return o.value("text", "");
    return {};
  }
  void Need(bool what, const char* message) {
    if (!what) throw std::runtime_error(message);
  }
  /// Taps the dialogue on until it closes.
  void TapThrough() {
    for (int i = 0; i < 80 && Shows("UIDialogue"); ++i) {
      Do("tap NextDiaButton");
      Do("wait 0.05");
    }
    Need(!Shows("UIDialogue"), "the dialogue does not end");
  }
  /// The first enemy node of the entrance row, as the playtest names it.
  std::string EntranceEnemy() {
    engine::Json seen = Do("see");
    for (auto& o : seen["objects"]) {
      std::string path = o["path"];
      if (o.value("sprite", "") == "map/node_enemy" && path.ends_with("_0/Badge"))
        return path.substr(path.rfind('/', path.size() - 7) + 1);
    }
    return {};
  }
};

void Screens(benchmark::State& state) {
  constexpr double kSpan = 10;  // seconds of play measured on each screen
  for (auto _ : state) {
    Road road;
    road.Do("wait 1");
    road.Speed(state, "title", kSpan);
    state.counters["drawCallsTitle"] = road.DrawCalls();

    road.Do("tap StartGameButton");
    road.Do("wait 1.5");
    road.Need(road.Shows("UIDialogue"), "the start button opens the story");
    road.Speed(state, "dialogue", kSpan);
    state.counters["drawCallsDialogue"] = road.DrawCalls();
    road.TapThrough();
    road.Do("tap MazeDoorButton");
    road.Do("wait 2");
    road.TapThrough();
    road.Do("tap PotButton");
    road.Do("wait 3");
    road.TapThrough();
    road.Do("wait 2.5");

    road.Do("tap MazeDoorButton");
    road.Do("wait 3");
    road.Need(road.Shows("UIMap"), "the door opens the map once the story is told");
    road.Speed(state, "map", kSpan);
    state.counters["drawCallsMap"] = road.DrawCalls();

    const std::string node = road.EntranceEnemy();
    road.Need(!node.empty(), "the entrance row holds an enemy");
    road.Do("tap " + node);
    road.Do("wait 2");
    road.Need(road.Shows("UIMazeFightWindow"), "the node opens its fight");
    state.counters["drawCallsFightTutorial"] = road.DrawCalls();
    for (int page = 0; page < 6; ++page) road.Do("tap XinShouButton");
    road.Do("wait 1");
    state.counters["drawCallsFight"] = road.DrawCalls();
    road.Speed(state, "fightIdle", kSpan);

    double played = 0;
    Road::Took took;
    auto wait = [&](double seconds) {
      took += road.Wait(seconds);
      played += seconds;
    };
    for (int round = 0; round < 6 && road.Text("TurnText") != "FightEnd"; ++round) {
      for (int attack = 0; attack < 3 && road.Text("EnemyHpText").rfind("0/", 0) != 0; ++attack) {
        road.Do("tap PlayerAtkButton");
        wait(1.5);
      }
      if (road.Text("EnemyHpText").rfind("0/", 0) == 0) break;
      road.Do("tap EndRoundButton");
      wait(3);
    }
    wait(1.5);
    road.Need(road.Text("TurnText") == "FightEnd", "the fight is won by taps");
    Road::Report(state, "fight", played, took);
  }
}
BENCHMARK(Screens)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

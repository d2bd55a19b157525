// Start-up and save costs, as ratios measured within one run. Each start-up runs in a process of its own,
// forked before any engine exists, so nothing the game keeps between hosts makes a later start cheaper.
// - StartUp: from the host's construction to the end of the first frame in which a tap on the title's
//   start button reaches its handler, over one logic step (66 ms): newFolder on an empty data folder,
//   fullSave on a folder holding a full save (a story told to the maze, a full bag, every recipe, 40
//   stocked buildings, 20 pets, a full ingredient grid and three dishes);
// - Save: one SaveUserData of that full save, and one save of it by the save store as the game saves at a
//   fight's end, over one frame at 60 Hz (saveUserData, saveStore).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StewPaths.h"
#include "app/Host.h"
#include "engine/storage/SaveStore.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Manager/Init.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

constexpr double kFrame = 1.0 / 60;

app::Options OptionsFor(const fs::path& dir) {
  app::Options o;
  o.dataDir = dir;
  o.seedGiven = true;
  o.seed = 11;
  return o;
}

/// Runs `job` in a child process and returns the numbers it reports.
std::vector<double> InChild(const std::function<std::vector<double>()>& job) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    int code = 0;
    try {
      std::vector<double> out = job();
      if (::write(pipeEnds[1], out.data(), out.size() * sizeof(double)) < 0) code = 2;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = 1;
    }
    ::close(pipeEnds[1]);
    ::_exit(code);
  }
  ::close(pipeEnds[1]);
  std::vector<double> got;
  double value;
  while (::read(pipeEnds[0], &value, sizeof value) == sizeof value) got.push_back(value);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the measuring process failed");
  return got;
}

bool StartTappable(app::Host& host) {
  engine::Json seen = host.See();
  for (auto& o : seen["objects"])
    if (o["path"].get<std::string>().ends_with("/StartGameButton")) return o["tappable"].get<bool>();
  return false;
}

/// Seconds from the host's construction to the end of the first frame whose title takes a tap; the checks
/// between frames are not counted.
double TimeToFirstTap(const fs::path& dir) {
  double took = 0;
  auto start = Clock::now();
  app::Host host(OptionsFor(dir), STEW_PACKAGE_DIR, app::Host::Mode::Headless);
  host.Start();
  for (int frame = 0; frame < 600; ++frame) {
    host.Frame(kFrame);
    took += Seconds(start);
    if (StartTappable(host)) return took;
    start = Clock::now();
  }
  throw std::runtime_error("the title never takes a tap");
}

/// Fills the running game's save as a long game would, and saves it by quitting.
void WriteFullSave(const fs::path& dir) {
  app::Host host(OptionsFor(dir), STEW_PACKAGE_DIR, app::Host::Mode::Headless);
  host.Start();
  for (int i = 0; i < 30; ++i) host.Frame(kFrame);  // the recipes come in on later frames
  game::PlayerData& data = *game::DataMgr::data;
  data.jqIndex = 5;
  data.fightXinShou = true;
  data.coin = 987654321;
  auto stock = [](game::Bag& bag) {
    for (int i = 0; i < 20; ++i) {
      auto config = game::ConfigConter::LoadItemConfig(1 + i % 3);
      if (!config) throw std::runtime_error("no item records");
      bag.AddNewItem(game::Item(*config, 1));
    }
  };
  stock(data.playerBag);
  for (int x = 0; x < 40; ++x) {
    auto building = std::make_shared<game::BuildData>();
    building->uid = x + 1;
    building->name = "building " + std::to_string(x);
    building->entrancePos = {x, 3, 0};
    building->allPos = {{x, 3, 0}, {x, 4, 0}, {x + 1, 3, 0}, {x + 1, 4, 0}};
    stock(building->inventory);
    data.buildDic.Add(building->entrancePos, building);
  }
  for (int i = 0; i < 20; ++i) {
    auto pet = std::make_shared<game::RoleData>(*data.mazePat);
    pet->roleID = static_cast<int>(data.patsData->Size()) + 1;
    pet->roleName = "pet " + std::to_string(pet->roleID);
    data.patsData->Add(pet->roleID, pet);
  }
  auto& pet = *data.mazePat;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      pet.inMazeBagDic.Add({row, col}, std::make_shared<game::MazeItem>(101 + (row * 3 + col) % 5, false));
  pet.equipFoods = {std::make_shared<game::MazeFood>(209, std::vector<int>{101, 102}),
                    std::make_shared<game::MazeFood>(210, std::vector<int>{105}),
                    std::make_shared<game::MazeFood>(211, std::nullopt)};
  if (data.recipeDic.Size() == 0) throw std::runtime_error("the recipes did not load");
  host.Quit();
}

void StartUp(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("stewpot-bench-start-" + std::to_string(::getpid()));
  const fs::path full = root / "full";
  fs::remove_all(root);
  InChild([&] {
    WriteFullSave(full);
    return std::vector<double>{};
  });
  if (!fs::exists(full / engine::SaveStore::FileOf(game::Init::kSaveKey)))
    throw std::runtime_error("no full save was written");
  double fresh = 0, loaded = 0;
  int runs = 0;
  for (auto _ : state) {
    fresh += InChild([&] {
               fs::path dir = root / ("new-" + std::to_string(::getpid()));
               double took = TimeToFirstTap(dir);
               fs::remove_all(dir);
               return std::vector<double>{took};
             }).at(0);
    loaded += InChild([&] { return std::vector<double>{TimeToFirstTap(full)}; }).at(0);
    ++runs;
  }
  const double step = framework::LogicFrameSyncConfig::logicFrameInterval;
  state.counters["newFolder"] = fresh / runs / step;
  state.counters["fullSave"] = loaded / runs / step;
  fs::remove_all(root);
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

void Save(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("stewpot-bench-save-" + std::to_string(::getpid()));
  fs::remove_all(root);
  InChild([&] {
    WriteFullSave(root);
    return std::vector<double>{};
  });
  auto ratios = InChild([&] {
    app::Host host(OptionsFor(root), STEW_PACKAGE_DIR, app::Host::Mode::Headless);
    host.Start();
    host.Frame(kFrame);
    auto data = game::DataMgr::data;
    if (!data || data->buildDic.Size() != 40) throw std::runtime_error("the full save did not load");
    auto& store = host.GetEngine().Get<engine::SaveStore>();
    const fs::path file = root / "Data.txt";
    game::DataMgr::SaveUserData(file, data, true);  // the backup is written once
    constexpr int kRounds = 20;
    auto a = Clock::now();
    for (int i = 0; i < kRounds; ++i)
      if (!game::DataMgr::SaveUserData(file, data, true)) throw std::runtime_error("SaveUserData failed");
    double user = Seconds(a) / kRounds;
    auto b = Clock::now();
    for (int i = 0; i < kRounds; ++i) store.Save(game::Init::kSaveKey, *data);
    double stored = Seconds(b) / kRounds;
    return std::vector<double>{user / kFrame, stored / kFrame};
  });
  for (auto _ : state) {
  }
  state.counters["saveUserData"] = ratios.at(0);
  state.counters["saveStore"] = ratios.at(1);
  fs::remove_all(root);
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

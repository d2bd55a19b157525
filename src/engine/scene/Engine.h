#pragma once
// The engine context: one scene, the clock, the random source and the engine's modules (drawing, sound,
// tweens, physics, storage, ...). Exactly one is current at a time; tests make their own. Modules are
// made on first use and end with the engine, after the scene.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;

/// Base of an engine module. A module is made by Engine::Get<M>() with the engine as its argument.
class Module {
 public:
  virtual ~Module() = default;
};

struct EngineSettings {
  std::filesystem::path dataDir;     // writable: saves, preferences, the log
  std::filesystem::path packageDir;  // read-only: baked content
  std::uint64_t seed = 1;
  double fixedFrameTime = 0;  // 0: real time
  bool headless = false;      // nothing is drawn unless asked (playtest, tests)
};

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine; throws when there is none.
  static Engine& Current();
  static bool HasCurrent();

  Scene& GetScene() { return *scene_; }
  Clock& GetClock() { return clock_; }
  Random& GetRandom() { return random_; }
  const EngineSettings& Settings() const { return settings_; }

  template <class M>
  M& Get();
  template <class M>
  M* Find() const;

  /// Runs one frame of the scene (which raises the modules' phase listeners).
  void Frame(double realSeconds);
  /// Runs one frame in which no time passes: hooks and listeners run, so input is handled, but clocks,
  /// tweens and physics stay where they are.
  void StillFrame();

  /// Runs the scene's quit hooks, then the engine's (once); the caller then leaves its loop.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  /// Listeners that run after the components' quit hooks (the save store flushes here).
  Signal<>& QuitListeners() { return quitListeners_; }

  void SetFocus(bool focused);
  bool Focused() const { return focused_; }

  /// Whether the screen may dim while the game runs.
  void SetScreenSleep(bool allowed);
  bool ScreenSleep() const { return screenSleep_; }
  Signal<bool>& ScreenSleepChanged() { return screenSleepChanged_; }

  /// Replaces the scene's contents (kept objects stay) by the scene called `name`, through the loader
  /// that the asset module installs. Throws when no loader knows it.
  void LoadScene(const std::string& name);
  using SceneLoader = std::function<void(Engine&, const std::string&)>;
  void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  const std::string& SceneName() const { return sceneName_; }

 private:
  EngineSettings settings_;
  Clock clock_;
  Random random_;
  std::unordered_map<std::type_index, std::unique_ptr<Module>> modules_;
  std::vector<std::type_index> moduleOrder_;
  std::unique_ptr<Scene> scene_;
  Engine* previous_ = nullptr;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool focused_ = true;
  bool screenSleep_ = true;
  Signal<> quitListeners_;
  Signal<bool> screenSleepChanged_;
  SceneLoader sceneLoader_;
  std::string sceneName_;
};

template <class M>
M& Engine::Get() {
  auto key = std::type_index(typeid(M));
  if (auto it = modules_.find(key); it != modules_.end()) return static_cast<M&>(*it->second);
  auto made = std::make_unique<M>(*this);
  M& ref = *made;
  modules_.emplace(key, std::move(made));
  moduleOrder_.push_back(key);
  return ref;
}

template <class M>
M* Engine::Find() const {
  auto it = modules_.find(std::type_index(typeid(M)));
  return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
}

}  // namespace engine

#pragma once
// The running game, shared by the windowed program and the playtest: it makes the engine from the
// options, registers the types, loads the scene, and runs frames. The windowed loop and the playtest
// only differ in where input comes from and when frames are drawn.
#include <filesystem>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Json.h"
#include "engine/scene/Engine.h"

namespace app {

class Host {
 public:
  enum class Mode { Window, Headless };

  Host(const Options& options, std::filesystem::path packageDir, Mode mode);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  engine::Engine& GetEngine() { return *engine_; }
  /// Opens the window (windowed) and loads the scene. Throws std::runtime_error with a message for the
  /// player when that cannot be done.
  void Start();
  /// One frame; real time in windowed mode, 1/60 s headless.
  void Frame(double realSeconds);
  /// A frame in which no time passes, for input from the playtest.
  void StillFrame();
  /// Windowed: pumps events, runs a frame, draws and shows it. False once the game should end.
  bool Tick();
  /// Draws the current frame into a PNG; returns the draw calls.
  int Shot(const std::filesystem::path& file);
  /// Runs the quit hooks once (saving what must be saved).
  void Quit();

  /// What shows on screen, for the playtest: {windows, objects}. Paths tell siblings of one name apart
  /// ("Item", "Item#2", ...); nothing of a hidden window or cut away by a clip is listed.
  engine::Json See();
  engine::Json Stats();
  /// The live save as it would be stored, or null before the game has one.
  engine::Json SaveData();
  /// The centre in pixels of the first object `See` lists whose path ends with `target` (or of "X,Y");
  /// false when none shows.
  bool Locate(const std::string& target, glm::vec2& pixels, std::string& error);

 private:
  Options options_;
  Mode mode_;
  std::unique_ptr<engine::Engine> engine_;
  double lastTick_ = 0;
  bool quitting_ = false;
};

}  // namespace app

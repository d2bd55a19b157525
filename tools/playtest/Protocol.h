#pragma once
// The playtest protocol: one command a line in, one line of JSON out. Every answer has `ok`, `error` when
// not ok, and `log`: the lines written since the last answer. Time passes only through `wait`, in frames
// of 1/60 s; input commands run frames in which no time passes, through the same hit test as the mouse.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace playtest {

/// What the protocol needs from the running game.
class Game {
 public:
  virtual ~Game() = default;
  /// Runs one frame of 1/60 s (only `wait` does).
  virtual void Frame() = 0;
  /// Runs one frame in which no time passes: input commands use these, so time passes only through wait.
  virtual void StillFrame() = 0;
  /// Pixel position of a target: the end of an object's path or "X,Y"; empty with `error` set when none.
  virtual bool Locate(const std::string& target, glm::vec2& pixels, std::string& error) = 0;
  virtual engine::Json See() = 0;
  virtual engine::Json Save() = 0;
  /// Draws the frame into a PNG; returns the draw calls.
  virtual int Shot(const std::string& file) = 0;
  virtual engine::Json Stats() = 0;
  virtual void Quit() = 0;
  virtual engine::Input& GetInput() = 0;
};

class Protocol {
 public:
  explicit Protocol(Game& game);
  /// Answers one command line. Sets `Done()` after quit.
  engine::Json Handle(const std::string& line);
  bool Done() const { return done_; }

 private:
  engine::Json Run(const std::string& verb, const std::vector<std::string>& args);
  void Frames(int count);
  void Gesture(glm::vec2 at);

  Game& game_;
  engine::LogCapture log_;
  bool done_ = false;
  double lastWaitMs_ = 0;
  int lastWaitFrames_ = 0;
};

}  // namespace playtest

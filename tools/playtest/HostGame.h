/*
 * Passes each protocol request straight to an app::Host and keeps no state of its own. The one
 * value it adds is the frame length of 1/60 s, which must match the step Protocol uses to turn
 * seconds into frames.
 */
#pragma once
// The protocol's view of the real game.
#include "app/Host.h"
#include "playtest/Protocol.h"

namespace playtest {

class HostGame : public Game {
 public:
  explicit HostGame(app::Host& host) : host_(host) {}
  void Frame() override { host_.Frame(1.0 / 60.0); }
  void StillFrame() override { host_.StillFrame(); }
  bool Locate(const std::string& target, glm::vec2& pixels, std::string& error) override {
    return host_.Locate(target, pixels, error);
  }
  engine::Json See() override { return host_.See(); }
  engine::Json Save() override { return host_.SaveData(); }
  int Shot(const std::string& file) override { return host_.Shot(file); }
  engine::Json Stats() override { return host_.Stats(); }
  void Quit() override { host_.Quit(); }
  engine::Input& GetInput() override;

 private:
  // Borrowed, so the host must outlive this object.
  app::Host& host_;
};

}  // namespace playtest

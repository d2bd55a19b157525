#pragma once
// A headless engine for the scene services, with a logic-step driver and made-up sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/Input/InputManager.h"
#include "framework/Tool/ServiceTypes.h"

namespace servicetest {

inline engine::SpriteRef MakeSprite(const std::string& address) {
  auto s = std::make_shared<engine::Sprite>();
  s->address = address;
  s->size = glm::vec2(10);
  return s;
}

/// Sprites "<stem>_0" ... "<stem>_<n-1>".
inline std::vector<engine::SpriteRef> MakeSprites(const std::string& stem, int n) {
  std::vector<engine::SpriteRef> out;
  for (int i = 0; i < n; ++i) out.push_back(MakeSprite(stem + "_" + std::to_string(i)));
  return out;
}

// A mono 16-bit WAV of a quiet tone.
inline std::vector<std::uint8_t> MakeWav(double seconds, int rate = 8000) {
  auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
  std::vector<std::uint8_t> out;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put(36 + frames * 2, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.1))), 2);
  return out;
}

class ServiceFixture : public ::testing::Test {
 protected:
  static engine::EngineSettings Settings() {
    app::RegisterTypes();
    framework::RegisterServiceTypes();
    engine::EngineSettings s;
    s.packageDir = STEW_PACKAGE_DIR;
    s.headless = true;
    s.fixedFrameTime = 1.0 / 60;
    return s;
  }

  /// An object that is inactive while the caller adds and fills its components.
  engine::SceneObject& Dormant(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = scene.Create(name, parent);
    o.SetActive(false);
    return o;
  }
  framework::FrameController& Controller() {
    if (!controller) controller = &scene.Create("FrameController").Add<framework::FrameController>();
    return *controller;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }

  void TearDown() override {
    // The services record themselves in statics; the next test's engine starts without them.
    framework::FrameController::This = nullptr;
    framework::HurtTextMgr::This = nullptr;
    framework::InputManager::This = nullptr;
  }

  engine::Engine engine{Settings()};
  engine::Scene& scene = engine.GetScene();
  framework::FrameController* controller = nullptr;
};

}  // namespace servicetest

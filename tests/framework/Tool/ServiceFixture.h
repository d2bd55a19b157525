#pragma once
// A headless engine for the scene services, with a logic-step driver and made-up sprites.
#include <gtest/gtest.h>
#include "support/Wav.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StewPaths.h"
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
  return testsupport::MakeWav(seconds, rate);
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

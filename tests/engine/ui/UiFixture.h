#pragma once
// A headless engine with one screen-overlay canvas, and helpers to build widget trees in tests.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectBox.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    input.SetScreenSize({1920, 1080});
    canvas = &canvasObject.Add<engine::Canvas>();
    canvasObject.Add<engine::CanvasScaler>();
  }

  /// A child box of `size` at `pos` (its centre, from the parent's bottom left corner).
  engine::SceneObject& Box(const char* name, glm::vec2 pos, glm::vec2 size,
                           engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = scene.Create(name, parent ? parent : &canvasObject);
    auto& b = o.Add<engine::RectBox>();
    b.SetAnchors({0, 0}, {0, 0});
    b.SetAnchoredPosition(pos);
    b.SetSizeDelta(size);
    return o;
  }

  /// One frame; input edges fed before it are seen by it.
  void Frame() {
    engine.Frame(0);
    input.BeginFrame();
  }

  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60, .headless = true}};
  engine::Scene& scene = engine.GetScene();
  engine::Input& input = engine.Get<engine::Input>();
  engine::Canvases& canvases = engine.Get<engine::Canvases>();
  engine::SceneObject& canvasObject = scene.Create("UIRoot");
  engine::Canvas* canvas = nullptr;
};

}  // namespace uitest

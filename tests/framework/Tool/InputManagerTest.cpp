/*
 * Feeds pointer positions and button events to the engine's input and checks what the InputManager
 * makes of them: click signals, the ground point under the pointer, and whether a widget lies
 * there. The scene is scaled so that expected world points can be worked out from pixels by hand.
 * Each simulated frame gives the input its events first and then runs the engine once, so the
 * manager sees them in that same frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "framework/Tool/Input/InputManager.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using engine::PointerButton;
using framework::InputManager;

class InputManagerTest : public servicetest::ServiceFixture {
 protected:
  void SetUp() override {
    engine.Get<engine::Renderer>().SetScreenSize({1920, 1080});
    auto& camera = scene.Create("Main Camera").Add<engine::Camera>();
    // Half the view height is 540 units for 540 pixels. Pixel y runs down and world y up, so a
    // pixel (px, py) lies at (px - 960, 540 - py): (1260, 500) is (300, 40).
    camera.SetOrthoSize(540);  // a pixel is a world unit; the screen's centre is the origin
    // Ground 200 x 200 around (300, 0), and a wall on another layer around (-300, 0).
    engine::SceneObject& ground = scene.Create("Ground");
    ground.SetLayer(engine::Layers::Index("Ground"));
    ground.SetPosition({300, 0, 0});
    ground.Add<engine::BoxCollider>().SetSize({200, 200});
    engine::SceneObject& wall = scene.Create("Wall");
    wall.SetPosition({-300, 0, 0});
    wall.Add<engine::BoxCollider>().SetSize({200, 200});

    engine::SceneObject& o = Dormant("InputManager");
    auto& mgr = o.Add<InputManager>();
    mgr.mainCamera = camera;
    // The wall is left off this layer, so a ray that hits it must count as a miss.
    mgr.groundLayermask = engine::Layers::Mask({"Ground"});
    engine::SceneObject& test = scene.Create("testImg");
    mgr.testImg = test.Add<engine::Image>();
    o.SetActive(true);
    input = &engine.Get<engine::Input>();
    manager = &mgr;
  }
  /// One frame with the pointer at `pixels`, after `feed` gave the frame's button events.
  void Frame(glm::vec2 pixels, void (engine::Input::*feed)(PointerButton) = nullptr) {
    // BeginFrame must come before the events: it opens the new frame, so that a press from the
    // last one counts as held and not as a second click.
    input->BeginFrame();
    input->PointerMoved(pixels);
    if (feed) (input->*feed)(PointerButton::Left);
    Frames(1);
  }
  engine::Input* input = nullptr;
  InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, ClickedOnlyInTheFrameTheButtonGoesDown) {
  EXPECT_EQ(InputManager::This, manager);
  std::vector<std::string> heard;
  manager->OnClicked.Connect([&] { heard.push_back("place"); });
  int second = manager->OnClicked.Connect([&] { heard.push_back("fan"); });

  Frame({1260, 540}, &engine::Input::PointerDown);
  EXPECT_EQ(heard, (std::vector<std::string>{"place", "fan"}));
  Frame({1270, 540});  // held
  Frame({1270, 540}, &engine::Input::PointerUp);
  Frame({1270, 540}, &engine::Input::PointerDown);
  // Two presses times two listeners; the held frame and the release add nothing.
  EXPECT_EQ(heard.size(), 4u);

  manager->OnClicked.Disconnect(second);
  // Frame feeds a single left-button event, so this frame is built by hand. The first listener is
  // still connected and would raise the count to 5 if the right button clicked.
  input->BeginFrame();
  input->PointerUp(PointerButton::Left);
  input->PointerDown(PointerButton::Right);
  Frames(1);
  EXPECT_EQ(heard.size(), 4u) << "the other button is not the pointer's";
  EXPECT_FALSE(manager->testImg->Object().ActiveSelf()) << "the test image is hidden at start";
}

TEST_F(InputManagerTest, TheMapPositionIsTheGroundPointUnderThePointer) {
  struct Case {
    const char* where;
    glm::vec2 pixels;
    glm::vec3 found, kept;
  };
  // The order of the cases matters, as lastPosition carries over. A miss returns zero but keeps
  // the last hit, so rows two and three still hold the point of row one. The last row is one unit
  // inside the ground's corner at (400, -100).
  const Case cases[] = {
      {"ground", {1260, 500}, {300, 40, 0}, {300, 40, 0}},
      {"wall, another layer", {660, 540}, {0, 0, 0}, {300, 40, 0}},
      {"nothing", {960, 100}, {0, 0, 0}, {300, 40, 0}},
      {"ground's edge", {1359, 639}, {399, -99, 0}, {399, -99, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Frame(c.pixels);
    EXPECT_EQ(manager->GetSelectedMapPosition(), c.found);
    EXPECT_EQ(manager->lastPosition, c.kept);
  }
}

TEST_F(InputManagerTest, AWidgetUnderThePointerCounts) {
  engine::SceneObject& root = scene.Create("UIRoot");
  root.Add<engine::Canvas>();
  engine::SceneObject& panel = scene.Create("Panel", &root);
  // Covers x from 760 to 1160 pixels, so 1300 is outside the panel. That pixel is world x 340,
  // over the ground collider, which must not count as a widget.
  panel.Add<engine::RectBox>().SetSizeDelta({400, 400});  // the screen's centre, 400 pixels across
  panel.Add<engine::Image>();
  Frame({960, 540});
  EXPECT_TRUE(manager->IsPointerOverUI());
  Frame({1300, 540});
  EXPECT_FALSE(manager->IsPointerOverUI());
}

}  // namespace

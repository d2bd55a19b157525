/*
 * Checks how UI objects are hidden and how UI events reach callbacks. VexaAgent changes only the
 * scale, UIEventControl keeps static handler lists per event, and UIEventListener passes pointer
 * and selection events to the callbacks set on it. The last test drives the whole path, from raw
 * input through the engine frame and the EventSystem to the listeners.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "framework/Tool/UIAnim/UIEventControl.h"
#include "framework/Tool/UIAnim/UIEventListener.h"
#include "framework/Tool/UIAnim/VexaAgent.h"

namespace {

using framework::UIEventControl;
using framework::UIEventEnum;
using framework::UIEventListener;
using framework::VexaAgent;

TEST(VexaAgentTest, HidesByScaleAndLeavesTheObjectActiveAndLaidOut) {
  engine::Engine engine;
  auto& panel = engine.GetScene().Create("Panel");
  auto& child = engine.GetScene().Create("Child", &panel);
  auto& box = child.Add<engine::RectBox>();
  box.SetSizeDelta({40, 30});
  auto& button = panel.Add<engine::Button>();
  // SetVisible takes a component or an object; given the button, it scales the panel that holds
  // it. Scale 0 hides the children too, yet they stay active and the child's box keeps its 40 by
  // 30 size.
  VexaAgent::SetVisible(button, false);
  EXPECT_EQ(panel.LocalScale(), glm::vec3(0));
  EXPECT_TRUE(panel.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_EQ(box.Rect().Size(), glm::vec2(40, 30));
  VexaAgent::SetVisible(panel, true);
  EXPECT_EQ(panel.LocalScale(), glm::vec3(1));
}

TEST(UIEventControlTest, OneEntryPerHandlerCalledInOrder) {
  // The handler lists are static, so the test clears them at both ends. Handlers left behind would
  // refer to the local list of strings after it is gone.
  UIEventControl::Clear();
  std::vector<std::string> heard;
  // The handler object is kept because its identity is what AddEvent compares and RemoveEvent
  // looks for. Its any_cast needs a real std::string, so the calls below wrap the literal; a bare
  // one would throw bad_any_cast.
  auto first = UIEventControl::MakeHandler(
      [&](const std::any& d) { heard.push_back("1:" + std::any_cast<std::string>(d)); });
  auto second = UIEventControl::MakeHandler([&](const std::any&) { heard.push_back("2"); });
  UIEventControl::DispensEvent(UIEventEnum::LoginSuccess, std::string("x"));  // no list yet: nothing
  UIEventControl::RemoveEvent(UIEventEnum::LoginSuccess, first);
  UIEventControl::AddEvent(UIEventEnum::LoginSuccess, first);
  // Adding the same handler again and adding null both leave the list as it was, so one dispatch
  // gives "1:ok" once and then "2".
  UIEventControl::AddEvent(UIEventEnum::LoginSuccess, first);
  UIEventControl::AddEvent(UIEventEnum::LoginSuccess, nullptr);
  UIEventControl::AddEvent(UIEventEnum::LoginSuccess, second);
  UIEventControl::DispensEvent(UIEventEnum::LoginSuccess, std::string("ok"));
  EXPECT_EQ(heard, (std::vector<std::string>{"1:ok", "2"}));
  heard.clear();
  UIEventControl::RemoveEvent(UIEventEnum::LoginSuccess, first);
  UIEventControl::DispensEvent(UIEventEnum::LoginSuccess, std::string("ok"));
  EXPECT_EQ(heard, (std::vector<std::string>{"2"}));
  UIEventControl::Clear();
}

TEST(UIEventListenerTest, ClickPrefersThePlainCallbackAndOthersForwardTheObject) {
  engine::Engine engine;
  auto& obj = engine.GetScene().Create("Cell");
  UIEventListener& l = UIEventListener::Get(obj, 4);
  // A later Get without an index returns the listener already on the object and leaves its index
  // at 4.
  EXPECT_EQ(&UIEventListener::Get(obj), &l);
  EXPECT_EQ(l.index, 4);
  std::vector<std::string> heard;
  l.onIntClick = [&](engine::SceneObject& o, int i) {
    heard.push_back(o.Name() + " int " + std::to_string(i));
  };
  engine::PointerEvent e;
  l.OnPointerClick(e);
  // Once onClick is set it takes the click alone: the second click adds "Cell click" and no
  // further "Cell int 4".
  l.onClick = [&](engine::SceneObject& o) { heard.push_back(o.Name() + " click"); };
  l.OnPointerClick(e);
  l.onDown = [&](engine::SceneObject&) { heard.push_back("down"); };
  l.OnPointerDown(e);
  l.OnPointerUp(e);  // not set: nothing
  EXPECT_EQ(heard, (std::vector<std::string>{"Cell int 4", "Cell click", "down"}));
}

TEST(UIEventListenerTest, TheEventSystemRaisesSelectAndUpdateSelected) {
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60, .headless = true}};
  auto& input = engine.Get<engine::Input>();
  input.SetScreenSize({1920, 1080});
  auto& events = engine.Get<engine::EventSystem>();
  auto& root = engine.GetScene().Create("UIRoot");
  root.Add<engine::Canvas>();
  root.Add<engine::CanvasScaler>();
  auto cell = [&](const char* name, glm::vec2 at) -> engine::SceneObject& {
    auto& o = engine.GetScene().Create(name, &root);
    auto& box = o.Add<engine::RectBox>();
    // Both anchors sit in the root's lower left corner, so a cell's position uses the same
    // coordinates as the points given to press.
    box.SetAnchors({0, 0}, {0, 0});
    box.SetAnchoredPosition(at);
    box.SetSizeDelta({200, 200});
    o.Add<engine::Image>();
    return o;
  };
  auto& a = cell("A", {500, 500});
  auto& b = cell("B", {1500, 500});
  std::vector<std::string> heard;
  for (auto* o : {&a, &b}) {
    UIEventListener& l = UIEventListener::Get(*o);
    l.onSelect = [&](engine::SceneObject& s) { heard.push_back(s.Name() + " select"); };
    l.onUpdateSelect = [&](engine::SceneObject& s) { heard.push_back(s.Name() + " update"); };
  }
  // Input is fed before this runs: the engine frame handles it, and only then does BeginFrame open
  // the next input frame.
  auto frame = [&] {
    engine.Frame(0);
    input.BeginFrame();
  };
  auto press = [&](glm::vec2 bottomLeft) {
    // Input counts y from the top of the 1080 high screen, so (100, 1000) is sent as (100, 80).
    input.PointerMoved({bottomLeft.x, 1080 - bottomLeft.y});
    input.PointerDown(engine::PointerButton::Left);
    frame();
    input.PointerUp(engine::PointerButton::Left);
    frame();
  };
  press({500, 500});
  frame();
  // A press takes two frames and one more follows. The selection comes in the frame of the button
  // down, and each of the two later frames gives an update.
  EXPECT_EQ(heard, (std::vector<std::string>{"A select", "A update", "A update"}));
  heard.clear();
  press({1500, 500});  // B takes the selection: A hears no more
  frame();
  // The selected object gets its update before the pointer is handled, so A is heard once more in
  // the frame that selects B.
  EXPECT_EQ(heard, (std::vector<std::string>{"A update", "B select", "B update", "B update"}));
  heard.clear();
  press({100, 1000});  // nothing there: nothing is selected
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"B update"}));
  EXPECT_EQ(events.Selected(), nullptr);
}

}  // namespace

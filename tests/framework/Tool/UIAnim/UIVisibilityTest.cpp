#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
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
  VexaAgent::SetVisible(button, false);
  EXPECT_EQ(panel.LocalScale(), glm::vec3(0));
  EXPECT_TRUE(panel.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_EQ(box.Rect().Size(), glm::vec2(40, 30));
  VexaAgent::SetVisible(panel, true);
  EXPECT_EQ(panel.LocalScale(), glm::vec3(1));
}

TEST(UIEventControlTest, OneEntryPerHandlerCalledInOrder) {
  UIEventControl::Clear();
  std::vector<std::string> heard;
  auto first = UIEventControl::MakeHandler(
      [&](const std::any& d) { heard.push_back("1:" + std::any_cast<std::string>(d)); });
  auto second = UIEventControl::MakeHandler([&](const std::any&) { heard.push_back("2"); });
  UIEventControl::DispensEvent(UIEventEnum::LoginSuccess, std::string("x"));  // no list yet: nothing
  UIEventControl::RemoveEvent(UIEventEnum::LoginSuccess, first);
  UIEventControl::AddEvent(UIEventEnum::LoginSuccess, first);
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
  EXPECT_EQ(&UIEventListener::Get(obj), &l);
  EXPECT_EQ(l.index, 4);
  std::vector<std::string> heard;
  l.onIntClick = [&](engine::SceneObject& o, int i) {
    heard.push_back(o.Name() + " int " + std::to_string(i));
  };
  engine::PointerEvent e;
  l.OnPointerClick(e);
  l.onClick = [&](engine::SceneObject& o) { heard.push_back(o.Name() + " click"); };
  l.OnPointerClick(e);
  l.onDown = [&](engine::SceneObject&) { heard.push_back("down"); };
  l.OnPointerDown(e);
  l.OnPointerUp(e);  // not set: nothing
  EXPECT_EQ(heard, (std::vector<std::string>{"Cell int 4", "Cell click", "down"}));
}

}  // namespace

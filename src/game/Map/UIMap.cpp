/*
 * Connects the map window to the manager and tracker, which sit together on one object referenced
 * by the window's data component. OnAwake fetches that component, and the later calls reach the
 * manager or tracker through it. Showing and hiding the window unlock the tracker and cancel its
 * move, while RegisterMapTypes makes the map's types and two manager operations known to the
 * engine.
 */
#include "game/Map/UIMap.h"

#include "engine/assets/Call.h"
#include "engine/core/Types.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Map/MapConfig.h"
#include "game/Map/MapLines.h"
#include "game/Map/MapManager.h"
#include "game/Map/MapNode.h"
#include "game/Map/MapPlayerTracker.h"
#include "game/Map/MapView.h"
#include "game/Map/ScrollNonUI.h"

namespace game {

void UIMap::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIMapDataComponent>();
  // Without the component dataCompt stays null, so Manager and Tracker return null and showing or
  // hiding the window just skips the tracker.
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIMap 缺少数据组件");
    return;
  }
  dataCompt->InitComponent(this);
}

void UIMap::OnShow() {
  WindowBase::OnShow();
  if (auto* tracker = Tracker()) tracker->SetLocked(false);
}

void UIMap::OnHide() {
  if (auto* tracker = Tracker()) tracker->CancelMove();
  WindowBase::OnHide();
}

Map::MapManager* UIMap::Manager() const {
  // Looked up again on each call rather than cached, so a reference that no longer resolves gives
  // null here.
  engine::SceneObject* holder = dataCompt ? dataCompt->MapManagerTransform.GetOrNull() : nullptr;
  return holder ? holder->Get<Map::MapManager>() : nullptr;
}

Map::MapPlayerTracker* UIMap::Tracker() const {
  engine::SceneObject* holder = dataCompt ? dataCompt->MapManagerTransform.GetOrNull() : nullptr;
  return holder ? holder->Get<Map::MapPlayerTracker>() : nullptr;
}

void UIMap::GenerateNewMap() {
  if (auto* manager = Manager())
    manager->GenerateNewMap();
  else
    framework::DebuggerXQ::LogError(this, "UIMap 没有地图管理器");
}

void RegisterMapTypes() {
  using engine::ComponentTypes;
  engine::Types::Register<Map::MapConfig>();
  engine::Types::Register<Map::NodeBlueprint>();
  ComponentTypes::Register<HYUIFrameWork::UIMapDataComponent>();
  ComponentTypes::Register<Map::MapManager>();
  ComponentTypes::Register<Map::MapPlayerTracker>();
  ComponentTypes::Register<Map::MapView>();
  ComponentTypes::Register<Map::MapViewUI>();
  ComponentTypes::Register<Map::MapNode>();
  ComponentTypes::Register<Map::LineRenderer>();
  ComponentTypes::Register<Map::UILineRenderer>();
  ComponentTypes::Register<Map::DottedLineRenderer>();
  ComponentTypes::Register<Map::ScrollNonUI>();
  // The string is the key an operation is registered under, so renaming the method must leave it
  // unchanged for whatever binds to it by name.
  engine::Operations::Register<Map::MapManager>("ExitMap", &Map::MapManager::ExitMap);
  engine::Operations::Register<Map::MapManager>("GenerateNewMap", &Map::MapManager::GenerateNewMap);
}

}  // namespace game

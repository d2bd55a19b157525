/*
 * Switches the screen between the title and the island, and carries out what taps on the island
 * lead to. Show and ShowTitle mirror each other: both work through the window module and the
 * island root, and ShowTitle goes through Hide, which EnterFight also uses before it hands over to
 * the fight manager. The remaining functions pop up a window for a building or box, or drive one
 * step of a role view's walk.
 */
#include "game/MapScripts/IslandView.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Building/BuildingRender.h"
#include "game/MapScripts/UIIsland.h"
#include "game/Maze/MazeFightManager.h"
#include "game/RenderLayer/RoleRender.h"
#include "game/Roles/RoleWindows.h"
#include "game/UI/BagWindows.h"
#include "game/UI/UIMazeStart.h"

namespace game::IslandView {

namespace {
framework::UIModule& Windows() { return framework::UIModule::Instance(); }
}  // namespace

engine::SceneObject* Named(const char* name) {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().GetScene().Find(name, true);
}

engine::SceneObject* Root() {
  // The live map component is the first choice; the search by name serves while no map has
  // registered itself.
  if (MapManager::This) return &MapManager::This->Object();
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().GetScene().Find("Island", true);
}

bool Shown() {
  engine::SceneObject* root = Root();
  return root && root->ActiveInHierarchy();
}

void Show() {
  Windows().HideWindow<UIMazeStart>();
  if (engine::SceneObject* root = Root())
    root->SetActive(true);
  else
    framework::DebuggerXQ::LogError(nullptr, "场景中没有岛屿 Island");
  if (engine::SceneObject* view = Named("VirtualCamera")) view->SetActive(true);
  Windows().PopUpWindow<UIIsland>();
  Windows().PopUpWindow<UIPublic>();
}

void Hide() {
  if (engine::SceneObject* root = Root()) root->SetActive(false);
  if (engine::SceneObject* view = Named("VirtualCamera")) view->SetActive(false);
  // UIPublic stays open here; ShowTitle closes it itself.
  if (Windows().GetWindow(std::string(UIIsland::kWindowName))) Windows().HideWindow<UIIsland>();
}

UIMazeStart* ShowTitle() {
  Hide();
  if (Windows().GetWindow(std::string(UIPublic::kWindowName))) Windows().HideWindow<UIPublic>();
  return Windows().PopUpWindow<UIMazeStart>();
}

void OpenHotel() { framework::UIModule::Instance().PopUpWindow<UISelectRole>(); }

void OpenAnalyze(int buildingUid) {
  if (auto* window = framework::UIModule::Instance().PopUpWindow<UIAnalyze>())
    window->OpenAnalyze(buildingUid);
}

void EnterFight() {
  if (!MazeFightManager::This) {
    framework::DebuggerXQ::LogError(nullptr, "场景中没有 MazeFightManager");
    return;
  }
  // The fight manager is checked first, so a failed entry leaves the island on screen instead of
  // hiding it with nothing in its place.
  Hide();
  MazeFightManager::This->EnterMazeFight();
}

void OpenSellingBox(engine::SceneObject& box) {
  auto* render = box.Get<SellingBoxRender>();
  if (!render) {
    framework::DebuggerXQ::LogError(nullptr, "售货箱没有 SellingBoxRender: " + box.Name());
    return;
  }
  if (render->isWorking) return;
  if (auto* window = Windows().PopUpWindow<UISellingBox>())
    window->sellingBoxGo = engine::Ref<engine::SceneObject>(box);
}

void SetRoleCell(RoleRender* view, glm::ivec3 cell) {
  if (view) view->curPos = glm::vec3(cell);
}

void WalkRoleTo(RoleRender* view, glm::vec3 world, MoveDir dir) {
  if (!view) return;
  // None shares the last branch with Right, so a step without a direction faces right.
  const Direction facing = dir == MoveDir::Forward ? Direction::Forward
                           : dir == MoveDir::Back  ? Direction::Back
                           : dir == MoveDir::Left  ? Direction::Left
                                                   : Direction::Right;
  // The callback runs when the walk animation is over, by which time the view may be gone; the Ref
  // lets it notice that.
  engine::Ref<RoleRender> ref(view);
  view->PlayAnimator(AnName::行走, facing, [ref, facing] {
    if (ref) ref->PlayAnimator(AnName::待机, facing);
  });
  float length = 0.5f;
  // Read after PlayAnimator, so the move lasts as long as the walk frames now showing; half a
  // second applies when there are none.
  if (auto* list = view->frameList.GetOrNull())
    if (auto* shown = list->curShowFrame.GetOrNull()) length = shown->播放时长;
  engine::Engine::Current().Get<engine::Tweens>().Move(view->Object(), glm::vec2(world), length);
}

}  // namespace game::IslandView

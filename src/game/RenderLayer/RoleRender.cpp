/*
 * Gives an island role's view its animation clips and a floating HP bar, and an adventure's view
 * its icon. A view must first be paired with a logic object: WhenStarted makes the bar if that has
 * happened, otherwise EachFrame does so later. The bar is not a child of the view, so EachFrame,
 * WhenDisabled and WhenDestroyed move, hide and remove it by hand. The fill lives in hpFill_, so
 * it can be set before the bar exists.
 */
#include "game/RenderLayer/RoleRender.h"

#include <algorithm>

#include "engine/assets/Catalogue.h"
#include "engine/render/Atlases.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/Resource/PathManager.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/LogicLayer/RoleManager.h"
#include "game/LogicLayer/RoleSquadLogic.h"

namespace game {

void RoleRender::SetRoleLogic(std::shared_ptr<game::RoleLogic> obj) {
  SetLogicObjct(obj);
  if (LogicObj()) roleLogic_ = obj;
}

void RoleRender::SetFrameList(const std::string& frameName, bool needRefresh) {
  framework::FrameList* list = frameList.GetOrNull();
  if (!list) list = Object().Get<framework::FrameList>();
  const std::string address = framework::PathManager::FrameAnPath + frameName;
  if (!list) {
    framework::DebuggerXQ::LogError(this, "角色没有FrameList，无法换动画组:" + address);
    return;
  }
  auto source = framework::LoadCatalogueTemplate(address, this);
  if (!source) return;
  // The old set goes only after the new template has loaded, so a failed load leaves the current
  // clips alone.
  if (clipSet_) clipSet_->Destroy();
  engine::SceneObject& made = engine::Instantiate(*source, &Object());
  made.SetActive(false);
  clipSet_ = engine::Ref<engine::SceneObject>(made);
  auto* set = made.Get<framework::FrameList>();
  if (!set) {
    framework::DebuggerXQ::LogError(this, "动画组没有FrameList:" + address);
    return;
  }
  list->Init(*set, needRefresh);
}

void RoleRender::HpRefresh(float value) {
  hpFill_ = value;
  RenderObject::HpRefresh(value);
  // Only the shader value is clamped: 1.3 fills the sprite to 1 while hpFill_ keeps 1.3.
  if (auto* sprite = hpFillSprite_.GetOrNull())
    sprite->InstanceMaterial().SetFloat("_FillAmount", std::clamp(value, 0.0f, 1.0f));
}

void RoleRender::CurAnimatorAddComplete(Callback callback) {
  framework::FrameList* list = frameList.GetOrNull();
  if (!list) list = Object().Get<framework::FrameList>();
  if (list) list->AddComplete(std::move(callback));
}

void RoleRender::WhenStarted() {
  if (LogicObj()) MakeHpBar();
}

void RoleRender::MakeHpBar() {
  if (hpBar_ || barTried_) return;
  // Set before the load, so a missing template costs one attempt, although EachFrame keeps calling
  // while there is no bar.
  barTried_ = true;
  auto source = framework::LoadCatalogueTemplate(RoleManager::Instance().HPCasten, this);
  if (!source) return;
  engine::SceneObject* parent = nullptr;
  if (framework::HurtTextMgr::This) {
    auto* mgr = framework::HurtTextMgr::This;
    parent = mgr->InfoPool ? mgr->InfoPool.GetOrNull() : &mgr->Object();
    // Goes one level up where it can, making the bar a sibling of the text pool, or of the manager
    // when no pool is set; without a manager the parent stays null.
    if (parent && parent->Parent()) parent = parent->Parent();
  }
  engine::SceneObject& bar = engine::Instantiate(*source, parent);
  bar.SetName(Object().Name() + "_HP");
  hpBar_ = engine::Ref<engine::SceneObject>(bar);
  // The island bar is two sprites, its fill drawn by the fill shader; an interface bar is an image.
  engine::SceneObject* fillObject = bar.FindDeep("Fill");
  if (auto* sprite = fillObject ? fillObject->Get<engine::SpriteRenderer>() : nullptr)
    hpFillSprite_ = engine::Ref<engine::SpriteRenderer>(*sprite);
  else if (auto* image =
               fillObject ? fillObject->Get<engine::Image>() : bar.GetInChildren<engine::Image>(true))
    hpProgress = engine::Ref<engine::Image>(*image);
  else
    framework::DebuggerXQ::LogError(this, "血条模板没有填充:" + RoleManager::Instance().HPCasten);
  // Replays the stored fill: if 0.4 arrived before the bar existed, the new fill sprite gets it
  // here.
  HpRefresh(hpFill_);
  // Starts hidden; EachFrame shows and places it in the same pass.
  bar.SetActive(false);
}

void RoleRender::EachFrame() {
  RenderObject::EachFrame();
  // A figure without a role (the recruitment window's) has no bar.
  if (LogicObj() && !hpBar_) MakeHpBar();
  engine::SceneObject* bar = hpBar_.GetOrNull();
  if (!bar) return;
  const bool show = LogicObj() && Object().ActiveInHierarchy();
  if (bar->ActiveSelf() != show) bar->SetActive(show);
  if (show) bar->SetPosition(Object().Position() + hpOffset);
}

void RoleRender::WhenDisabled() {
  if (engine::SceneObject* bar = hpBar_.GetOrNull()) bar->SetActive(false);
}

void RoleRender::WhenDestroyed() {
  if (engine::SceneObject* bar = hpBar_.GetOrNull()) bar->Destroy();
}

void AdvRender::SetAdvLogic(std::shared_ptr<AdvLogic> logicobj) {
  SetLogicObjct(logicobj);
  // The cast gives null for a missing or different logic object, and WhenStarted then sets no
  // icon, so pairing has to come before the start.
  advInfo = std::dynamic_pointer_cast<AdvLogic>(LogicObj());
}

void AdvRender::WhenStarted() {
  if (!advInfo || !advInfo->data) return;
  const std::string address = framework::PathManager::AdvIconPath + advInfo->data->spName;
  engine::SpriteRef sprite = engine::Engine::Current().Get<engine::Atlases>().Find(address);
  if (!sprite) framework::DebuggerXQ::LogError(this, "冒险图标不存在:" + address);
  if (auto* icon = sp.GetOrNull(); icon && sprite) icon->SetSprite(sprite);
}

void RegisterRoleRenderTypes() {
  engine::ComponentTypes::Register<RoleRender>();
  engine::ComponentTypes::Register<AdvRender>();
}

}  // namespace game

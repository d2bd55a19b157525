/*
 * Runs the windows that recruit roles, assign a building's worker, pick a role and place roles on
 * the island, plus the cell that shows one role. Each window's OnAwake fetches its data component,
 * which wires the buttons back to the window; the pointer may be null, so it is tested before use.
 * The picker hands its result over by raising E_Building_Editor with a role id, which the worker
 * window listens for. The island window's grid is shared through GlobalManager as the parent for
 * new recruits.
 */
#include "game/Roles/RoleWindows.h"

#include "engine/render/Atlases.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/EventCenter.h"
#include "framework/Tool/Resource/PathManager.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/Manager/SceneServices.h"
#include "game/RenderLayer/RoleRender.h"
#include "game/UI/BagWindows.h"

namespace game {

namespace {

void Green(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}

// Looks the component up on the window's nodula, which must already be set, and connects the
// buttons through InitComponent. A missing component is logged and returned as null, so callers
// must test the result.
template <class W, class D>
D* Bind(W& window) {
  D* d = window.nodula->template Get<D>();
  if (!d) framework::DebuggerXQ::LogError(&window, std::string(W::kWindowName) + " 缺少数据组件");
  if (d) d->InitComponent(&window);
  return d;
}

engine::SpriteRef FindSprite(const std::string& address) {
  return engine::Engine::Current().Get<engine::Atlases>().Find(address);
}

/// The figure takes the sprite's size (scaled) and stands on its feet.
void FitFigure(engine::Image& image, float scale) {
  const auto& sprite = image.Sprite();
  if (!sprite) return;
  image.Box().SetPivot(sprite->pivot);
  // Pixels become units before scaling: a 200 by 300 sprite at 100 pixels per unit and scale 1.6
  // gives 3.2 by 4.8. A zero or negative density counts as 1, which avoids dividing by zero.
  image.Box().SetSizeDelta(sprite->size / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1) * scale);
}

}  // namespace

engine::SpriteRef HeadIconSprite(const std::string& castenName) {
  const std::string address = framework::PathManager::HeadIconPath + castenName;
  engine::SpriteRef sprite = FindSprite(address);
  if (!sprite) framework::DebuggerXQ::LogError(nullptr, "头像不存在：" + address);
  return sprite;
}

// ---- RoleItem

std::string RoleItem::GetOccIcon(RoleOccupation occ) {
  const int n = static_cast<int>(occ);
  // Has to come before the range test, which gives the sword to every number from 1 to 13.
  if (occ == RoleOccupation::Archer) return "occ_arrow";
  // The recruits of 8 to 13 fight up close as well.
  if (n >= 1 && n <= 13) return "occ_sword";
  // Numbers such as 0 or 14 end here, and Init then hides the icon.
  return {};
}

// Clears every click handler on both buttons, including those connected by other classes, so a
// handler of one's own must be added after Init or ClickEventInit.
void RoleItem::CleanRoleBtnEvent() {
  if (auto* b = roleBtn.GetOrNull()) b->OnClick().Clear();
  if (auto* b = addRoleBtn.GetOrNull()) b->OnClick().Clear();
}

void RoleItem::ClickEventInit(int EventType) {
  CleanRoleBtnEvent();
  if (EventType != 2) return;
  if (auto* b = roleBtn.GetOrNull()) {
    engine::Ref<RoleItem> self(*this);
    b->OnClick().Connect([self] {
      // The reference is tested at click time, so a cell that has gone is not touched. isEditor is
      // also read then, so edit mode can change without connecting again.
      if (self && self->isEditor)
        framework::EventCenter::Get().EventTrigger(framework::E_EventType::E_Role_RemoveTeam,
                                                   self.GetOrNull());
    });
  }
}

void RoleItem::Init(std::shared_ptr<RoleData> roleData, int EventType) {
  if (roleData) {
    data = std::move(roleData);
    hasRole = true;
    if (auto* bg = roleBg.GetOrNull()) bg->Object().SetActive(true);
    if (auto* head = roleHeadImg.GetOrNull()) head->SetSprite(HeadIconSprite(data->castenName));
    if (auto* occ = occImg.GetOrNull()) {
      const std::string icon = GetOccIcon(data->occupation);
      engine::SpriteRef sprite = icon.empty() ? nullptr : FindSprite("ui/" + icon);
      // Switched both ways, so a reused cell regains its icon after showing an occupation without
      // one.
      occ->Object().SetActive(static_cast<bool>(sprite));
      if (sprite) occ->SetSprite(sprite);
    }
    if (auto* lv = lvTex.GetOrNull()) lv->SetString("Lv." + std::to_string(data->roleLv));
    if (auto* name = nameTex.GetOrNull()) name->SetString(data->roleName);
  } else {
    data.reset();
    hasRole = false;
    if (auto* bg = roleBg.GetOrNull()) bg->Object().SetActive(false);
  }
  // Runs for an empty cell too, so handlers from the role it showed before do not stay behind.
  ClickEventInit(EventType);
}

// ---- UISelectRole

void UISelectRole::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UISelectRole, HYUIFrameWork::UISelectRoleDataComponent>(*this);
  roledatas.clear();
  // A missing configuration still takes a place in the list, so readers must test each entry for
  // null.
  for (int id = minID; id <= maxID; ++id) roledatas.push_back(ConfigConter::LoadRoleConfig(id));
  selectID = minID;
}

void UISelectRole::OnShow() {
  WindowBase::OnShow();
  ChangeSelectOcc(selectID, true);
}

void UISelectRole::OnHide() { WindowBase::OnHide(); }
void UISelectRole::OnDestroy() { WindowBase::OnDestroy(); }

// Finds the configuration by its mid, not by its place in the list. A missing one is logged only
// when isInit is false, and the price is written either way.
void UISelectRole::ChangeSelectOcc(int selID, bool isInit) {
  if (!dataCompt) return;
  std::shared_ptr<const RoleConfig> config;
  for (const auto& c : roledatas)
    if (c && c->mid == selID) {
      config = c;
      break;
    }
  if (config) {
    if (auto* occ = dataCompt->OccText.GetOrNull()) occ->SetString(config->roleName);
    if (auto* field = dataCompt->RoleNameInputField.GetOrNull()) field->SetString(config->roleName);
    if (auto* image = dataCompt->RoleImage.GetOrNull()) {
      image->Object().SetActive(true);
      if (auto* figure = image->Object().Get<RoleRender>()) {
        figure->SetFrameList(config->casten, true);
        figure->PlayAnimator(AnName::待机, Direction::Right);
      }
      // Measures the sprite the image holds at this moment, so it follows the clip change.
      FitFigure(*image, 1.6f);
    }
  } else if (!isInit) {
    framework::DebuggerXQ::LogError(this, "没有角色配置：" + std::to_string(selID));
  }
  if (auto* coin = dataCompt->NeedCoinText.GetOrNull()) coin->SetString(std::to_string(kPrice));
}

void UISelectRole::OnOccLeftButtonClick() {
  // Wraps at the low end: from 1 the step gives 0, which is below minID, so 11 is selected.
  selectID = selectID - 1 < minID ? maxID : selectID - 1;
  ChangeSelectOcc(selectID, false);
}

void UISelectRole::OnOccRightButtonClick() {
  // Wraps at the high end: from 11 the step gives 12, which is above maxID, so 1 is selected.
  selectID = selectID + 1 > maxID ? minID : selectID + 1;
  ChangeSelectOcc(selectID, false);
}

void UISelectRole::OnCommitButtonClick() {
  if (!DataMgr::data) return;
  // Exactly 100 coins is enough; 99 logs the message and leaves the window open.
  if (DataMgr::data->coin < kPrice) {
    Green(this, "金币不够");
    return;
  }
  const std::string name =
      dataCompt && dataCompt->RoleNameInputField ? dataCompt->RoleNameInputField->String() : std::string();
  // This is the grid that UIInitialIsland::OnAwake stored; it is null when there is no
  // GlobalManager or no grid.
  engine::SceneObject* parent = GlobalManager::This ? GlobalManager::This->mapTf.GetOrNull() : nullptr;
  // A refused recruitment keeps the window open, with the typed name still in the field.
  if (!DataMgr::RecruitRole(selectID, name, parent)) return;
  framework::UIModule::Instance().HideWindow<UISelectRole>();
}

void UISelectRole::OnCloseButtonClick() { framework::UIModule::Instance().HideWindow<UISelectRole>(); }

// ---- UIAnalyze

void UIAnalyze::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UIAnalyze, HYUIFrameWork::UIAnalyzeDataComponent>(*this);
}
void UIAnalyze::OnShow() { WindowBase::OnShow(); }
void UIAnalyze::OnHide() { WindowBase::OnHide(); }
void UIAnalyze::OnDestroy() { WindowBase::OnDestroy(); }

void UIAnalyze::ShowHead(const std::shared_ptr<RoleData>& record) {
  engine::Image* head = dataCompt ? dataCompt->headImage.GetOrNull() : nullptr;
  if (!head) return;
  engine::SpriteRef sprite = record ? HeadIconSprite(record->castenName) : nullptr;
  if (sprite) head->SetSprite(sprite);
  // Hides the image when there is no sprite, so the previous worker's head does not remain
  // visible.
  head->Object().SetActive(static_cast<bool>(sprite));
}

void UIAnalyze::OpenAnalyze(int buildingId) {
  curBuildingId = buildingId;
  // Kept for ChangeWorker, which writes the picked role to this record and only hides the head
  // when it is null.
  buildData = DataMgr::GetBuildData(buildingId);
  if (!buildData) return;
  // A workerId of 0 means that nobody works here, so no role is looked up and nothing is logged.
  if (buildData->workerId == 0) {
    ShowHead(nullptr);
    return;
  }
  // A worker whose role is not live (an old save, a role that has gone) shows no head.
  auto role = DataMgr::GetRole(buildData->workerId);
  if (!role) Green(this, "工人 id编号: " + std::to_string(buildData->workerId) + " 不在角色列表中");
  ShowHead(role ? role->RoleData() : nullptr);
}

void UIAnalyze::ChangeWorker(int workerID) {
  Green(this, "选择的id" + std::to_string(workerID));
  if (workerID == 0 || !buildData) {
    ShowHead(nullptr);
    return;
  }
  DataMgr::SetBuildingWorker(*buildData, workerID);
  auto role = DataMgr::GetRole(workerID);
  ShowHead(role ? role->RoleData() : nullptr);
}

void UIAnalyze::OnWorkRoleButtonClick() {
  // The pick comes back as an event: a tap in the list raises E_Building_Editor with the role's
  // id, and ChangeWorker receives it.
  framework::UIModule::Instance().PopUpWindow<UIList>();
  framework::EventCenter::Get().AddEventListener<int>(framework::E_EventType::E_Building_Editor, this,
                                                      &UIAnalyze::ChangeWorker);
}

void UIAnalyze::OnCloseButtonClick() {
  framework::EventCenter::Get().RemoveEventListener<int>(framework::E_EventType::E_Building_Editor, this,
                                                         &UIAnalyze::ChangeWorker);
  HideWindow();
}

// ---- UIList

void UIList::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UIList, HYUIFrameWork::UIListDataComponent>(*this);
  roleItemList.clear();
  if (dataCompt)
    if (auto* pattern = dataCompt->RoleItemGridTransform.GetOrNull()) pattern->Object().SetActive(false);
}

void UIList::OnShow() {
  WindowBase::OnShow();
  if (!dataCompt || !DataMgr::data || !DataMgr::data->dicRoleData) return;
  engine::RectBox* pattern = dataCompt->RoleItemGridTransform.GetOrNull();
  engine::RectBox* parent = dataCompt->RoleConTransform.GetOrNull();
  if (!pattern || !parent) return;
  for (const auto& [id, record] : *DataMgr::data->dicRoleData) {
    if (!record) continue;
    engine::SceneObject& copy = engine::Instantiate(pattern->Object(), &parent->Object());
    // Counts the cells already in the list, so a null record leaves no gap in the grid.
    const int index = static_cast<int>(roleItemList.size());
    copy.SetName("Cell" + std::to_string(index));
    PlaceCell(copy, index, kColumns, kCellStep);
    // The template was hidden in OnAwake, so each copy is switched on explicitly.
    copy.SetActive(true);
    auto* cell = copy.Get<RoleItem>();
    if (!cell) {
      framework::DebuggerXQ::LogError(this, "角色格子没有 RoleItem");
      continue;
    }
    roleItemList.push_back(cell);
    // Type 1 clears the button and connects nothing, so the selection handler has to be connected
    // after this call.
    cell->Init(record, 1);
    const int roleID = record->roleID;
    if (auto* button = cell->roleBtn.GetOrNull()) {
      button->OnClick().Connect([this, roleID] {
        Green(this, "点击选择");
        framework::EventCenter::Get().EventTrigger(framework::E_EventType::E_Building_Editor, roleID);
        // Comes last because it destroys the window that this handler uses and whose cell holds
        // it; the listeners have received the id by then.
        framework::UIModule::Instance().DestroyWindow<UIList>();
      });
    }
  }
}

void UIList::OnHide() { WindowBase::OnHide(); }
void UIList::OnDestroy() {
  // These are plain pointers to cells the list does not own, so they are dropped before the base
  // class tears the window down.
  roleItemList.clear();
  WindowBase::OnDestroy();
}
void UIList::OnCloseButtonClick() { framework::UIModule::Instance().DestroyWindow<UIList>(); }

// ---- UIInitialIsland

void UIInitialIsland::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UIInitialIsland, HYUIFrameWork::UIInitialIslandDataComponent>(*this);
  // OnCommitButtonClick reads this as the parent for a recruited role.
  if (dataCompt && GlobalManager::This) GlobalManager::This->mapTf = dataCompt->GridTransform;
}
void UIInitialIsland::OnShow() { WindowBase::OnShow(); }
void UIInitialIsland::OnHide() { WindowBase::OnHide(); }
void UIInitialIsland::OnDestroy() { WindowBase::OnDestroy(); }

void UIInitialIsland::InitRoleOnIsland() {
  if (!dataCompt) return;
  std::vector<std::shared_ptr<RoleLogic>> roles;
  // Copies the shared pointers first, so the placing loop stays valid even if dicRole changes
  // while a role is placed.
  for (const auto& [id, role] : DataMgr::dicRole) roles.push_back(role);
  int index = 0;
  for (const auto& role : roles) {
    if (role && role->RoleData())
      DataMgr::InitRoleOnIsland(role, role->RoleData()->castenName, dataCompt->GridTransform.GetOrNull(),
                                index);
    // Also advances past a skipped role: if the second of three has no data, the third still gets
    // index 2.
    ++index;
  }
}

void RegisterRoleWindowTypes() {
  engine::ComponentTypes::Register<RoleItem>();
  engine::ComponentTypes::Register<HYUIFrameWork::UISelectRoleDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UIAnalyzeDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UIListDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UIInitialIslandDataComponent>();
}

}  // namespace game

namespace HYUIFrameWork {

// The cast is unchecked, so this component must belong to a UISelectRole window; Bind passes the
// matching one. The handlers hold a plain pointer and must not outlive the window.
void UISelectRoleDataComponent::InitComponent(framework::WindowBase* window) {
  auto* w = static_cast<game::UISelectRole*>(window);
  w->AddInputFieldListener(
      RoleNameInputField.GetOrNull(), [w](const std::string& t) { w->OnRoleNameInputChange(t); },
      [w](const std::string& t) { w->OnRoleNameInputEnd(t); });
  w->AddButtonClickListener(OccRightButton.GetOrNull(), [w] { w->OnOccRightButtonClick(); });
  w->AddButtonClickListener(OccLeftButton.GetOrNull(), [w] { w->OnOccLeftButtonClick(); });
  w->AddButtonClickListener(CommitButton.GetOrNull(), [w] { w->OnCommitButtonClick(); });
  w->AddButtonClickListener(CloseButton.GetOrNull(), [w] { w->OnCloseButtonClick(); });
}

void UIAnalyzeDataComponent::InitComponent(framework::WindowBase* window) {
  auto* w = static_cast<game::UIAnalyze*>(window);
  w->AddButtonClickListener(WorkRoleButton.GetOrNull(), [w] { w->OnWorkRoleButtonClick(); });
  w->AddButtonClickListener(CloseButton.GetOrNull(), [w] { w->OnCloseButtonClick(); });
}

// Wires only the close button; the cells get their handlers in OnShow, as they are made.
void UIListDataComponent::InitComponent(framework::WindowBase* window) {
  auto* w = static_cast<game::UIList*>(window);
  w->AddButtonClickListener(CloseButton.GetOrNull(), [w] { w->OnCloseButtonClick(); });
}

}  // namespace HYUIFrameWork

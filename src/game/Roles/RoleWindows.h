#pragma once
// The island's role windows: the recruitment window (UISelectRole: arrows over the role configurations
// 1 to 11, the name field, the commit that pays 100 coins for the new role), the research lab's worker
// window (UIAnalyze: the head of the role working there, a button to pick another), the role picker it
// opens (UIList: one RoleItem cell per saved role; a tap announces the role on E_Building_Editor and
// closes the list) and the island window that can place every live role (UIInitialIsland).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/Runtime/Base/WindowBase.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/PlayerData.h"
#include "game/Data/RoleData.h"

namespace game {
class RoleConfig;
}

namespace HYUIFrameWork {

struct UISelectRoleDataComponent : engine::Component {
  engine::Ref<engine::InputField> RoleNameInputField;
  /// Not used by code.
  engine::Ref<engine::Image> OccImage;
  engine::Ref<engine::Text> OccText;
  engine::Ref<engine::Button> OccRightButton, OccLeftButton;
  engine::Ref<engine::Text> NeedCoinText;
  /// The animated figure: an image with a RoleRender.
  engine::Ref<engine::Image> RoleImage;
  engine::Ref<engine::Button> CommitButton;
  engine::Ref<engine::Button> CloseButton;

  void InitComponent(framework::WindowBase* window);
  template <class V>
  void Fields(V& v) {
    v("RoleNameInputField", RoleNameInputField);
    v("OccImage", OccImage);
    v("OccText", OccText);
    v("OccRightButton", OccRightButton);
    v("OccLeftButton", OccLeftButton);
    v("NeedCoinText", NeedCoinText);
    v("RoleImage", RoleImage);
    v("CommitButton", CommitButton);
    v("CloseButton", CloseButton);
  }
  STEW_REFLECT(UISelectRoleDataComponent, engine::Component)
};

struct UIAnalyzeDataComponent : engine::Component {
  engine::Ref<engine::RectBox> SelRoleTransform;
  engine::Ref<engine::Button> WorkRoleButton;
  engine::Ref<engine::Image> headImage;
  engine::Ref<engine::Button> CloseButton;

  void InitComponent(framework::WindowBase* window);
  template <class V>
  void Fields(V& v) {
    v("SelRoleTransform", SelRoleTransform);
    v("WorkRoleButton", WorkRoleButton);
    v("headImage", headImage);
    v("CloseButton", CloseButton);
  }
  STEW_REFLECT(UIAnalyzeDataComponent, engine::Component)
};

struct UIListDataComponent : engine::Component {
  /// The parent of the cells and the (inactive) cell template, a RoleItem.
  engine::Ref<engine::RectBox> RoleConTransform;
  engine::Ref<engine::RectBox> RoleItemGridTransform;
  engine::Ref<engine::Button> CloseButton;

  void InitComponent(framework::WindowBase* window);
  template <class V>
  void Fields(V& v) {
    v("RoleConTransform", RoleConTransform);
    v("RoleItemGridTransform", RoleItemGridTransform);
    v("CloseButton", CloseButton);
  }
  STEW_REFLECT(UIListDataComponent, engine::Component)
};

struct UIInitialIslandDataComponent : engine::Component {
  engine::Ref<engine::SceneObject> GridTransform;

  void InitComponent(framework::WindowBase*) {}
  template <class V>
  void Fields(V& v) {
    v("GridTransform", GridTransform);
  }
  STEW_REFLECT(UIInitialIslandDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

namespace game {

/// A role's cell: its head, occupation icon, level and name.
class RoleItem : public engine::Component {
 public:
  engine::Ref<engine::Image> roleBg;
  engine::Ref<engine::Button> roleBtn;
  engine::Ref<engine::Image> occImg, roleHeadImg;
  engine::Ref<engine::Text> lvTex, nameTex;
  engine::Ref<engine::Button> detailsBtn, addRoleBtn;
  engine::Ref<engine::Image> selImgRight, selImg;
  bool showDetails = false, hasRole = false, isEditor = false;
  std::shared_ptr<RoleData> data;

  /// Shows the record (head, occupation icon, level), or an empty cell without one; then the click
  /// handlers of `EventType`. A missing sprite is named in an error line.
  void Init(std::shared_ptr<RoleData> roleData, int EventType);
  /// Drops the cell's click handlers; a member slot (2) then raises E_Role_RemoveTeam in edit mode, a
  /// roles-grid cell (1) gets none.
  void ClickEventInit(int EventType);
  void CleanRoleBtnEvent();
  /// "occ_arrow" for an archer, "occ_sword" for the other occupations 1 to 13, "" otherwise.
  static std::string GetOccIcon(RoleOccupation occ);

  template <class V>
  void Fields(V& v) {
    v("roleBg", roleBg);
    v("roleBtn", roleBtn);
    v("occImg", occImg);
    v("roleHeadImg", roleHeadImg);
    v("lvTex", lvTex);
    v("nameTex", nameTex);
    v("detailsBtn", detailsBtn);
    v("addRoleBtn", addRoleBtn);
    v("selImgRight", selImgRight);
    v("selImg", selImg);
  }
  STEW_REFLECT(RoleItem, engine::Component)
};

/// The sprite of a role's head ("HeadIcon/" + castenName), or null with an error line naming it.
engine::SpriteRef HeadIconSprite(const std::string& castenName);

class UISelectRole : public framework::WindowBase {
  STEW_WINDOW(UISelectRole)
 public:
  static constexpr int kPrice = 100;

  HYUIFrameWork::UISelectRoleDataComponent* dataCompt = nullptr;
  int selectID = 1;
  int minID = 1, maxID = 11;
  /// Configurations minID … maxID in id order; a missing one is an empty entry.
  std::vector<std::shared_ptr<const RoleConfig>> roledatas;

  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  /// Shows configuration `selID`: name in the occupation text and the name field, its animated
  /// figure, the price. A missing configuration keeps what was shown.
  void ChangeSelectOcc(int selID, bool isInit);
  void OnOccLeftButtonClick();
  void OnOccRightButtonClick();
  /// Recruits the shown configuration under the name in the field (too few coins: "金币不够"), then
  /// hides the window.
  void OnCommitButtonClick();
  void OnCloseButtonClick();
  void OnRoleNameInputChange(const std::string&) {}
  void OnRoleNameInputEnd(const std::string&) {}
};

class UIAnalyze : public framework::WindowBase {
  STEW_WINDOW(UIAnalyze)
 public:
  HYUIFrameWork::UIAnalyzeDataComponent* dataCompt = nullptr;
  int curBuildingId = 0;
  std::shared_ptr<BuildData> buildData;

  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  /// Shows the building's worker: its head, or none for no worker or one with no live role.
  void OpenAnalyze(int buildingId);
  /// A role picked in the list: it becomes the building's worker and its head shows; 0 hides the head.
  void ChangeWorker(int workerID);
  /// Opens the picker and listens for its pick (once more per press).
  void OnWorkRoleButtonClick();
  /// Stops listening once and closes.
  void OnCloseButtonClick();

 private:
  void ShowHead(const std::shared_ptr<RoleData>& data);
};

class UIList : public framework::WindowBase {
  STEW_WINDOW(UIList)
 public:
  static constexpr int kColumns = 4;
  static constexpr glm::vec2 kCellStep{220, 250};

  HYUIFrameWork::UIListDataComponent* dataCompt = nullptr;
  std::vector<RoleItem*> roleItemList;

  void OnAwake() override;
  /// One cell per saved role, in the save's order; a tap logs "点击选择", raises E_Building_Editor with
  /// the role's id and destroys the list.
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  void OnCloseButtonClick();
};

class UIInitialIsland : public framework::WindowBase {
  STEW_WINDOW(UIInitialIsland)
 public:
  HYUIFrameWork::UIInitialIslandDataComponent* dataCompt = nullptr;

  /// Makes its grid the island roles' parent.
  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  /// Places every live role on the island under its grid.
  void InitRoleOnIsland();
};

void RegisterRoleWindowTypes();

}  // namespace game

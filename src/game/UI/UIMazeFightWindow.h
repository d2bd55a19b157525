#pragma once
// The screen of one maze fight: the pet and the enemy on a backdrop; round, turn, hit points, hunger and
// stamina; the attack, cook and end-round actions; the ingredient grid with the drops; the three stomach
// slots with the panel that equips or eats a cooked dish; the tutorial and the hint toggle.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/Runtime/Base/WindowBase.h"
#include "game/Data/MazeItem.h"
#include "game/Maze/MazeFightManager.h"
#include "game/UI/UIMazeFightWindowDataComponent.h"

namespace game {

class BackpackGrid;
class HeroLogic;
class ItemConfig;
class MazeFight;
class MazeItemRender;

class UIMazeFightWindow : public framework::WindowBase {
  STEW_WINDOW(UIMazeFightWindow)
 public:
  /// Target of the dish panel that eats the dish.
  static constexpr int kEatIndex = 99;
  /// Layout units of stamina bar per point.
  static constexpr float kEnergyWidth = 18;
  /// The toast of an attack tapped without energy: the line the fight logs.
  static constexpr std::string_view kNoEnergyTip = "体力值不足以进行攻击行为了！";
  /// Layout units between a fighter's head and the middle of its hit-point bar.
  static constexpr float kBarAboveHead = 48;
  /// The tutorial's pages; showing the page after the last hides the panel.
  static const std::array<std::string_view, 6> kXinShouPages;
  static constexpr std::string_view kOpenTip = "打开提示", kCloseTip = "关闭提示";

  HYUIFrameWork::UIMazeFightWindowDataComponent* dataCompt = nullptr;
  std::shared_ptr<MazeFight> mazeFight;
  BackpackGrid* bag = nullptr;
  std::vector<engine::RectBox*> playersPos, enemysPos;
  /// Target of the dish panel: 0, 1, 2 a stomach slot; 99 eat.
  int equipIndex = 0;
  MazeItemRender* equipMazeItem = nullptr;
  std::vector<std::shared_ptr<MazeFood>> tempEquip;
  int lastClickIndex = -1;
  int xinshou = 0;
  std::vector<engine::Button*> stomachBtns, equipStomachBtns;

  void OnAwake() override;
  /// The first fight of a save opens the tutorial.
  void OnShow() override;
  /// The backdrop covers the screen at any width.
  void OnUpdate() override;
  void OnHide() override;
  void OnDestroy() override;

  /// Binds the fight: the combatant views, the stomach slots, the saved grid, the intro, then the fight
  /// starts.
  void InitWin(std::shared_ptr<MazeFight> fight);
  void UpdatePlayerAllHP(int hp, int maxhp);
  void UpdateEnemyAllHP(int hp, int maxhp);
  void UpdateInfo(int round, TurnState state, const HeroLogic& player);
  /// A dropped item, popping up at a random point of the drop area; null without a record.
  MazeItemRender* CreateItemRender(std::shared_ptr<MazeItem> itemData);
  /// An item placed straight into grid cell (row, column) = (gridPos.x, gridPos.y); null without a record.
  MazeItemRender* GridCreateItem(std::shared_ptr<MazeItem> itemData, glm::vec2 gridPos);
  /// Cooking starts: the bag's pot gives way to the cooking pot.
  void CookAn();
  /// The cooking pot boils once, the bag's pot comes back, then `callback` runs.
  void CookEnd(std::function<void()> callback);
  /// Opens the dish panel for a cooked dish's view.
  void OpenEquipUI(MazeItemRender* item);
  void UpdateStomachEquip(int index, std::shared_ptr<MazeFood> newFood);
  void ShowXinShou(int index);
  /// A random point of the rectangle, relative to its centre.
  static glm::vec2 GetRandomPositionInRect(engine::RectBox& rect);
  /// Whether the label of a stomach slot's dish is on screen; a press elsewhere or the end of the
  /// player's turn puts it away.
  bool DishInfoShown() const;
  /// A dish's effect as the label shows it: one line for each of its parts (they are comma-separated).
  static std::string EffectLines(std::string_view des);

  // Shown at the start of the player's turn, hidden when pressed; after a win it reads "返回地图".
  void ShowEndRoundButton(bool shown);
  void SetEndRoundLabel(const std::string& label);
  /// The backdrop behind the stage: "fight/meadow" for the maze's fights, "fight/cave" for the boss.
  void SetBackdrop(const std::string& sprite);

  /// Every cell of the ingredient grid, (row, column) as (x, y) in the grid's order, each with a new copy
  /// of the item it holds (null when empty); empty without a grid. The pet's write-back stores these.
  std::vector<std::pair<glm::vec2, std::shared_ptr<MazeItem>>> GridCells() const;

  // Button handlers.
  void OnStomachFButtonClick() { SelectStomach(0); }
  void OnStomachSButtonClick() { SelectStomach(1); }
  void OnStomachTButtonClick() { SelectStomach(2); }
  /// Attacks; with no energy left in the player's turn the toast says so.
  void OnPlayerAtkButtonClick();
  void OnCookButtonClick();
  void OnEndRoundButtonClick();
  void OnOpenXinShouButtonClick();
  void OnOpenCookInfoButtonClick();
  void OnEquipStomachFButtonClick() { SelectEquipSlot(0); }
  void OnEquipStomachSButtonClick() { SelectEquipSlot(1); }
  void OnEquipStomachTButtonClick() { SelectEquipSlot(2); }
  void OnEatFoodGridButtonClick();
  void OnPutButtonClick();
  void OnOpenTipButtonClick();
  void OnCloseButtonClick();
  void OnXinShouButtonClick();
  void OnCookInfoButtonClick();

  /// Chooses stomach slot `index`: its description shows and the pet uses its dish.
  void SelectStomach(int index);
  /// Chooses the panel slot that takes the dish, previewing it there when the slot is empty.
  void SelectEquipSlot(int index);

 private:
  /// The pet: the fight's player.
  HeroLogic* Pet() const;
  /// A hit-point bar's fill tweens to hp / maxhp in 0.15 s; its label reads "hp/maxhp".
  void ShowHp(engine::Image* bar, const engine::Ref<engine::Text>& label, int hp, int maxhp);
  void CreateRoleViews(const std::shared_ptr<HeroLogic>& logic, engine::Image* prototype,
                       const std::vector<engine::RectBox*>& slots, bool enemy);
  MazeItemRender* MakeItemView(const ItemConfig& record, std::shared_ptr<MazeItem> item);
  void PlayIntro();
  void SetSlotSprite(engine::Button* button, bool selected);
  void SetSlotIcon(engine::Button* button, const MazeItem* dish);
  void RemovePreview();
  /// The dish left in the panel goes back to the drop area, to be tapped again.
  void ReturnDishToDropArea();
  /// Shows or hides the label of a stomach slot's dish (its text and the plate behind it).
  void ShowDishInfo(bool shown);
  int infoRound_ = 0;
  /// Puts a loose item wholly inside the drop area, clear of the other loose items while there is room.
  void PlaceInDropArea(MazeItemRender& view);
  /// Random spots a drop tries before it settles for the clearest.
  static constexpr int kDropTries = 24;
  void ShowTipState(bool shown);
  void Fade(engine::Graphic* graphic, float to, float duration, std::function<void()> done = {});

  /// False once the window is destroyed; delayed steps check it before touching the window.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Registers the fight window's component types.
void RegisterFightWindowTypes();

}  // namespace game

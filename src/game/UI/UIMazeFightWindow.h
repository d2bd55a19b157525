#pragma once
// The screen of one maze fight: the pet and the enemy on a backdrop; round, turn, hit points, hunger and
// stamina; the attack, cook and end-round actions; the ingredient grid with the drops; the three stomach
// slots with the panel that equips or eats a cooked dish; the tutorial and the hint toggle.
#include <functional>
#include <memory>
#include <string>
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
class MazeFight;
class MazeItemRender;

class UIMazeFightWindow : public framework::WindowBase {
  STEW_WINDOW(UIMazeFightWindow)
 public:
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
  void OnShow() override;
  void OnHide() override;

  void InitWin(std::shared_ptr<MazeFight> fight);
  void UpdatePlayerAllHP(int hp, int maxhp);
  void UpdateEnemyAllHP(int hp, int maxhp);
  void UpdateInfo(int round, TurnState state, const HeroLogic& player);
  MazeItemRender* CreateItemRender(std::shared_ptr<MazeItem> itemData);
  MazeItemRender* GridCreateItem(std::shared_ptr<MazeItem> itemData, glm::vec2 gridPos);
  void CookAn();
  void CookEnd(std::function<void()> callback);
  void OpenEquipUI(MazeItemRender* item);
  void UpdateStomachEquip(int index, std::shared_ptr<MazeFood> newFood);
  void ShowXinShou(int index);

  // Shown at the start of the player's turn, hidden when pressed; after a win it reads "返回地图".
  void ShowEndRoundButton(bool shown);
  void SetEndRoundLabel(const std::string& label);

  /// Every cell of the ingredient grid, (row, column) as (x, y) in the grid's order, each with a new copy
  /// of the item it holds (null when empty); empty without a grid. The pet's write-back stores these.
  std::vector<std::pair<glm::vec2, std::shared_ptr<MazeItem>>> GridCells() const;
};

}  // namespace game

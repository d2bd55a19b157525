#pragma once
// One fighter of the turn-based maze fight, made from a role record: whole-number hit points, energy
// (attacks a turn), attack and hunger, three dish slots shared with the record, and one counter per
// status effect. Its turns, attacks and buffs arrive with the fight.
#include <memory>
#include <vector>

#include "game/Config/Configs.h"
#include "game/Data/MazeItem.h"
#include "game/Data/RoleData.h"

namespace game {

class HeroRender;
class Buff;

class HeroLogic {
 public:
  /// Its view in the fight window, set by the window.
  HeroRender* render = nullptr;
  std::shared_ptr<game::RoleData> RoleData;
  RoleTeam roleTeam = RoleTeam::None;
  int maxHp = 0, hp = 0;
  int maxEnergy = 0, energy = 0;
  int atk = 0;
  int hunger = 0, maxHunger = 0;
  bool onAtk = false;
  bool isDie = false;
  /// Item ids of what it drops when hit: its role configuration's ingredients.
  std::vector<int> hurtDropItems;
  /// The record's dish slots, shared with it; an empty slot is null.
  std::vector<std::shared_ptr<MazeFood>> equipFoods;
  std::vector<std::shared_ptr<MazeFood>> toEatFoods;
  std::vector<FoodCombo> comboList;
  std::vector<std::shared_ptr<Buff>> hasBuffs;
  std::shared_ptr<MazeFood> useFood;
  int curFoodIndex = 0;
  int bleed = 0;
  int exAtkCount = 0;
  int shacklesCount = 0;
  int burn = 0;
  int shield = 0;
  int counterAtkShield = 0;
  bool turnCanExAtk = false;
  int turnExAtk = 0;
  int exAddShield = 0;
  bool shield2Hp = false;
  float shield2HpRatio = 0;
  int turnEndAddHp = 0;
  int poison = 0;

  /// Takes its values from `data`: hit points from the HP stats, energy from stamina, hunger from the
  /// record, drops from the role configuration (loaded now; a missing one is logged and drops nothing).
  void Init(std::shared_ptr<game::RoleData> data);

  void StartTurn();
  void EndTurn();
  void Attack(std::shared_ptr<HeroLogic> target);
  /// Puts a dish into slot `index` (none empties it); the window shows it.
  void UpdateEquipFood(int index, std::shared_ptr<MazeFood> newFood);
  bool CanEat() const { return hunger < maxHunger; }
  void EatFood(std::shared_ptr<MazeFood> toEat);
  /// Writes the pet back into its record: hit points, dishes and the ingredient grid.
  void SyncData();
};

}  // namespace game

#include "game/LogicLayer/HeroLogic.h"

#include "game/Config/ConfigConter.h"

namespace game {

void HeroLogic::Init(std::shared_ptr<game::RoleData> data) {
  RoleData = std::move(data);
  roleTeam = RoleData->team;
  maxHp = RoleData->MaxHp();
  hp = RoleData->Hp();
  maxEnergy = energy = RoleData->phyStr;
  atk = RoleData->Atk();
  hunger = maxHunger = RoleData->hunger;
  hurtDropItems.clear();
  if (auto config = ConfigConter::LoadRoleConfig(RoleData->configID))
    for (const auto& drop : config->ingredients) hurtDropItems.push_back(drop.Id());
  hasBuffs.clear();
  equipFoods = RoleData->equipFoods;
  toEatFoods.clear();
  comboList.clear();
}

}  // namespace game

namespace game {

// Turns, attacks and dishes are being built.
void HeroLogic::StartTurn() {}
void HeroLogic::EndTurn() {}
void HeroLogic::Attack(std::shared_ptr<HeroLogic>) {}
void HeroLogic::UpdateEquipFood(int, std::shared_ptr<MazeFood>) {}
void HeroLogic::EatFood(std::shared_ptr<MazeFood>) {}
void HeroLogic::SyncData() {}

}  // namespace game

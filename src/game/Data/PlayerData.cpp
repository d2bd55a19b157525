/*
 * Completes and checks a loaded or new save, and derives building jobs and adventures from their
 * data. The two Update methods make only what is missing, so repeated calls keep existing
 * progress.
 */
#include "game/Data/PlayerData.h"

#include <algorithm>

#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/ConfigConter.h"

namespace game {

Job BuildData::GetBuildingJob() const {
  switch (tileType) {
    case TileType::Analyze:
      return Job::研究所;
    case TileType::Restaurant:
      return Job::餐馆;
    default:
      return Job::Null;
  }
}

AdvData::AdvData(const AdvConfig& config, glm::ivec3 cell)
    : Name(config.advName),
      spName(config.spname),
      advType(config.type),
      advMap(config.map),
      advLv(config.level),
      mazeList(config.mazeList),
      incidentList(config.incidents),
      mapLenth(config.mapLenth),
      onMapPos(cell) {}

void PlayerData::UpdateRoleData() {
  if (!dicRoleData) dicRoleData.emplace();
  if (!player) {
    if (auto config = ConfigConter::LoadRoleConfig(kPlayerConfig)) {
      player = std::make_shared<RoleData>(*config);
      player->roleName = "小饭";
      player->team = RoleTeam::Self;
      player->roleID = 0;
      player->roleLv = 1;
      player->exp = 0;
    }
  }
  if (!patsData) {
    if (auto config = ConfigConter::LoadRoleConfig(kPetConfig)) {
      // Emplaced only once the configuration is there; after a failed load patsData stays unset
      // and the next call tries again.
      patsData.emplace();
      auto pet = std::make_shared<RoleData>(*config);
      pet->roleName = "小蓝";
      pet->team = RoleTeam::Self;
      pet->roleLv = 1;
      pet->exp = 0;
      // The dictionary is still empty here, so the id is 0 + 1 = 1.
      pet->roleID = static_cast<int>(patsData->Size()) + 1;
      mazePat = pet;
      patsData->Add(pet->roleID, pet);
    }
  }
}

void PlayerData::RepairSaved() {
  // Compares addresses, not ids: mazePat is normally also an entry of patsData and would otherwise
  // be repaired twice.
  std::vector<RoleData*> seen;
  auto repair = [&seen](const std::shared_ptr<RoleData>& role) {
    if (!role || std::find(seen.begin(), seen.end(), role.get()) != seen.end()) return;
    seen.push_back(role.get());
    role->RepairSaved();
  };
  repair(player);
  repair(mazePat);
  repair(mazeTempData);
  for (const auto* dic : {&dicRoleData, &patsData})
    if (*dic)
      for (const auto& [id, role] : **dic) repair(role);
}

void PlayerData::UpdateMazeData() {
  if (!mazeBag) mazeBag = std::make_shared<MazeBag>();
}

}  // namespace game

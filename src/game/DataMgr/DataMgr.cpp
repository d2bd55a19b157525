/*
 * Keeps the live save and the registries of roles, combatants and squads that go with it. A save
 * enters through UseSave, from ReadUserData or CreatePlayerData, and UpgradeData then repairs it
 * and registers its combatants. RestoreSavedRoles turns the saved role records into live roles and
 * needs the island map by then, while RecruitRole adds a new role to the save and the registries
 * in one go. Live roles share their record with the save, so a change to that record is part of
 * what Save writes next.
 */
#include "game/DataMgr/DataMgr.h"

#include <algorithm>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/EventCenter.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/LogicLayer/HeroManager.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/LogicLayer/RoleSquadLogic.h"
#include "game/MapScripts/MapManager.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {

void Green(const std::string& text) { framework::DebuggerXQ::LogColor(text, framework::LogColor::Green); }

std::string Welcome(int id, const std::string& roleName) {
  return "欢迎 id编号: " + std::to_string(id) + "  |" + roleName + "| 加入我们的队伍！";
}

}  // namespace

// playerBag points into the save, so it is cleared along with it. With bagBound_ false again, a
// later UseSave leaves playerBag null until BagInit runs.
void DataMgr::Reset() {
  data.reset();
  playerBag = nullptr;
  bagBound_ = false;
  recipeCount.Clear();
  ingredientCount.Clear();
  dicRole.Clear();
  dicHero.Clear();
  playerLogic.reset();
  mazePatLogic.reset();
  dicSquad.Clear();
}

// ---- Save and settings ----

void DataMgr::CreatePlayerData() {
  // The save has to be in place first, because the lines below and UpgradeData work on `data`.
  UseSave(std::make_shared<PlayerData>());
  data->dataID = engine::Engine::Current().GetRandom().Range(0, 10);
  Green("建立一个新档案 " + std::to_string(data->dataID));
  UpgradeData();
}

void DataMgr::UpgradeData() {
  if (!data) {
    engine::Log::Error("UpgradeData without a save");
    return;
  }
  Green("升级玩家档案");
  // Only version 0 is stamped with the current version; any other number stays as it was read.
  if (data->dataVersion == 0) data->dataVersion = PlayerData::kCurrentVersion;
  data->RepairSaved();
  data->UpdateRoleData();
  if (data->player) {
    // A taken id ends the whole upgrade here, so the pets, the maze pet and UpdateMazeData are not
    // reached.
    if (!AddRoleToHeroDic(CreateHeroLogicWithData(data->player))) return;
  }
  if (data->patsData) {
    for (const auto& [id, pet] : *data->patsData) {
      // Testing first lets a pet with a taken id be logged and skipped, where a refusal from
      // AddRoleToHeroDic would end the upgrade.
      if (dicHero.Contains(pet->roleID)) {
        Green("HeroLogic重复添加 id:" + std::to_string(pet->roleID));
        continue;
      }
      if (!AddRoleToHeroDic(CreateHeroLogicWithData(pet))) return;
    }
  }
  if (data->mazePat) mazePatLogic = CreateHeroLogicWithData(data->mazePat);
  data->UpdateMazeData();
}

void DataMgr::BagInit() {
  bagBound_ = true;
  playerBag = data ? &data->playerBag : nullptr;
}

// playerBag is a raw pointer into the save being replaced, which may be destroyed by this
// assignment, so a bound bag must be pointed at the new save at once.
void DataMgr::UseSave(std::shared_ptr<PlayerData> save) {
  data = std::move(save);
  if (bagBound_) BagInit();
}
void DataMgr::MusicType(bool on) {
  if (data) data->music = on;
}
void DataMgr::SoundType(bool on) {
  if (data) data->sound = on;
}
void DataMgr::ShakeType(bool on) {
  if (data) data->shake = on;
}
void DataMgr::Quit(int) { engine::Engine::Current().RequestQuit(); }

// ---- Bag and coins ----

void DataMgr::PutInBag(Bag& bag, const Item& item) { bag.AddItem(item, item.count); }

void DataMgr::PutInPlayerBag(const Item& item) {
  if (item.itemID == 1)
    CoinChange(item.count);
  else
    data->playerBag.AddItem(item, item.count);
}

// The total changes before the event is raised, so a listener that reads data->coin finds the new
// amount. RecruitRole pays through here with -100.
void DataMgr::CoinChange(int coinNum) {
  data->coin += coinNum;
  framework::EventCenter::Get().EventTrigger(framework::E_EventType::E_Data_CoinChange);
}

std::optional<Item> DataMgr::GetResolvent() { return playerBag ? playerBag->GetResolvent() : std::nullopt; }
void DataMgr::UseItem(const Item& item, int count) {
  if (playerBag) playerBag->UseItem(item, count);
}

// ---- Buildings ----

std::shared_ptr<BuildData> DataMgr::GetBuildData(int uid) {
  for (const auto& [cell, build] : data->buildDic)
    if (build && build->uid == uid) return build;
  return nullptr;
}

std::shared_ptr<BuildData> DataMgr::GetBuildData(glm::ivec3 pos) {
  // The comparison covers all three coordinates, so a building on (3,4,0) is not found by (3,4,1).
  for (const auto& [cell, build] : data->buildDic)
    if (build && std::find(build->allPos.begin(), build->allPos.end(), pos) != build->allPos.end())
      return build;
  Green("当前坐标没有找到对应建筑");
  return nullptr;
}

// The loop runs on after a match, since several entries can carry one uid. The old worker's job is
// cleared before the new one's is set; in the other order, naming the same role again would leave
// it with no job. A building that is neither of the two kinds below gives Job::Null.
void DataMgr::SetBuildingWorker(const BuildData& buildData, int roleId) {
  const int uid = buildData.uid;
  Job job = Job::Null;
  if (buildData.tileType == TileType::Analyze) job = Job::研究所;
  if (buildData.tileType == TileType::Restaurant) job = Job::餐馆;
  for (const auto& [cell, build] : data->buildDic) {
    if (!build || build->uid != uid) continue;
    if (build->workerId != 0) {
      if (auto previous = GetRole(build->workerId))
        previous->SetRoleJob(Job::Null);
      else
        Green("前任工人 id编号: " + std::to_string(build->workerId) + " 不在角色列表中");
    }
    build->workerId = roleId;
    if (auto worker = GetRole(roleId))
      worker->SetRoleJob(job);
    else
      Green("工人 id编号: " + std::to_string(roleId) + " 不在角色列表中，只记下编号");
  }
}

// ---- Roles ----

int DataMgr::NewRoleID() {
  // The keys of all four dictionaries are compared, so an id used in just one of them is still
  // avoided. Gaps are not refilled: keys 1, 2 and 7 give 8. Starting from 0 makes 1 the first id
  // handed out, which keeps clear of the player's 0.
  int highest = 0;
  auto consider = [&highest](const auto& dic) {
    for (const auto& entry : dic) highest = std::max(highest, entry.first);
  };
  if (data && data->dicRoleData) consider(*data->dicRoleData);
  if (data && data->patsData) consider(*data->patsData);
  consider(dicRole);
  consider(dicHero);
  return highest + 1;
}

namespace {

/// A free walkable land cell of the island: a grass, path or bridge cell of the island's land with no
/// tree, sheep, building or role on it.
std::optional<glm::ivec3> DrawFreeLandCell() {
  // An empty result without a log line means every cell was ruled out; PlaceRole and RecruitRole
  // report that themselves.
  MapManager* map = MapManager::This;
  if (!map) {
    engine::Log::Error("no island map: no cell for a role");
    return std::nullopt;
  }
  std::vector<glm::ivec3> free;
  for (glm::ivec3 cell : map->landDataList) {
    // A cell listed as land but absent from m_LandData gives a null kind and is passed over.
    const TileType* kind = map->m_LandData.Find(cell);
    if (!kind || (*kind != TileType::Grass && *kind != TileType::BaseGround && *kind != TileType::Bridge))
      continue;
    if (map->roleDic.Contains(cell) || map->ObjectAt(cell)) continue;
    free.push_back(cell);
  }
  if (free.empty()) return std::nullopt;
  return framework::XQ_Tool::RangeList(free);
}

// The role, template and cell are checked before anything is instantiated, so these failures leave
// nothing in the scene. The view component can only be looked for on the new object, which is
// destroyed again when it has none.
RoleRender* PlaceRole(const std::shared_ptr<RoleLogic>& roleLogic, const std::string& roleName,
                      engine::SceneObject* parent, std::optional<glm::ivec3> cell, float growTime) {
  if (!roleLogic) return nullptr;
  auto source = framework::LoadCatalogueTemplate(roleName);
  if (!source) return nullptr;
  if (!cell) {
    engine::Log::Error("no free land cell for " + roleName + ": the role has no figure");
    return nullptr;
  }
  engine::SceneObject& made = engine::Instantiate(*source, parent);
  auto* view = made.Get<RoleRender>();
  if (!view) {
    engine::Log::Error("role template " + roleName + " has no RoleRender");
    made.Destroy();
    return nullptr;
  }
  made.SetName(roleName);
  made.SetActive(true);
  view->SetFrameList(roleName, true);
  view->PlayAnimator(AnName::待机, Direction::Right);
  // Half a cell is added so that the figure stands in the middle: cell (3,4,0) puts it at
  // (3.5,4.5,0).
  made.SetLocalPosition(glm::vec3(cell->x + 0.5f, cell->y + 0.5f, static_cast<float>(cell->z)));
  // It grows to the size its template gives it on the island.
  const glm::vec3 size = made.LocalScale();
  // The template's size has to be read before this line zeroes it, as it is the tween's target.
  // The tween takes only x and y, so z keeps its full value from the start.
  made.SetLocalScale(glm::vec3(0, 0, size.z));
  engine::Engine::Current()
      .Get<engine::Tweens>()
      .Scale(made, glm::vec2(size), growTime)
      .SetEase(engine::Ease::OutBack);
  // curPos holds the whole-number cell, without the half-cell shift of the drawn position.
  view->curPos = glm::vec3(*cell);
  if (MapManager::This) MapManager::This->RecordRoleInfo(*cell, view);
  view->SetRoleLogic(roleLogic);
  roleLogic->SetRoleRender(*view);
  return view;
}

}  // namespace

std::shared_ptr<RoleLogic> DataMgr::GetRole(int roleID) {
  for (const auto& [id, role] : dicRole)
    if (role && role->RoleData() && role->RoleData()->roleID == roleID) return role;
  return nullptr;
}

std::shared_ptr<RoleLogic> DataMgr::CreateNewRoleLogic(int id, const std::string& roleName, int roleLv,
                                                       int exp, int, RoleTeam roleTeam) {
  auto config = ConfigConter::LoadRoleConfig(id);
  if (!config) {
    engine::Log::Error("no role configuration " + std::to_string(id) + ": no role made");
    return nullptr;
  }
  // The record is an object of its own, so the name, level, team and id set below do not write to
  // the configuration.
  auto record = std::make_shared<RoleData>(*config);
  record->roleName = roleName.empty() ? config->roleName : roleName;
  record->roleLv = roleLv;
  record->exp = exp;
  record->team = roleTeam;
  // NewRoleID reserves nothing. Until this role or its record is registered, another call would
  // return the same id.
  record->roleID = NewRoleID();
  return std::make_shared<RoleLogic>(std::move(record), roleTeam);
}

std::shared_ptr<RoleLogic> DataMgr::CreateRoleLogicWithData(std::shared_ptr<RoleData> roleData) {
  if (!roleData) return nullptr;
  // The team is read before roleData is moved from, after which the pointer must not be used.
  const RoleTeam team = roleData->team;
  return std::make_shared<RoleLogic>(std::move(roleData), team);
}

bool DataMgr::AddRoleToRoleDic(std::shared_ptr<RoleLogic> roleLogic) {
  if (!roleLogic || !roleLogic->RoleData()) return false;
  const int id = roleLogic->RoleData()->roleID;
  if (dicRole.Contains(id)) {
    engine::Log::Error("dicRole already holds id " + std::to_string(id));
    return false;
  }
  // The name is copied for the welcome line because roleLogic is given away by the move below.
  const std::string roleName = roleLogic->RoleData()->roleName;
  dicRole.Add(id, std::move(roleLogic));
  Green(Welcome(id, roleName));
  return true;
}

void DataMgr::DelRoleToRoleDic(const RoleLogic& roleLogic) {
  if (!roleLogic.RoleData()) return;
  const int id = roleLogic.RoleData()->roleID;
  // Only the dicRole entry goes. A save record or dicHero entry under this id stays, so NewRoleID
  // still counts it, and RestoreSavedRoles would make the role live again from its record.
  dicRole.Remove(id);
  Green("id编号: " + std::to_string(id) + "删除！");
}

std::shared_ptr<RoleLogic> DataMgr::RecruitRole(int configId, const std::string& roleName,
                                                engine::SceneObject* parent) {
  if (!data) return nullptr;
  if (data->coin < 100) {
    Green("金币不够");
    return nullptr;
  }
  // The coins go only once the role exists, can be registered everywhere and has a place to stand.
  auto role = CreateNewRoleLogic(configId, roleName, 1, 0, 3, RoleTeam::Self);
  if (!role) return nullptr;
  const auto record = role->RoleData();
  // The combatant is made before any payment because it can come back null, and AddRoleToHeroDic
  // reads its argument without a null test.
  auto hero = CreateHeroLogicWithData(record);
  if (!hero) {
    engine::Log::Error("no maze combatant for role " + std::to_string(record->roleID) + ": no role made");
    return nullptr;
  }
  // These are the same id tests the three Add calls below make, which is why their results can be
  // dropped there. A new registry needs its test added here too.
  if (dicRole.Contains(record->roleID) || dicHero.Contains(record->roleID) ||
      (data->dicRoleData && data->dicRoleData->Contains(record->roleID))) {
    engine::Log::Error("role id " + std::to_string(record->roleID) + " is taken: no role made");
    return nullptr;
  }
  // PlaceRole would find a missing template only after the coins were paid.
  if (!engine::Engine::Current().Get<engine::Catalogue>().Has<engine::Template>(record->castenName)) {
    engine::Log::Error("no role template " + record->castenName + ": no role made");
    return nullptr;
  }
  // The cell is drawn before payment and handed to PlaceRole, so the figure goes to the very cell
  // that was found free.
  const std::optional<glm::ivec3> cell = DrawFreeLandCell();
  if (!cell) {
    engine::Log::Error("no free land cell on the island: no role made");
    return nullptr;
  }
  CoinChange(-100);
  (void)AddRoleToRoleDic(role);
  (void)AddRoleToRoleDataDic(record);
  (void)AddRoleToHeroDic(hero);
  PlaceRole(role, record->castenName, parent, cell, 0.3f);
  return role;
}

void DataMgr::RestoreSavedRoles(engine::SceneObject* parent) {
  if (!data || !data->dicRoleData) return;
  // The records are gathered first, so the work below, which registers roles and starts figures,
  // does not run inside an iteration over dicRoleData.
  std::vector<std::shared_ptr<RoleData>> records;
  for (const auto& [id, record] : *data->dicRoleData)
    if (record) records.push_back(record);
  for (const auto& record : records) {
    // This makes a repeated call harmless to roles that are already live: they get no second
    // figure.
    if (GetRole(record->roleID)) continue;  // already live
    if (record->team != RoleTeam::Self) {
      // A saved record is always the player's own; another team would make it an island enemy.
      engine::Log::Error("saved role " + std::to_string(record->roleID) +
                         " is not of the player's team; taken as one");
      // This must precede CreateRoleLogicWithData, which takes the role's team from the record.
      // The record belongs to the save, so the correction is kept there.
      record->team = RoleTeam::Self;
    }
    auto role = CreateRoleLogicWithData(record);
    if (!AddRoleToRoleDic(role)) continue;
    // A combatant already registered under this id is kept, without the error line a second Add
    // would log.
    if (!dicHero.Contains(record->roleID))
      if (auto hero = CreateHeroLogicWithData(record)) (void)AddRoleToHeroDic(hero);
    for (const auto& [cell, build] : data->buildDic)
      if (build && build->workerId == record->roleID) {
        // The job is worked out from the building that names this role as its worker, with the
        // same pairing of kinds and jobs as in SetBuildingWorker.
        if (build->tileType == TileType::Analyze) role->SetRoleJob(Job::研究所);
        if (build->tileType == TileType::Restaurant) role->SetRoleJob(Job::餐馆);
      }
    InitRoleOnIsland(role, record->castenName, parent, static_cast<int>(dicRole.Size()));
  }
}

RoleRender* DataMgr::InitRoleOnIsland(const std::shared_ptr<RoleLogic>& roleLogic,
                                      const std::string& roleName, engine::SceneObject* parent, int) {
  return PlaceRole(roleLogic, roleName, parent, DrawFreeLandCell(), 0.3f);
}

// crePos is used as given: unlike InitRoleOnIsland, nothing here tests that the cell is land or
// free, so that is up to the caller.
RoleRender* DataMgr::CreRoleOnIsland(const std::shared_ptr<RoleLogic>& roleLogic, const std::string& roleName,
                                     engine::SceneObject* parent, glm::ivec3 crePos) {
  return PlaceRole(roleLogic, roleName, parent, crePos, 0.15f);
}

std::shared_ptr<RoleSquadLogic> DataMgr::CreateRoleSquadLogicWithData(std::shared_ptr<RoleSquadData> squad) {
  return std::make_shared<RoleSquadLogic>(std::move(squad));
}

bool DataMgr::AddSquadToSquadDic(std::shared_ptr<RoleSquadLogic> squadLogic) {
  if (!squadLogic || !squadLogic->data) return false;
  const int id = squadLogic->data->squadID;
  if (dicSquad.Contains(id)) {
    engine::Log::Error("dicSquad already holds id " + std::to_string(id));
    return false;
  }
  dicSquad.Add(id, std::move(squadLogic));
  return true;
}

std::shared_ptr<HeroLogic> DataMgr::CreateHeroLogicWithData(std::shared_ptr<RoleData> roleData) {
  return HeroManager::Instance().CreateHero(std::move(roleData));
}

// The combatant and its record must both be non-null, since the id is read from them straight
// away.
bool DataMgr::AddRoleToHeroDic(std::shared_ptr<HeroLogic> roleLogic) {
  const int id = roleLogic->RoleData->roleID;
  if (dicHero.Contains(id)) {
    engine::Log::Error("dicHero already holds id " + std::to_string(id));
    return false;
  }
  const std::string roleName = roleLogic->RoleData->roleName;
  dicHero.Add(id, std::move(roleLogic));
  Green(Welcome(id, roleName));
  return true;
}

bool DataMgr::AddRoleToRoleDataDic(std::shared_ptr<RoleData> roleData) {
  // A save may have no record dictionary yet; the first record added creates it. `data` itself
  // must already be set.
  if (!data->dicRoleData) data->dicRoleData.emplace();
  const int id = roleData->roleID;
  if (data->dicRoleData->Contains(id)) {
    engine::Log::Error("dicRoleData already holds id " + std::to_string(id));
    return false;
  }
  const std::string roleName = roleData->roleName;
  data->dicRoleData->Add(id, std::move(roleData));
  Green("欢迎 |" + roleName + "| 加入我们的队伍！");
  return true;
}

bool DataMgr::TeamCanAddRole(const RoleSquadData& squadData, const std::shared_ptr<RoleData>& role) {
  // Records are compared by pointer, so a different record object with the same roleID counts as a
  // new member.
  if (std::find(squadData.squadRoles.begin(), squadData.squadRoles.end(), role) == squadData.squadRoles.end())
    return true;
  Green("小队:" + squadData.squadName + "添加重复角色失败" + role->roleName);
  return false;
}

// ---- Recipes, cooking and food combinations ----

std::pair<bool, std::optional<std::vector<int>>> DataMgr::AreArraysContain(
    const std::vector<int>& recipe, const std::vector<int>& ingredients) {
  // Both counters are shared by every call, so they are emptied first. Recipe {1,1,2} against
  // ingredients {1,1,1,2,3} counts 1:2, 2:1 and 1:3, 2:1, 3:1; every need is met, and the
  // leftovers are 1 and 3. An empty recipe is covered by anything.
  recipeCount.Clear();
  ingredientCount.Clear();
  auto count = [](engine::OrderedMap<int, int>& counter, const std::vector<int>& ids) {
    for (int id : ids) {
      if (int* n = counter.Find(id))
        ++*n;
      else
        counter.Add(id, 1);
    }
  };
  count(recipeCount, recipe);
  count(ingredientCount, ingredients);
  for (const auto& [id, needed] : recipeCount) {
    const int* held = ingredientCount.Find(id);
    // The first shortage ends the check with no list at all, whereas an exact match gives an empty
    // list.
    if ((held ? *held : 0) < needed) return {false, std::nullopt};
  }
  std::vector<int> leftovers;
  for (const auto& [id, held] : ingredientCount) {
    const int* needed = recipeCount.Find(id);
    if (held > (needed ? *needed : 0)) leftovers.push_back(id);
  }
  return {true, std::move(leftovers)};
}

std::pair<std::shared_ptr<Recipe>, std::optional<std::vector<int>>> DataMgr::RecipeMatch(
    const std::vector<int>& ids) {
  if (data) {
    // The first covered recipe wins, not the closest one. With {1,2} stored ahead of {1,2,3},
    // selecting 1, 2 and 3 cooks {1,2} and leaves 3 over.
    for (const auto& [id, recipe] : data->recipeDic) {
      if (!recipe) continue;
      auto [covered, leftovers] = AreArraysContain(recipe->ids, ids);
      if (covered) return {recipe, std::move(leftovers)};
    }
  }
  return {nullptr, std::nullopt};
}

std::pair<std::shared_ptr<const FoodConfig>, std::optional<std::vector<int>>> DataMgr::CookFood(
    const std::vector<int>& ids) {
  auto [recipe, leftovers] = RecipeMatch(ids);
  if (!recipe) return {nullptr, std::nullopt};
  // This is the save's own recipe object, so the discovery and the count are stored with the next
  // Save.
  recipe->isKnown = true;
  recipe->cookCount += 1;
  return {GetRecipeFood(recipe.get()), std::move(leftovers)};
}

std::shared_ptr<const ItemConfig> DataMgr::CookFood(Recipe& recipe) {
  // Only the count changes here; isKnown is left as it is, unlike in the overload that matches
  // ingredients.
  recipe.cookCount += 1;
  return GetRecipeFood(&recipe);
}

std::shared_ptr<const FoodConfig> DataMgr::GetRecipeFood(const Recipe* recipe) {
  if (!recipe) return nullptr;
  return recipe->resultFood.Get();
}

void DataMgr::UnLockRecipe(Recipe& recipe) { recipe.isKnown = true; }

std::optional<std::vector<FoodCombo>> DataMgr::FoodComboCheck(
    const std::vector<std::shared_ptr<MazeFood>>& foods) {
  std::vector<int> equipped;
  // Equipping 7, an empty slot, 5 and 9 gives {7,0,5,9}, which covers a combination of 5 and 7;
  // the extra ids do not matter.
  for (const auto& food : foods) equipped.push_back(food ? food->itemID : 0);
  for (const auto& [id, combo] : ConfigConter::foodComboCfg) {
    std::vector<int> needed;
    for (const auto& food : combo->foods) needed.push_back(food.Id());
    if (AreArraysContain(needed, equipped).first) {
      Green("当前装备料理可以组成羁绊" + combo->Name);
      // The search stops at the first hit, so the list holds exactly one combination even if the
      // dishes would cover more.
      return std::vector<FoodCombo>{combo->combo};
    }
  }
  return std::nullopt;
}

// ---- The user-data file ----

std::filesystem::path DataMgr::SavePath() {
  return engine::Engine::Current().Settings().dataDir / "Data.txt";
}

// The true flag creates a missing backup but leaves an existing one alone; ReadUserData is what
// refreshes it, after a successful load.
bool DataMgr::Save() { return data && SaveUserData(SavePath(), data, true); }

std::filesystem::path DataMgr::BakOf(const std::filesystem::path& path) {
  std::filesystem::path bak = path;
  // The suffix is appended, not swapped for the extension: "Data.txt" becomes "Data.txt.bak".
  bak += ".bak";
  return bak;
}

const std::string& DataMgr::UserKey() {
  // The key is held by framework::Tool, so saving and loading go through the same one.
  if (framework::Tool::UserDataKey().empty()) framework::Tool::SetUserDataKey(ConfigConter::LoadEncryptKey());
  return framework::Tool::UserDataKey();
}

bool DataMgr::WriteUserFile(const std::filesystem::path& path, const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("user data not written to " + path.string() + " (the old file is kept): " + e.what());
    return false;
  }
}

void DataMgr::LogLoadFailure(const std::exception& e) { engine::Log::Error(e.what()); }

std::shared_ptr<PlayerData> DataMgr::ReadUserData(const std::filesystem::path& path) {
  auto moveAside = [](const std::filesystem::path& file) {
    // The first unused number is taken, so earlier files are kept: with ".broken-1" present the
    // file becomes ".broken-2". The rename is tried once, and a failure is only logged.
    for (int n = 1;; ++n) {
      std::filesystem::path aside = file;
      aside += ".broken-" + std::to_string(n);
      if (std::filesystem::exists(aside)) continue;
      std::error_code ec;
      std::filesystem::rename(file, aside, ec);
      if (ec)
        engine::Log::Error("could not move " + file.string() + " aside: " + ec.message());
      else
        engine::Log::Error("unreadable user data moved aside to " + aside.string());
      return;
    }
  };
  auto loaded = LoadDataByBF<PlayerData>(path);
  if (loaded) {
    UseSave(loaded);
    // The backup is written before UpgradeData runs, so it holds the save as it was read. The flag
    // is false because the target is itself the backup; true would also look for a ".bak.bak".
    SaveUserData(BakOf(path), loaded, false);
    UpgradeData();
    return loaded;
  }
  // A null load means either a missing or an unreadable file, and only one that exists needs
  // moving. It must go before a later Save writes to the same path.
  if (std::filesystem::exists(path)) moveAside(path);
  loaded = LoadDataByBF<PlayerData>(BakOf(path));
  if (loaded) {
    UseSave(loaded);
    UpgradeData();
    return loaded;
  }
  Green(path.string());
  CreatePlayerData();
  // Null here means that nothing was loaded, not that there is no save: `data` already holds the
  // new one.
  return nullptr;
}

void DataMgr::DeletePlayerData() {
  CleanPlayData();
  // The fresh save exists only in memory until the next Save.
  UseSave(std::make_shared<PlayerData>());
}

void DataMgr::CleanPlayData() {
  std::error_code ec;
  // The error_code overload does not throw, and a file that is already missing is no error. The
  // backup has to go too, or ReadUserData would bring the old save back from it.
  std::filesystem::remove(SavePath(), ec);
  std::filesystem::remove(BakOf(SavePath()), ec);
}

}  // namespace game

#include "game/DataMgr/DataMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/EventCenter.h"
#include "game/Config/ConfigConter.h"
#include "game/LogicLayer/HeroManager.h"

namespace game {

namespace {

void Green(const std::string& text) { framework::DebuggerXQ::LogColor(text, framework::LogColor::Green); }

std::string Welcome(int id, const std::string& roleName) {
  return "欢迎 id编号: " + std::to_string(id) + "  |" + roleName + "| 加入我们的队伍！";
}

}  // namespace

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
  if (data->dataVersion == 0) data->dataVersion = PlayerData::kCurrentVersion;
  data->RepairSaved();
  data->UpdateRoleData();
  if (data->player) {
    if (!AddRoleToHeroDic(CreateHeroLogicWithData(data->player))) return;
  }
  if (data->patsData) {
    for (const auto& [id, pet] : *data->patsData) {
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
  for (const auto& [cell, build] : data->buildDic)
    if (build && std::find(build->allPos.begin(), build->allPos.end(), pos) != build->allPos.end())
      return build;
  Green("当前坐标没有找到对应建筑");
  return nullptr;
}

void DataMgr::SetBuildingWorker(const BuildData& buildData, int roleId) {
  const int uid = buildData.uid;
  for (const auto& [cell, build] : data->buildDic) {
    if (!build || build->uid != uid) continue;
    if (build->workerId != 0 && !dicRole.Contains(build->workerId))
      Green("前任工人 id编号: " + std::to_string(build->workerId) + " 不在角色列表中");
    build->workerId = roleId;
    if (!dicRole.Contains(roleId))
      Green("工人 id编号: " + std::to_string(roleId) + " 不在角色列表中，只记下编号");
  }
}

// ---- Roles ----

int DataMgr::NewRoleID() {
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

std::shared_ptr<HeroLogic> DataMgr::CreateHeroLogicWithData(std::shared_ptr<RoleData> roleData) {
  return HeroManager::Instance().CreateHero(std::move(roleData));
}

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
  if (std::find(squadData.squadRoles.begin(), squadData.squadRoles.end(), role) == squadData.squadRoles.end())
    return true;
  Green("小队:" + squadData.squadName + "添加重复角色失败" + role->roleName);
  return false;
}

// ---- Recipes, cooking and food combinations ----

std::pair<bool, std::optional<std::vector<int>>> DataMgr::AreArraysContain(
    const std::vector<int>& recipe, const std::vector<int>& ingredients) {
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
  recipe->isKnown = true;
  recipe->cookCount += 1;
  return {GetRecipeFood(recipe.get()), std::move(leftovers)};
}

std::shared_ptr<const ItemConfig> DataMgr::CookFood(Recipe& recipe) {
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
  for (const auto& food : foods) equipped.push_back(food ? food->itemID : 0);
  for (const auto& [id, combo] : ConfigConter::foodComboCfg) {
    std::vector<int> needed;
    for (const auto& food : combo->foods) needed.push_back(food.Id());
    if (AreArraysContain(needed, equipped).first) {
      Green("当前装备料理可以组成羁绊" + combo->Name);
      return std::vector<FoodCombo>{combo->combo};
    }
  }
  return std::nullopt;
}

// ---- The user-data file ----

std::filesystem::path DataMgr::SavePath() {
  return engine::Engine::Current().Settings().dataDir / "Data.txt";
}

bool DataMgr::Save() { return data && SaveUserData(SavePath(), data, true); }

std::filesystem::path DataMgr::BakOf(const std::filesystem::path& path) {
  std::filesystem::path bak = path;
  bak += ".bak";
  return bak;
}

const std::string& DataMgr::UserKey() {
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
    SaveUserData(BakOf(path), loaded, false);
    UpgradeData();
    return loaded;
  }
  if (std::filesystem::exists(path)) moveAside(path);
  loaded = LoadDataByBF<PlayerData>(BakOf(path));
  if (loaded) {
    UseSave(loaded);
    UpgradeData();
    return loaded;
  }
  Green(path.string());
  CreatePlayerData();
  return nullptr;
}

void DataMgr::DeletePlayerData() {
  CleanPlayData();
  UseSave(std::make_shared<PlayerData>());
}

void DataMgr::CleanPlayData() {
  std::error_code ec;
  std::filesystem::remove(SavePath(), ec);
  std::filesystem::remove(BakOf(SavePath()), ec);
}

}  // namespace game

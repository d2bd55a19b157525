#pragma once
// The data service: the live save and the player's bag, coins, buildings and their workers, the
// registries of live roles, maze combatants and squads, recipe matching and cooking, and the encrypted
// user-data file. Registries hold one entry per id: a second entry under a present id is refused with an
// error, and the caller stops there. Main thread only; the matching shares its counters.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "framework/Tool/Tool.h"
#include "game/Config/Configs.h"
#include "game/Data/Bag.h"
#include "game/Data/PlayerData.h"
#include "game/LogicLayer/HeroLogic.h"

namespace game {

class RoleLogic;
class RoleRender;
class RoleSquadLogic;

class DataMgr {
 public:
  static inline std::shared_ptr<PlayerData> data;
  /// The live save's bag once BagInit has run; bound again whenever the data service replaces the save.
  static inline Bag* playerBag = nullptr;
  /// Scratch counters of the recipe matching.
  static inline engine::OrderedMap<int, int> recipeCount, ingredientCount;
  static inline engine::OrderedMap<int, std::shared_ptr<RoleLogic>> dicRole;
  static inline engine::OrderedMap<int, std::shared_ptr<HeroLogic>> dicHero;
  static inline std::shared_ptr<HeroLogic> playerLogic;
  /// The pet's combatant in every maze fight: its own object, apart from the pet's dicHero entry.
  static inline std::shared_ptr<HeroLogic> mazePatLogic;
  static inline engine::OrderedMap<int, std::shared_ptr<RoleSquadLogic>> dicSquad;

  /// Forgets the save and every registry, as at the start of a run.
  static void Reset();

  // Save and settings.
  /// A new save with a random dataID in [0, 10), then the upgrade.
  static void CreatePlayerData();
  /// Brings the save to the current version, makes what it lacks and registers the combatants of the
  /// player (id 0) and every pet, plus the separate maze pet combatant. Runs once per process.
  static void UpgradeData();
  static void BagInit();
  static void MusicType(bool on);
  static void SoundType(bool on);
  static void ShakeType(bool on);
  static void InitDayInfo(bool) {}
  static void InitWeekInfo(bool) {}
  static void InitMendInfo(bool) {}
  /// Asks the running engine to quit; the exit code is the host's.
  static void Quit(int exitCode);

  // Bag and coins.
  static void PutInBag(Bag& bag, const Item& item);
  /// Coins (item 1) are paid as coins; anything else goes into the save's bag.
  static void PutInPlayerBag(const Item& item);
  /// Adds `coinNum` (either sign, no floor) and raises E_Data_CoinChange.
  static void CoinChange(int coinNum);
  /// A copy of the first analysable stack of the bag, or none (also before BagInit).
  static std::optional<Item> GetResolvent();
  static void UseItem(const Item& item, int count);

  // Buildings.
  static std::shared_ptr<BuildData> GetBuildData(int uid);
  /// The first building covering `pos`; null with a log line.
  static std::shared_ptr<BuildData> GetBuildData(glm::ivec3 pos);
  /// Makes `roleId` the worker of every entry with the building's uid: the previous worker, when it is
  /// a live role, loses its job; the new one, when live, takes the job of the building's kind. An id
  /// with no live role is kept and logged, and no job is set.
  static void SetBuildingWorker(const BuildData& buildData, int roleId);

  // Roles.
  /// One more than the highest id in the role records, the pets, the live roles and the combatants.
  static int NewRoleID();
  /// The live role whose record has that id (a scan of dicRole's values), or null.
  static std::shared_ptr<RoleLogic> GetRole(int roleID);
  /// A role of configuration `id` at level 1 for `roleTeam`, named `roleName` (the configuration's
  /// name when empty), its id a fresh one (NewRoleID). Null, with an error line naming the id, when
  /// the configuration is missing. `roleLv` and `exp` are set on the record; `star` is not used.
  static std::shared_ptr<RoleLogic> CreateNewRoleLogic(int id, const std::string& roleName, int roleLv,
                                                       int exp, int star, RoleTeam roleTeam);
  /// A role for the record's team over `data` (shared, not copied).
  static std::shared_ptr<RoleLogic> CreateRoleLogicWithData(std::shared_ptr<RoleData> data);
  /// False (with an error) when the id is taken; the caller must stop.
  [[nodiscard]] static bool AddRoleToRoleDic(std::shared_ptr<RoleLogic> roleLogic);
  /// Removes the role's id from dicRole, logging "id编号: N删除！".
  static void DelRoleToRoleDic(const RoleLogic& roleLogic);
  /// Pays 100 coins for a new role of configuration `configId` named `roleName`, registers it in
  /// dicRole, the save's records and dicHero, and places it on the island under `parent`. Nothing is
  /// taken when the coins are short ("金币不够") or the role cannot be made or registered; null then.
  static std::shared_ptr<RoleLogic> RecruitRole(int configId, const std::string& roleName,
                                                engine::SceneObject* parent);
  /// Makes every saved record live again after the island's cells are built: a role for each record,
  /// its dicRole and dicHero entries, its building's job, its figure on the island under `parent`.
  /// A record that cannot be made or registered is logged and skipped.
  static void RestoreSavedRoles(engine::SceneObject* parent);
  /// The role's figure: the template at `roleName` (its castenName) under `parent`, grown on a free
  /// walkable land cell of the island in 0.3 s and paired with the role both ways. `index` is not used.
  /// Null, with an error line naming what is missing (template, view component, free cell).
  static RoleRender* InitRoleOnIsland(const std::shared_ptr<RoleLogic>& roleLogic,
                                      const std::string& roleName, engine::SceneObject* parent, int index);
  /// The same at cell `crePos`, grown in 0.15 s.
  static RoleRender* CreRoleOnIsland(const std::shared_ptr<RoleLogic>& roleLogic, const std::string& roleName,
                                     engine::SceneObject* parent, glm::ivec3 crePos);
  static std::shared_ptr<HeroLogic> CreateHeroLogicWithData(std::shared_ptr<RoleData> data);
  /// False (with an error) when the id is taken; the caller must stop.
  [[nodiscard]] static bool AddRoleToHeroDic(std::shared_ptr<HeroLogic> roleLogic);
  [[nodiscard]] static bool AddRoleToRoleDataDic(std::shared_ptr<RoleData> roleData);
  static std::shared_ptr<RoleSquadLogic> CreateRoleSquadLogicWithData(std::shared_ptr<RoleSquadData> data);
  [[nodiscard]] static bool AddSquadToSquadDic(std::shared_ptr<RoleSquadLogic> squadLogic);
  /// False, with a log line, when the squad already holds the record.
  static bool TeamCanAddRole(const RoleSquadData& squadData, const std::shared_ptr<RoleData>& role);
  static void TeamAddRole(RoleSquadData&, const std::shared_ptr<RoleData>&, int) {}
  static void TeamRemoveRole(RoleSquadData&, const std::shared_ptr<RoleData>&) {}
  static void InitRoleState(RoleData&) {}

  // Recipes, cooking and food combinations.
  /// Whether `recipe` (a multiset of ids) is covered by `ingredients`, and the ids held beyond it, each
  /// named once however many spare copies there are.
  static std::pair<bool, std::optional<std::vector<int>>> AreArraysContain(
      const std::vector<int>& recipe, const std::vector<int>& ingredients);
  /// The first recipe of the save (in its order) that the selected item ids cover, with the leftovers.
  static std::pair<std::shared_ptr<Recipe>, std::optional<std::vector<int>>> RecipeMatch(
      const std::vector<int>& ids);
  /// Cooks the selection: the matched recipe becomes known and counts one more cooking. Null when
  /// nothing matches; the grid then cooks each ingredient alone.
  static std::pair<std::shared_ptr<const FoodConfig>, std::optional<std::vector<int>>> CookFood(
      const std::vector<int>& ids);
  /// Cooks a given recipe directly (the restaurant).
  static std::shared_ptr<const ItemConfig> CookFood(Recipe& recipe);
  static std::shared_ptr<const FoodConfig> GetRecipeFood(const Recipe* recipe);
  static void UnLockRecipe(Recipe& recipe);
  /// The first food combination (ascending id) covered by the equipped dishes (an empty slot counts as
  /// id 0); none, not an empty list, when no combination is covered.
  static std::optional<std::vector<FoodCombo>> FoodComboCheck(
      const std::vector<std::shared_ptr<MazeFood>>& foods);

  // The encrypted user-data file; the save in use is the save store's.
  /// The data folder's "Data.txt".
  static std::filesystem::path SavePath();
  static bool Save();
  /// Writes `t` with the user-data key, replacing the file atomically; with `checkBak` a missing ".bak"
  /// is written first. False (logged) on failure, the old file kept.
  template <class T>
  static bool SaveUserData(const std::filesystem::path& path, const std::shared_ptr<T>& t, bool checkBak);
  /// Null when the file is missing or cannot be read (logged).
  template <class T>
  static std::shared_ptr<T> LoadDataByBF(const std::filesystem::path& path);
  /// Loads the file into `data` and backs it up; an unreadable file is first moved aside and the ".bak"
  /// tried; with neither, a new save. Each path ends in the upgrade. Returns what was loaded.
  static std::shared_ptr<PlayerData> ReadUserData(const std::filesystem::path& path);
  /// Deletes the file and its ".bak"; `data` becomes a new save, not upgraded.
  static void DeletePlayerData();
  static void CleanPlayData();

 private:
  /// `save` becomes the live save, its bag the bound one once BagInit has run.
  static void UseSave(std::shared_ptr<PlayerData> save);
  static inline bool bagBound_ = false;
  /// The key setting, loaded on first use.
  static const std::string& UserKey();
  static std::filesystem::path BakOf(const std::filesystem::path& path);
  static bool WriteUserFile(const std::filesystem::path& path, const std::function<void()>& write);
  static void LogLoadFailure(const std::exception& e);
};

template <class T>
bool DataMgr::SaveUserData(const std::filesystem::path& path, const std::shared_ptr<T>& t, bool checkBak) {
  if (!t) return false;
  auto write = [&t](const std::filesystem::path& to) {
    return WriteUserFile(to, [&] { framework::Tool::SerializeObjectToFile(to, *t, UserKey()); });
  };
  if (checkBak && !std::filesystem::exists(BakOf(path)) && !write(BakOf(path))) return false;
  return write(path);
}

template <class T>
std::shared_ptr<T> DataMgr::LoadDataByBF(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return nullptr;
  try {
    return std::make_shared<T>(framework::Tool::DeserializeObjectFromFile<T>(path, UserKey()));
  } catch (const std::exception& e) {
    LogLoadFailure(e);
    return nullptr;
  }
}

}  // namespace game

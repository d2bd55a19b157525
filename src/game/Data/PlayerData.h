#pragma once
// The saved game: one graph rooted at PlayerData, kept by the save store under "PlayerData". Shared
// records stay shared across a reload (the maze pet is its entry in patsData), dictionaries keep their
// order, and a field missing from an older save keeps its new-game value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/OrderedMap.h"
#include "game/Config/ConfigRef.h"
#include "game/Config/Configs.h"
#include "game/Data/Bag.h"
#include "game/Data/MazeItem.h"
#include "game/Data/RoleData.h"

namespace game {

/// A placed building.
struct BuildData {
  int uid = 0;
  std::string name;
  TileType tileType = TileType::Water;
  glm::ivec3 entrancePos{0, 0, 0};
  std::vector<glm::ivec3> allPos;
  bool isWorking = false;
  int workerId = 0;
  Bag inventory{20};

  /// The worker's job for this kind of building: research lab and restaurant, else none.
  Job GetBuildingJob() const;

  template <class V>
  void Fields(V& v) {
    v("uid", uid);
    v("name", name);
    v("tileType", tileType);
    v("entrancePos", entrancePos);
    v("allPos", allPos);
    v("isWorking", isWorking);
    v("workerId", workerId);
    v("inventory", inventory);
  }
};

/// A maze backpack that nothing fills; the one in use is the pet's RoleData::inMazeBagDic.
struct MazeBag {
  engine::OrderedMap<glm::vec2, std::shared_ptr<MazeItem>, VecHash> gridDic;
  template <class V>
  void Fields(V& v) {
    v("gridDic", gridDic);
  }
};

/// A recipe the player owns; its ingredients and dish are configuration records kept by id.
struct Recipe {
  std::string name;
  std::vector<CfgRef<IngredientConfig>> ingredients;
  CfgRef<FoodConfig> resultFood;
  bool isKnown = false;
  std::vector<int> ids;
  int cookCount = 0;

  Recipe() = default;
  /// A recipe new to the player: not known, never cooked, its ids those of the record's ingredients.
  explicit Recipe(const RecipeConfig& config);
  /// Whether the item ids cover this recipe's ids.
  bool Matches(const std::vector<int>& items) const;
  /// Crosses off one copy in `items` for each of `ids`; false when one is missing.
  static bool AreArraysContain(const std::vector<int>& ids, const std::vector<int>& items);
  /// The two sorted are the same; arrays of different lengths are unequal.
  static bool AreArraysEqual(std::vector<int> array1, std::vector<int> array2);

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("ingredients", ingredients);
    v("resultFood", resultFood);
    v("isKnown", isKnown);
    v("ids", ids);
    v("cookCount", cookCount);
  }
};

/// A squad of roles; the adventure book's cards carry theirs.
struct RoleSquadData {
  int squadID = 0;
  std::string squadName;
  int maxSquadMember = 0;
  std::vector<std::shared_ptr<RoleData>> squadRoles;
  SquadState squadState = SquadState::Idle;
  std::shared_ptr<RoleData> squadCaptain;

  RoleSquadData() = default;
  explicit RoleSquadData(int squadid)
      : squadID(squadid), squadName("小队" + std::to_string(squadid)), maxSquadMember(5) {}
  bool IsSquadMemberMax() const { return static_cast<int>(squadRoles.size()) == maxSquadMember; }
  void RemoveRoleInSquad(const std::shared_ptr<RoleData>& role) { std::erase(squadRoles, role); }

  template <class V>
  void Fields(V& v) {
    v("squadID", squadID);
    v("squadName", squadName);
    v("maxSquadMember", maxSquadMember);
    v("squadRoles", squadRoles);
    v("squadState", squadState);
    v("squadCaptain", squadCaptain);
  }
};

/// A running adventure. Made from its configuration, it shares the configuration's mazes.
struct AdvData {
  int ID = 0;
  std::string Name, spName;
  AdvType advType = AdvType::None;
  AdvMapType advMap = AdvMapType::None;
  int advLv = 0;
  std::vector<std::shared_ptr<MazeData>> mazeList;
  int curEnterMazeID = 0;
  std::vector<int> incidentList;
  int mapLenth = 0;
  std::shared_ptr<RoleSquadData> players, enemys;
  std::vector<int> advEvents;
  int curEnterEventID = 0, curFinishEventID = 0;
  std::vector<std::shared_ptr<Item>> advLoots;
  int advEventExp = 0;
  glm::ivec3 onMapPos{0, 0, 0};
  bool isAtRisk = false;

  AdvData() = default;
  AdvData(const AdvConfig& config, glm::ivec3 cell);

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("Name", Name);
    v("spName", spName);
    v("advType", advType);
    v("advMap", advMap);
    v("advLv", advLv);
    v("mazeList", mazeList);
    v("curEnterMazeID", curEnterMazeID);
    v("incidentList", incidentList);
    v("mapLenth", mapLenth);
    v("players", players);
    v("enemys", enemys);
    v("advEvents", advEvents);
    v("curEnterEventID", curEnterEventID);
    v("curFinishEventID", curFinishEventID);
    v("advLoots", advLoots);
    v("advEventExp", advEventExp);
    v("onMapPos", onMapPos);
    v("isAtRisk", isAtRisk);
  }
};

/// Role records by roleID.
using RoleDic = engine::OrderedMap<int, std::shared_ptr<RoleData>>;

/// Held through a shared pointer (the data service's), so that pending loads can tell it is gone.
struct PlayerData : std::enable_shared_from_this<PlayerData> {
  static constexpr int kCurrentVersion = 1;
  static constexpr int kPlayerConfig = 1;
  static constexpr int kPetConfig = 15;

  int dataID = 0;
  bool music = false;
  bool sound = false;
  bool shake = false;
  std::int64_t coin = 0;
  Bag playerBag{20};
  int dataVersion = 0;
  int jqIndex = 0;
  bool fightXinShou = false;
  bool bagTipShow = true;
  engine::OrderedMap<glm::ivec3, std::shared_ptr<BuildData>, VecHash> buildDic;
  std::shared_ptr<MazeBag> mazeBag;
  engine::OrderedMap<int, std::shared_ptr<Recipe>> recipeDic;
  std::optional<RoleDic> dicRoleData;
  std::shared_ptr<RoleData> player;
  /// The pet that enters the maze: the same record as its entry in patsData.
  std::shared_ptr<RoleData> mazePat;
  std::optional<RoleDic> patsData;
  std::shared_ptr<RoleData> mazeTempData;

  PlayerData() = default;

  /// Makes what an older or new save lacks: the role registry, the player (role config 1, "小饭", id 0)
  /// and the pets with the maze pet (role config 15, "小蓝", id 1). A missing configuration is logged
  /// and leaves its record unset, to be made at the next upgrade. The maze combatants are the data
  /// service's.
  void UpdateRoleData();
  /// Holds every role record's values within range (RoleData::RepairSaved); a record shared by two
  /// fields is seen once.
  void RepairSaved();
  /// Makes the unused maze backpack when it is missing.
  void UpdateMazeData();
  /// Asks for every recipe labelled "RecipeLabel": new ones join recipeDic, known ones take the record's
  /// name, ingredients and dish again and keep their progress. Completes on a later frame; a save
  /// replaced meanwhile gets nothing.
  void InitRecipes();

  template <class V>
  void Fields(V& v) {
    v("dataID", dataID);
    v("music", music);
    v("sound", sound);
    v("shake", shake);
    v("coin", coin);
    v("playerBag", playerBag);
    v("dataVersion", dataVersion);
    v("jqIndex", jqIndex);
    v("fightXinShou", fightXinShou);
    v("bagTipShow", bagTipShow);
    v("buildDic", buildDic);
    v("mazeBag", mazeBag);
    v("recipeDic", recipeDic);
    v("dicRoleData", dicRoleData);
    v("player", player);
    v("mazePat", mazePat);
    v("patsData", patsData);
    v("mazeTempData", mazeTempData);
  }
};

}  // namespace game

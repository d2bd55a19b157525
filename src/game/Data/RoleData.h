#pragma once
// A role's saved record: built from its role configuration, with its stats as one RolePro per kind
// (total = value + weaponValue + buffValue), its experience and its levels.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/Item.h"
#include "game/Data/MazeItem.h"
#include "game/Data/SkillData.h"

namespace game {

class RoleConfig;
struct Class_RoleDataExl;
struct Class_RoleProExl;

/// Hashes glm vectors so they can key an OrderedMap (grid cells, building cells).
struct VecHash {
  template <glm::length_t L, class T, glm::qualifier Q>
  size_t operator()(const glm::vec<L, T, Q>& v) const {
    size_t h = 0;
    for (glm::length_t i = 0; i < L; ++i) h = h * 1000003u ^ std::hash<T>()(v[i]);
    return h;
  }
};

struct RolePro {
  RoleProEnum proType = RoleProEnum::Buff;
  double value = 0;
  double weaponValue = 0;
  double buffValue = 0;
  double total = 0;

  RolePro() = default;
  RolePro(RoleProEnum kind, int v) : proType(kind), value(v), total(v) {}
  RolePro(RoleProEnum kind, float v) : proType(kind), value(v), total(v) {}
  void UpdateTotal() { total = value + weaponValue + buffValue; }
  void UpdateValue(int v) {
    value = v;
    UpdateTotal();
  }
  template <class V>
  void Fields(V& v) {
    v("proType", proType);
    v("value", value);
    v("weaponValue", weaponValue);
    v("buffValue", buffValue);
    v("total", total);
  }
};

class RoleData {
 public:
  int configID = 0;
  int roleID = 0;
  std::string castenName;
  std::string roleName;
  float scale = 0;
  int roleLv = 1;
  int exp = 0;
  RoleOccupation occupation = RoleOccupation::None;
  int phyStr = 0;
  int hunger = 0;
  RoleTeam team = RoleTeam::None;
  DamageEffect atkEffect = DamageEffect::None;
  int giveExp = 0;
  std::vector<int> lvUpNeed;
  std::vector<std::shared_ptr<Loot>> loots;
  /// The three dish slots; an empty slot is null.
  std::vector<std::shared_ptr<MazeFood>> equipFoods;
  /// The ingredient grid, (row, column) as (x, y).
  engine::OrderedMap<glm::vec2, std::shared_ptr<MazeItem>, VecHash> inMazeBagDic;
  std::vector<SkillData> hasSkills;
  std::vector<int> normalSkillsId;
  std::vector<int> skillsId;
  engine::OrderedMap<RoleProEnum, RolePro> dicRolePro;
  int atkRage = 0;
  int maxRage = 0;

  RoleData() = default;
  /// Level 1 from the configuration; `roleID`, `roleName`, `exp` and `team` are the caller's.
  explicit RoleData(const RoleConfig& config);
  /// From rows of the compiled role and stat tables: stats truncated to whole numbers (but attack speed),
  /// no MaxHP, loot from the loot table's first column, and for an archer the table's skill 2.
  RoleData(const Class_RoleDataExl& role, const Class_RoleProExl& pro);

  /// Stat totals as whole numbers (truncated toward zero); a missing stat reads 0 with a log line.
  int Hp() const { return Whole(RoleProEnum::HP); }
  int MaxHp() const { return Whole(RoleProEnum::MaxHP); }
  int Atk() const { return Whole(RoleProEnum::Attack); }
  int Magic() const { return Whole(RoleProEnum::Magic); }
  int Def() const { return Whole(RoleProEnum::Def); }
  int Agl() const { return Whole(RoleProEnum::Agl); }
  int AtkRadius() const { return Whole(RoleProEnum::AtkRadius); }
  /// The whole number of the total, as a float: 1.8 reads 1.0.
  float AtkSpeed() const { return static_cast<float>(Whole(RoleProEnum::AtkSpeed)); }

  /// Largest size a stat of a loaded save keeps, with room left for bonuses and heals.
  static constexpr double kStatLimit = 1e9;

  /// Holds what an edited save may have put out of range: a level below 1 becomes 1, a stat outside
  /// ±kStatLimit (or not a number) is clamped, a grid entry whose key is not a cell of whole ints is
  /// dropped; one error line for each, naming the field. Runs on every loaded save.
  void RepairSaved();

  /// Adds experience (held to the int range) and levels up at most once; the surplus waits for the next
  /// call. A level below 1 is refused with an error line.
  void GetExp(int getExp);
  /// One level up, the configuration loaded again by `configID`. Refused (logged) at the last level
  /// or when the configuration is missing.
  void LvUp();
  /// The same from a configuration at hand.
  void LvUp(const RoleConfig& config);
  /// False, with a log line, when the level is below 1 (an edited save) or the last one of `lvUpNeed`.
  bool MayLevelUp() const;

  double GetPro(RoleProEnum proEnum) const;
  void UpdateTotalValue(RoleProEnum proEnum);
  void WeaponValueRefresh(RoleProEnum proEnum, double value);
  /// Adds to the buff bonus; null (logged) without that stat.
  RolePro* BuffValueChange(RoleProEnum proEnum, double value);
  /// The HP stat's value becomes `hp` (a combatant's or a role logic's current hit points).
  void SetCurrentHp(int hp);

  template <class V>
  void Fields(V& v) {
    v("configID", configID);
    v("roleID", roleID);
    v("castenName", castenName);
    v("roleName", roleName);
    v("scale", scale);
    v("roleLv", roleLv);
    v("exp", exp);
    v("occupation", occupation);
    v("phyStr", phyStr);
    v("hunger", hunger);
    v("team", team);
    v("atkEffect", atkEffect);
    v("giveExp", giveExp);
    v("lvUpNeed", lvUpNeed);
    v("loots", loots);
    v("equipFoods", equipFoods);
    v("inMazeBagDic", inMazeBagDic);
    v("hasSkills", hasSkills);
    v("normalSkillsId", normalSkillsId);
    v("skillsId", skillsId);
    v("dicRolePro", dicRolePro);
    v("atkRage", atkRage);
    v("maxRage", maxRage);
  }

 private:
  int Whole(RoleProEnum kind) const;
  RolePro* Find(RoleProEnum kind);
  void SetStatsAt(const RoleConfig& config, int level);
};

}  // namespace game

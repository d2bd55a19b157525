/*
 * Builds role records from a configuration or from table rows, levels them up, and keeps their
 * stats consistent. Each stat is a RolePro in dicRolePro, and methods that change one of its parts
 * call UpdateTotal afterwards, because readers such as Whole and GetPro look only at the total.
 * Experience enters through GetExp, which asks MayLevelUp and then hands over to LvUp. RepairSaved
 * brings loaded values back into the ranges the other methods count on.
 */
#include "game/Data/RoleData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/ConfigConter.h"
#include "game/Data/SaveChecks.h"
#include "game/DataLayer/BalanceTables.h"
#include "game/DataLayer/TableText.h"

namespace game {

namespace {
using framework::DebuggerXQ;
using framework::LogColor;

void Green(const std::string& text) { DebuggerXQ::LogColor(text, LogColor::Green); }
void Yellow(const std::string& text) { DebuggerXQ::LogColor(text, LogColor::Yellow); }

template <class T>
bool HasLevel(const std::vector<T>& list, int level) {
  // Levels count from 1 while lists count from 0, so a list of three covers levels 1 to 3. Testing
  // level >= 1 first keeps a negative level from turning into a huge size_t.
  return level >= 1 && static_cast<size_t>(level) <= list.size();
}
template <class T>
T At(const std::vector<T>& list, int level) {
  // A level outside the list reads as zero instead of indexing past the end.
  return HasLevel(list, level) ? list[static_cast<size_t>(level - 1)] : T{};
}

/// Every per-level list that levelling reads holds an entry for `level`.
bool CoversLevel(const RoleConfig& c, int level) {
  // Attack speed and attack radius are left out because LvUp does not change them; the hp list
  // serves both HP and MaxHP.
  return HasLevel(c.hp, level) && HasLevel(c.atk, level) && HasLevel(c.magic, level) &&
         HasLevel(c.def, level) && HasLevel(c.agl, level);
}
}  // namespace

std::string_view RoleProName(RoleProEnum kind) {
  switch (kind) {
    case RoleProEnum::Buff:
      return "Buff";
    case RoleProEnum::Attack:
      return "Attack";
    case RoleProEnum::AtkSpeed:
      return "AtkSpeed";
    case RoleProEnum::HP:
      return "HP";
    case RoleProEnum::Magic:
      return "Magic";
    case RoleProEnum::Def:
      return "Def";
    case RoleProEnum::Agl:
      return "Agl";
    case RoleProEnum::AtkRadius:
      return "AtkRadius";
    case RoleProEnum::MaxHP:
      return "MaxHP";
  }
  // Reached for a value outside the enumeration, which a cast from a number can produce.
  return "Unknown";
}

RoleData::RoleData(const RoleConfig& config) {
  configID = config.mid;
  castenName = config.casten;
  occupation = config.mtype;
  atkEffect = config.atkEffect;
  scale = config.scale;
  // front() on an empty list is undefined, so phyStr keeps its default 0 in that case.
  if (config.agl.empty()) {
    Green("角色配置没有敏捷数值,体力记为0,ID: " + std::to_string(config.mid));
  } else {
    phyStr = config.agl.front();
  }
  hunger = 100;
  equipFoods.assign(3, nullptr);
  lvUpNeed = config.lvUpExp;
  // roleLv still has its default of 1 here, so the first entry of each list is used.
  SetStatsAt(config, roleLv);
  loots = config.loots1;
  for (const auto& skill : config.normalSkillList) normalSkillsId.push_back(skill.Id());
  for (const auto& skill : config.skillList) skillsId.push_back(skill.Id());
}

// Leaves lvUpNeed empty, so MayLevelUp refuses such a role from level 1 on.
RoleData::RoleData(const Class_RoleDataExl& role, const Class_RoleProExl& pro) {
  configID = static_cast<int>(role.mid);
  castenName = role.casten;
  occupation = static_cast<RoleOccupation>(static_cast<int>(role.mtype));
  atkEffect = static_cast<DamageEffect>(static_cast<int>(role.atkEffect));
  scale = static_cast<float>(role.scale);
  auto whole = [](double v) { return static_cast<int>(std::trunc(v)); };
  dicRolePro.Add(RoleProEnum::Attack, RolePro(RoleProEnum::Attack, whole(pro.atk)));
  // The float argument picks the other RolePro constructor and keeps the fraction; the other stats
  // go through whole, where 2.9 becomes 2.
  dicRolePro.Add(RoleProEnum::AtkSpeed, RolePro(RoleProEnum::AtkSpeed, static_cast<float>(pro.atkspeed)));
  dicRolePro.Add(RoleProEnum::HP, RolePro(RoleProEnum::HP, whole(pro.hp)));
  dicRolePro.Add(RoleProEnum::Magic, RolePro(RoleProEnum::Magic, whole(pro.magic)));
  dicRolePro.Add(RoleProEnum::Def, RolePro(RoleProEnum::Def, whole(pro.def)));
  dicRolePro.Add(RoleProEnum::Agl, RolePro(RoleProEnum::Agl, whole(pro.agl)));
  dicRolePro.Add(RoleProEnum::AtkRadius, RolePro(RoleProEnum::AtkRadius, whole(role.atkRadius)));
  if (auto row = RoleLootExl::list.find(role.mid); row != RoleLootExl::list.end()) {
    for (const Loot& loot : ParseLootText(row->second.lootitem1))
      loots.push_back(std::make_shared<Loot>(loot));
  } else {
    Green("当前角色对应的掉落物信息没找到,角色ID：" + std::to_string(configID));
  }
  if (occupation == RoleOccupation::Archer) {
    if (auto row = SkillExl::list.find(2.0); row != SkillExl::list.end()) {
      const Class_SkillExl& s = row->second;
      SkillData skill;
      skill.skillID = whole(s.skid);
      skill.skillName = s.skillName;
      skill.skillIcon = s.icon;
      skill.initCD = whole(s.initCD);
      skill.cd = whole(s.cd);
      skill.needRageValue = whole(s.needRage);
      skill.callRate = whole(s.callrate);
      skill.targetType = static_cast<TargetType>(whole(s.targetType));
      skill.damageType = static_cast<DamageType>(whole(s.damageType));
      skill.skillEffects = ParseSkillCalls(s.skillCall);
      skill.addBuff = ParseIdList(s.buffs);
      skill.skillDes = s.Des;
      hasSkills.push_back(std::move(skill));
    }
  }
}

void RoleData::SetStatsAt(const RoleConfig& c, int level) {
  // Starting from an empty dictionary also discards weapon and buff bonuses, so this suits a new
  // record, not a level-up.
  dicRolePro.Clear();
  dicRolePro.Add(RoleProEnum::Attack, RolePro(RoleProEnum::Attack, At(c.atk, level)));
  dicRolePro.Add(RoleProEnum::AtkSpeed, RolePro(RoleProEnum::AtkSpeed, At(c.atkspeed, level)));
  dicRolePro.Add(RoleProEnum::HP, RolePro(RoleProEnum::HP, At(c.hp, level)));
  dicRolePro.Add(RoleProEnum::Magic, RolePro(RoleProEnum::Magic, At(c.magic, level)));
  dicRolePro.Add(RoleProEnum::Def, RolePro(RoleProEnum::Def, At(c.def, level)));
  dicRolePro.Add(RoleProEnum::Agl, RolePro(RoleProEnum::Agl, At(c.agl, level)));
  dicRolePro.Add(RoleProEnum::AtkRadius, RolePro(RoleProEnum::AtkRadius, At(c.atkRadius, level)));
  // Same source as HP above, so the role starts at full health.
  dicRolePro.Add(RoleProEnum::MaxHP, RolePro(RoleProEnum::MaxHP, At(c.hp, level)));
}

RolePro* RoleData::Find(RoleProEnum kind) {
  RolePro* pro = dicRolePro.Find(kind);
  if (!pro) Green("当前角色没有这个属性：" + std::string(RoleProName(kind)));
  return pro;
}

int RoleData::Whole(RoleProEnum kind) const {
  const RolePro* pro = dicRolePro.Find(kind);
  if (!pro) {
    Green("当前角色没有这个属性：" + std::string(RoleProName(kind)));
    return 0;
  }
  const int whole = ClampedInt(pro->total);
  // Truncated before the test so that an ordinary fraction such as 1.8 is not reported; only a
  // total that does not fit an int is. The clamped number is returned either way.
  if (!WholeInt(std::trunc(pro->total)))
    engine::Log::Error(fmt::format("role \"{}\": stat {} total {} is no int; read as {}", roleName,
                                   RoleProName(kind), pro->total, whole));
  return whole;
}

void RoleData::RepairSaved() {
  if (roleLv < 1) {
    engine::Log::Error(fmt::format("save: role \"{}\" roleLv {} is below 1; set to 1", roleName, roleLv));
    roleLv = 1;
  }
  for (auto& [kind, pro] : dicRolePro) {
    bool clamped = false;
    for (double* v : {&pro.value, &pro.weaponValue, &pro.buffValue, &pro.total}) {
      if (std::abs(*v) <= kStatLimit) continue;  // also false for not-a-number
      *v = std::isnan(*v) ? 0 : std::clamp(*v, -kStatLimit, kStatLimit);
      clamped = true;
    }
    if (!clamped) continue;
    // The total is rebuilt from the repaired parts, then held to the limit again: three parts of
    // 1e9 each would add up to 3e9. Stats with nothing out of range keep their saved total.
    pro.UpdateTotal();
    pro.total = std::clamp(pro.total, -kStatLimit, kStatLimit);
    engine::Log::Error(fmt::format("save: role \"{}\" dicRolePro[{}] is out of range; clamped to {}",
                                   roleName, RoleProName(kind), pro.total));
  }
  // Keys are gathered first and removed afterwards, so the dictionary does not change while it is
  // being walked.
  std::vector<glm::vec2> badKeys;
  for (const auto& [key, item] : inMazeBagDic)
    if (!GridCellOf(key)) badKeys.push_back(key);
  for (glm::vec2 key : badKeys) {
    engine::Log::Error(fmt::format("save: role \"{}\" inMazeBagDic key ({}, {}) is no grid cell; dropped",
                                   roleName, static_cast<double>(key.x), static_cast<double>(key.y)));
    inMazeBagDic.Remove(key);
  }
}

bool RoleData::MayLevelUp() const {
  if (roleLv < 1) {
    engine::Log::Error(fmt::format("role \"{}\": roleLv {} is below 1; no level-up", roleName, roleLv));
    return false;
  }
  // Entry roleLv - 1 is the experience needed to leave roleLv. With three entries, level 3 may
  // still rise and level 4 may not.
  if (lvUpNeed.size() < static_cast<size_t>(roleLv)) {
    Yellow(roleName + "已经达到当前的最大等级");
    return false;
  }
  return true;
}

void RoleData::GetExp(int getExp) {
  Yellow(roleName + "获得经验值: " + std::to_string(getExp));
  // Added as doubles, since an int sum could overflow before it is clamped.
  exp = ClampedInt(static_cast<double>(exp) + getExp);
  // Must come before the next line: it guarantees that roleLv - 1 is a valid index into lvUpNeed.
  if (!MayLevelUp()) return;
  if (exp >= lvUpNeed[static_cast<size_t>(roleLv - 1)]) LvUp();
}

void RoleData::LvUp() {
  if (auto config = ConfigConter::LoadRoleConfig(configID)) LvUp(*config);
}

void RoleData::LvUp(const RoleConfig& config) {
  // Asked again because LvUp can be called without going through GetExp. Whether exp reaches the
  // need is tested only there.
  if (!MayLevelUp()) return;
  int next = roleLv + 1;
  // Checked before anything is changed, so a refusal leaves experience, level and stats as they
  // were.
  if (!CoversLevel(config, next)) {
    Yellow(roleName + "已经达到当前的最大等级");
    return;
  }
  // The surplus is kept: 130 experience with a need of 100 leaves 30. The need is read with the
  // old level, so this has to precede the assignment to roleLv.
  exp = ClampedInt(static_cast<double>(exp) - lvUpNeed[static_cast<size_t>(roleLv - 1)]);
  roleLv = next;
  Yellow(roleName + "等级提升，当前等级: " + std::to_string(roleLv));
  // Replaces only the base value; weapon and buff bonuses stay and are added again in the total. A
  // missing stat is logged and skipped.
  auto set = [&](RoleProEnum kind, double value) {
    if (RolePro* pro = Find(kind)) {
      pro->value = value;
      pro->UpdateTotal();
    }
  };
  set(RoleProEnum::Attack, At(config.atk, next));
  set(RoleProEnum::Magic, At(config.magic, next));
  set(RoleProEnum::Def, At(config.def, next));
  set(RoleProEnum::Agl, At(config.agl, next));
  RolePro* maxHp = Find(RoleProEnum::MaxHP);
  RolePro* hp = Find(RoleProEnum::HP);
  // A role built from table rows has no MaxHP; its HP then stays as it is, though the level and
  // the other stats have already risen.
  if (!maxHp || !hp) return;
  // Hit points grow by the rise of the maximum.
  double oldMax = std::trunc(maxHp->value);
  maxHp->value = At(config.hp, next);
  maxHp->UpdateTotal();
  // Damage taken is carried over: at 40 of 100 with a new maximum of 120, the result is 120 + 40 -
  // 100 = 60. oldMax has to be read before maxHp is overwritten.
  hp->value = At(config.hp, next) + std::trunc(hp->value) - oldMax;
  hp->UpdateTotal();
}

double RoleData::GetPro(RoleProEnum proEnum) const {
  const RolePro* pro = dicRolePro.Find(proEnum);
  if (!pro) {
    Green("当前角色没有这个属性：" + std::string(RoleProName(proEnum)));
    return 0;
  }
  // Not truncated, unlike the whole-number getters: an attack speed of 1.8 reads 1.8 here.
  return pro->total;
}

void RoleData::UpdateTotalValue(RoleProEnum proEnum) {
  if (RolePro* pro = Find(proEnum)) pro->UpdateTotal();
}

void RoleData::WeaponValueRefresh(RoleProEnum proEnum, double value) {
  if (RolePro* pro = Find(proEnum)) {
    // Replaces the previous weapon bonus, so calling it twice with the same value does not stack.
    pro->weaponValue = value;
    pro->UpdateTotal();
  }
}

RolePro* RoleData::BuffValueChange(RoleProEnum proEnum, double value) {
  RolePro* pro = Find(proEnum);
  if (pro) {
    // Accumulates, so a buff is taken off by passing its negative: +5 and later -5 restore the
    // earlier bonus.
    pro->buffValue += value;
    pro->UpdateTotal();
  }
  return pro;
}

void RoleData::SetCurrentHp(int hp) {
  if (RolePro* pro = Find(RoleProEnum::HP)) {
    // Only the base value is set; with a buff bonus of 10, passing 50 makes Hp() read 60. No upper
    // bound against MaxHP is applied here.
    pro->value = hp;
    pro->UpdateTotal();
  }
}

}  // namespace game

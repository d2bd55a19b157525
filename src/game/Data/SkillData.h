/*
 * Declares a role's skill as plain data with defaults, plus the stat effects it carries. Each
 * struct lists its members once in Fields, which passes every key and member reference to a
 * visitor, so one list serves whatever visitor type is given. SkillData holds its effects in a
 * vector of SkillEffects, whose own Fields describes the elements.
 */
#pragma once
// A role's saved skill record and its stat effects ("call type : stat : value").
#include <string>
#include <vector>

#include "game/Config/ConfigEnums.h"

namespace game {

// ParseSkillCalls fills this struct by position, as {call type, stat, value}, so the members must
// keep this order.
struct SkillEffects {
  CallType skillCallType = CallType::TiemDown;
  RoleProEnum proType = RoleProEnum::Buff;
  double value = 0;
  template <class V>
  void Fields(V& v) {
    v("skillCallType", skillCallType);
    v("proType", proType);
    v("value", value);
  }
};

struct SkillData {
  std::string skillIcon;
  int skillID = 0;
  std::string skillName;
  int initCD = 0, cd = 0, needRageValue = 0, callRate = 0;
  int skillShakeBefore = 0, skillAtkDuration = 0, skillShakeAfter = 0, skillLimit = 0, damageValue = 0;
  double atkBonus = 0, hpBonus = 0;
  SkillType skillType = SkillType::None;
  TargetType targetType = TargetType::None;
  TargetScope skillAtkType = TargetScope::Self;
  DamageType damageType = DamageType::None;
  std::vector<SkillEffects> skillEffects;
  std::string bullet, skillAnim, skillEffect, skillHitEffect;
  std::vector<int> addBuff;
  std::string skillDes;
  int attMask = 0;
  bool canCrit = false;
  template <class V>
  void Fields(V& v) {
    // The key text is independent of the member's name: renaming a member leaves the key alone,
    // while a member with no line here is never shown to the visitor.
    v("skillIcon", skillIcon);
    v("skillID", skillID);
    v("skillName", skillName);
    v("initCD", initCD);
    v("cd", cd);
    v("needRageValue", needRageValue);
    v("callRate", callRate);
    v("skillShakeBefore", skillShakeBefore);
    v("skillAtkDuration", skillAtkDuration);
    v("skillShakeAfter", skillShakeAfter);
    v("skillLimit", skillLimit);
    v("damageValue", damageValue);
    v("atkBonus", atkBonus);
    v("hpBonus", hpBonus);
    v("skillType", skillType);
    v("targetType", targetType);
    v("skillAtkType", skillAtkType);
    v("damageType", damageType);
    v("skillEffects", skillEffects);
    v("bullet", bullet);
    v("skillAnim", skillAnim);
    v("skillEffect", skillEffect);
    v("skillHitEffect", skillHitEffect);
    v("addBuff", addBuff);
    v("skillDes", skillDes);
    v("attMask", attMask);
    v("canCrit", canCrit);
  }
};

}  // namespace game

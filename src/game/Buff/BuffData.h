/*
 * Plain data holder for a table buff, filled either from a row by the constructor or field by
 * field through the Fields visitor.
 */
#pragma once
// A buff as the compiled buff table describes it: one row, every number truncated to a whole one.
#include <string>

#include "engine/core/Json.h"
#include "game/Config/ConfigEnums.h"

namespace game {

// A forward declaration is enough, since the row is just passed by reference; its definition is
// needed where the constructor is written.
struct Class_BuffExl;

class BuffData {
 public:
  bool hideDamagePercentage = true;
  std::string buffICon;
  int buffID = 0;
  std::string buffName;
  // Starts at one stack, not zero, and is not taken from the row.
  int curStackingNum = 1;
  int maxStackingNum = 0;
  int buffDurTimeMs = 0;
  int buffDurRound = 0;
  int buffUseCount = 0;
  int buffTriggerIntervalMs = 0;
  int buffTriggerProbability = 0;
  BuffType buffType = BuffType::None;
  CallType buffTriggerType = CallType::TiemDown;
  int damagePercentage = 0;
  std::string buffEffect;
  std::string buffDes;

  BuffData() = default;
  explicit BuffData(const Class_BuffExl& row);

  // Hands each member to the visitor by reference with its name, so one list can serve reading and
  // writing. A new member has to be added here to be visited, and changing a string changes the
  // name the visitor sees.
  template <class V>
  void Fields(V& v) {
    v("hideDamagePercentage", hideDamagePercentage);
    v("buffICon", buffICon);
    v("buffID", buffID);
    v("buffName", buffName);
    v("curStackingNum", curStackingNum);
    v("maxStackingNum", maxStackingNum);
    v("buffDurTimeMs", buffDurTimeMs);
    v("buffDurRound", buffDurRound);
    v("buffUseCount", buffUseCount);
    v("buffTriggerIntervalMs", buffTriggerIntervalMs);
    v("buffTriggerProbability", buffTriggerProbability);
    v("buffType", buffType);
    v("buffTriggerType", buffTriggerType);
    v("damagePercentage", damagePercentage);
    v("buffEffect", buffEffect);
    v("buffDes", buffDes);
  }
};

}  // namespace game

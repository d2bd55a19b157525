/*
 * Converts one row of the buff table, whose numbers arrive as doubles, into a BuffData.
 */
#include "game/Buff/BuffData.h"

#include "game/DataLayer/BalanceTables.h"

namespace game {

namespace {
// Truncates toward zero, without rounding: 2.9 becomes 2.
int Whole(double v) { return static_cast<int>(v); }
}  // namespace

// Members not listed, such as curStackingNum and buffEffect, keep their defaults from the class,
// since the row does not fill them.
BuffData::BuffData(const Class_BuffExl& row)
    : buffICon(row.icon),
      buffID(Whole(row.buffid)),
      buffName(row.buffname),
      maxStackingNum(Whole(row.maxStack)),
      buffDurTimeMs(Whole(row.durTime)),
      buffDurRound(Whole(row.durRound)),
      buffTriggerIntervalMs(Whole(row.triggerInter)),
      buffTriggerProbability(Whole(row.triggerRate)),
      buffType(static_cast<BuffType>(Whole(row.type))),
      buffTriggerType(static_cast<CallType>(Whole(row.triggerType))),
      damagePercentage(Whole(row.damagePer)) {}

}  // namespace game

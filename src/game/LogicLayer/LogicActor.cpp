#include "game/LogicLayer/LogicActor.h"

#include <algorithm>

#include "game/Buff/Buff.h"

namespace game {

void LogicActor::RestoreHp(VInt value) {
  if (isDie) return;
  hp = hp + value > maxHp ? maxHp : hp + value;
}

void LogicActor::TakeDamage(VInt damage, LogicActor* attacker, int) {
  if (isDie) return;
  VInt taken = damage - def;
  if (taken <= VInt()) taken = VInt();
  hp = hp - taken;
  HurtAction();
  if (hp > VInt()) return;
  hp = VInt();
  if (attacker) attacker->KillEnemyAction();
  DieAction();
  Die();
}

void LogicActor::TakeBuffDamage(VInt damage, LogicActor* attacker, int buffID) {
  if (damage == VInt()) return;
  TakeDamage(damage, attacker, buffID);
}

void LogicActor::AddBuff(const std::shared_ptr<Buff>& buff) {
  std::shared_ptr<Buff> held = GetSameBuff(buff->buffID);
  if (!held) {
    haveBuffList.push_back(buff);
    return;
  }
  const int most = held->BuffCfg ? held->BuffCfg->maxStackingNum : 0;
  if (most <= 1) return;  // the newcomer keeps running in the manager, unseen by the hooks
  buff->buffState = BuffState::End;
  if (GetBuffStackingNum(buff->buffID) < most) held->AddStackingNum(1);
  held->RefreshBuffDurationTime();
}

std::shared_ptr<Buff> LogicActor::GetSameBuff(int buffid) const {
  for (const auto& b : haveBuffList)
    if (b->buffID == buffid) return b;
  return nullptr;
}

int LogicActor::GetBuffStackingNum(int buffid) const {
  auto held = GetSameBuff(buffid);
  return held ? held->curStackingNum : 0;
}

int LogicActor::GetSameBuffCount(int buffid) const {
  return static_cast<int>(std::count_if(haveBuffList.begin(), haveBuffList.end(),
                                        [&](const auto& b) { return b->buffID == buffid; }));
}

void LogicActor::RemoveBuff(const Buff& buff) {
  auto found =
      std::find_if(haveBuffList.begin(), haveBuffList.end(), [&](const auto& b) { return b.get() == &buff; });
  if (found != haveBuffList.end()) haveBuffList.erase(found);
}

void LogicActor::RefreshBuff(int buffid) {
  for (const auto& b : haveBuffList) {
    if (b->buffID != buffid) continue;
    b->RefreshBuffDurationRound();
    b->RefreshBuffDurationTime();
  }
}

void LogicActor::ClearBuff() {
  const auto snapshot = haveBuffList;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) (*it)->OnDestroy();
}

void LogicActor::FireBuffs(CallType kind) {
  const auto snapshot = haveBuffList;
  for (const auto& b : snapshot) {
    if (b->buffCallType != kind || b->buffState == BuffState::End) continue;
    if (std::find(haveBuffList.begin(), haveBuffList.end(), b) == haveBuffList.end()) continue;
    b->BuffTrigger();
  }
}

void LogicActor::FightStart() {
  LogicBehaviour::FightStart();
  FireBuffs(CallType::FightStart);
}
void LogicActor::FightEnd() {
  LogicBehaviour::FightEnd();
  FireBuffs(CallType::FightEnd);
}
void LogicActor::BeforeAtkAction() {
  LogicBehaviour::BeforeAtkAction();
  FireBuffs(CallType::BeforeAtk);
}
void LogicActor::NormalAtkAction() {
  LogicBehaviour::NormalAtkAction();
  FireBuffs(CallType::NormalAtk);
}
void LogicActor::AfterAtkAction() {
  LogicBehaviour::AfterAtkAction();
  FireBuffs(CallType::AfterAtk);
}
void LogicActor::HurtAction() {
  LogicBehaviour::HurtAction();
  FireBuffs(CallType::Hurt);
}
void LogicActor::DieAction() {
  LogicBehaviour::DieAction();
  FireBuffs(CallType::Die);
}
void LogicActor::KillEnemyAction() {
  LogicBehaviour::KillEnemyAction();
  FireBuffs(CallType::KillEnemy);
}
void LogicActor::HitEnemyAction() {
  LogicBehaviour::HitEnemyAction();
  FireBuffs(CallType::HitEnemy);
}

}  // namespace game

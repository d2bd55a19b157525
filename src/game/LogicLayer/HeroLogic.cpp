/*
 * Runs one fighter's turns, attacks and buffs. Attack pays the cost and gives the first buffs,
 * PlayAttackPass starts the clip, and HitStep lands one hit per pass until FinishAttack clears
 * onAtk; an enemy then hands its turn on through EndEnemyTurn. AddBuff and RemoveBuff keep the
 * status counters that StartTurn, BeforeAttack and EndTurn spend. Init has to come first, and a
 * shared_ptr must own the fighter, since clip callbacks hold it weakly. SyncData carries the
 * results back to the role record.
 */
#include "game/LogicLayer/HeroLogic.h"

#include <algorithm>
#include <string>

#include "framework/Runtime/LogicTimer.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Buff/Buff.h"
#include "game/Buff/BuffManager.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Maze/MazeFight.h"
#include "game/Maze/MazeFightManager.h"
#include "game/RenderLayer/HeroRender.h"
#include "game/UI/UIMazeFightWindow.h"

namespace game {

namespace {

using framework::DebuggerXQ;
using framework::LogColor;

void Green(const std::string& line) { DebuggerXQ::LogColor(line, LogColor::Green); }

// Buff values act as whole numbers, truncated toward zero.
int Whole(float v) { return static_cast<int>(v); }

UIMazeFightWindow* Window() { return MazeFightManager::This ? MazeFightManager::This->mazeWin : nullptr; }

constexpr glm::vec4 kDamageRed{1, 0, 0, 1};
constexpr glm::vec4 kHealGreen{0, 1, 0, 1};

}  // namespace

// Dereferences data at once, so it must not be null. The status counters are not touched and keep
// their starting zeros, so this suits a new fighter. The slot list is a copy, and a replaced slot
// reaches the record in SyncData.
void HeroLogic::Init(std::shared_ptr<game::RoleData> data) {
  RoleData = std::move(data);
  roleTeam = RoleData->team;
  maxHp = RoleData->MaxHp();
  hp = RoleData->Hp();
  maxEnergy = energy = RoleData->phyStr;
  atk = RoleData->Atk();
  hunger = maxHunger = RoleData->hunger;
  hurtDropItems.clear();
  if (auto config = ConfigConter::LoadRoleConfig(RoleData->configID))
    for (const auto& drop : config->ingredients) hurtDropItems.push_back(drop.Id());
  hasBuffs.clear();
  equipFoods = RoleData->equipFoods;
  toEatFoods.clear();
  comboList.clear();
}

MazeFight* HeroLogic::Fight() {
  return MazeFightManager::This ? MazeFightManager::This->MazeF.get() : nullptr;
}

bool HeroLogic::FightOver() {
  MazeFight* fight = Fight();
  return fight && fight->fightEnded;
}

bool HeroLogic::AttackStopped(const HeroLogic* target) const {
  return isDie || !target || target->isDie || FightOver();
}

// ---- turns

void HeroLogic::StartTurn() {
  if (shield > 0) shield = 0;
  energy = maxEnergy;
  // The shield is already gone, so burn takes its full value: burn 3 costs 3 hit points and leaves
  // 2 for the next turn. Dying from it stops the turn here, before shackles or an enemy attack.
  if (burn > 0) {
    TakeDamage(this, burn);
    burn -= 1;
    if (isDie || FightOver()) return;
  }
  if (shacklesCount > 0) {
    shacklesCount -= 1;
    if (MazeFight* fight = Fight()) fight->RoleTurnEnd();
    return;
  }
  if (roleTeam == RoleTeam::Enemy)
    if (MazeFight* fight = Fight()) fight->EnemyAction();
}

void HeroLogic::EndTurn() {
  turnExAtk = 0;
  // Healing comes before poison and can save the fighter: from 5 hit points with no shield, heal 4
  // and poison 6 leave 3, while the other order would kill.
  if (turnEndAddHp > 0) {
    RestoreHp(turnEndAddHp);
    turnEndAddHp = 0;
  }
  if (poison > 0) {
    TakeDamage(this, poison);
    poison -= 1;
  }
}

// ---- attacks

void HeroLogic::BeforeAttack() {
  if (bleed > 0) {
    TakeDamage(this, bleed);
    bleed -= 1;
  }
}

void HeroLogic::Attack(std::shared_ptr<HeroLogic> target) {
  if (!target || isDie || FightOver()) return;
  BeforeAttack();
  // Bleeding may have killed the attacker, so the check is repeated before energy and hunger are
  // spent.
  if (AttackStopped(target.get())) return;
  useFood = curFoodIndex >= 0 && curFoodIndex < static_cast<int>(equipFoods.size()) ? equipFoods[curFoodIndex]
                                                                                    : nullptr;
  onAtk = true;
  if (useFood) UseFoodEffect(*target);
  if (!toEatFoods.empty()) UseEatFoodEffect(*target);
  energy -= 1;
  hunger = std::max(hunger - kAttackHunger, 0);
  hitCount = 0;
  atkTarget = target;
  atkFacing = roleTeam == RoleTeam::Self ? Direction::Right : Direction::Left;
  PlayAttackPass();
}

// A view that plays the clip calls HitStep back later, and nothing happens if the fighter is gone
// by then. Otherwise the loop makes every hit here; it ends because HitStep reaches FinishAttack
// at kMaxHits at the latest.
void HeroLogic::PlayAttackPass() {
  std::weak_ptr<HeroLogic> self = weak_from_this();
  if (render && render->PlayAnimator(AnName::攻击, atkFacing, [self] {
        if (auto me = self.lock()) me->HitStep();
      }))
    return;
  // Without a view that plays clips every pass ends at once.
  while (onAtk) HitStep();
}

void HeroLogic::HitStep() {
  if (!onAtk) return;
  auto target = atkTarget.lock();
  framework::AudioController::GetInstance().PlaySoundByName("攻击", 0);
  ++hitCount;
  if (target) target->TakeDamageDropItem(atk + turnExAtk);
  if (MazeFight* fight = Fight()) fight->UpdateInfo();
  AfterAttack();
  const bool stopped = AttackStopped(target.get());
  // AfterAttack has already run, so expired buffs no longer count in exAtkCount. Take a dish whose
  // extra-hit buff lasts 2 rounds: given before hit 1 and again before hit 2, it makes exAtkCount
  // 2, then the first buff runs out and leaves 1, so 2 hits meet the limit of 2. Longer buffs keep
  // pushing the limit ahead until kMaxHits stops them.
  if (stopped || hitCount >= exAtkCount + 1 || hitCount >= kMaxHits) {
    if (!stopped && hitCount >= kMaxHits && hitCount < exAtkCount + 1)
      DebuggerXQ::LogError(this, "一次攻击的次数已达上限");
    // Must precede the change of turn, which may start a new attack: finishing afterwards would
    // clear that attack's onAtk and dishes.
    FinishAttack();
    if (roleTeam == RoleTeam::Enemy && !FightOver()) EndEnemyTurn();
    return;
  }
  if (render) render->SetLoop(true);
  BeforeAttack();
  // The attacker may have bled to death between hits. No turn is handed on then, as Died reports
  // the end of the fight.
  if (AttackStopped(target.get())) {
    FinishAttack();
    return;
  }
  if (useFood) UseFoodEffect(*target);
  if (!toEatFoods.empty()) UseEatFoodEffect(*target);
}

void HeroLogic::FinishAttack() {
  if (render) render->SetLoop(false);
  useFood = nullptr;
  toEatFoods.clear();
  onAtk = false;
  // The dead keep their death clip.
  if (render && !isDie) render->PlayAnimator(AnName::待机, atkFacing);
}

void HeroLogic::EndEnemyTurn() {
  MazeFight* fight = Fight();
  if (!fight) return;
  if (!render) {
    fight->RoleTurnEnd();
    return;
  }
  std::weak_ptr<MazeFight> later = MazeFightManager::This->MazeF;
  framework::LogicTimerManager::Instance().DelayCall(
      VInt(0),
      [later] {
        // By now the fight may be gone, over or in another turn, and ending the turn then would
        // cut short the wrong one.
        auto f = later.lock();
        if (f && !f->fightEnded && f->currentState == TurnState::EnemyTurn) f->RoleTurnEnd();
      },
      1);
}

void HeroLogic::AfterAttack() {
  // A copy, because RemoveBuff erases from hasBuffs during the loop. A buff leaves when its count
  // goes from 1 to 0; one that starts at 0 or below does not pass 1 and stays.
  const auto held = hasBuffs;
  for (const auto& buff : held) {
    const int before = buff->roundRemain;
    buff->roundRemain -= 1;
    if (before == 1) RemoveBuff(buff);
  }
}

// curAtkCount is the number of hits already made. Starting at 0 with exAtkCount 1, the first pass
// makes count 1, below 2, and calls this again; the second makes it 2 and ends the chain. The
// target is kept alive until the clip ends, the attacker is not.
void HeroLogic::AtkAgain(std::shared_ptr<HeroLogic> target, int curAtkCount) {
  if (!target) return;
  Green("第" + std::to_string(curAtkCount + 1) + "次攻击");
  const Direction facing = roleTeam == RoleTeam::Self ? Direction::Right : Direction::Left;
  std::weak_ptr<HeroLogic> self = weak_from_this();
  auto pass = [self, target, curAtkCount, facing] {
    auto me = self.lock();
    if (!me) return;
    const int count = curAtkCount + 1;
    target->TakeDamageDropItem(me->atk);
    MazeFight* fight = Fight();
    if (fight) fight->UpdateInfo();
    if (me->roleTeam == RoleTeam::Enemy && fight && !fight->fightEnded) {
      fight->currentState = TurnState::EndTurn;
      fight->StartTurn();
    }
    if (count < me->exAtkCount + 1 && count < kMaxHits && !me->AttackStopped(target.get())) {
      me->AtkAgain(target, count);
      return;
    }
    me->onAtk = false;
    if (me->render && !me->isDie) me->render->PlayAnimator(AnName::待机, facing);
    me->AfterAttack();
  };
  onAtk = true;
  if (render && render->PlayAnimator(AnName::攻击, facing, pass)) return;
  pass();
}

// ---- dishes and buffs

void HeroLogic::GiveBuffs(const std::vector<FoodAddBuff>& lines, HeroLogic& target, bool ownOnly) {
  for (const FoodAddBuff& line : lines) {
    if (ownOnly && line.target != BuffTarget::友方) continue;
    auto buff = BuffManager::Instance().CraterBuff(line);
    if (!buff) continue;
    if (line.target == BuffTarget::敌方)
      target.AddBuff(std::move(buff));
    else
      AddBuff(std::move(buff));
  }
}

// Needs useFood to be set. A missing dish record is logged, but the extra ingredients still give
// their buffs.
void HeroLogic::UseFoodEffect(HeroLogic& target) {
  auto dish = ConfigConter::foodCfg.find(useFood->itemID);
  if (dish == ConfigConter::foodCfg.end()) {
    DebuggerXQ::LogError(this, "料理记录缺失:" + std::to_string(useFood->itemID));
  } else {
    GiveBuffs(dish->second->addBuffs, target);
  }
  if (!useFood->extraFood) return;
  for (int id : *useFood->extraFood)
    if (auto ingredient = ConfigConter::LoadIngredientConfig(id)) GiveBuffs(ingredient->addBuffs, target);
}

void HeroLogic::UseEatFoodEffect(HeroLogic& target) {
  const auto eaten = toEatFoods;
  for (const auto& food : eaten) {
    if (!food) continue;
    auto dish = ConfigConter::foodCfg.find(food->itemID);
    if (dish == ConfigConter::foodCfg.end()) {
      DebuggerXQ::LogError(this, "料理记录缺失:" + std::to_string(food->itemID));
      continue;
    }
    GiveBuffs(dish->second->addBuffs, target);
  }
}

// The value is cut to a whole number, so 2.9 counts as 2, except for shield2HpRatio, which keeps
// its fraction. Counters such as bleed and burn stack, while the end-of-turn heal is replaced by
// the newest. A heal acts once here and then just sits in the list until its rounds run out.
void HeroLogic::AddBuff(std::shared_ptr<Buff> buff) {
  if (!buff) return;
  Green(RoleData->roleName + "增加Buff" + buff->Name());
  hasBuffs.push_back(buff);
  const int v = Whole(buff->value);
  switch (buff->buffType) {
    case BuffType::攻击加成:
      atk += v;
      if (turnCanExAtk) turnExAtk += v;
      break;
    case BuffType::流血效果:
      bleed += v;
      break;
    case BuffType::治疗:
      RestoreHp(v);
      break;
    case BuffType::双重攻击:
      exAtkCount += 1;
      break;
    case BuffType::灼烧:
      burn += v;
      break;
    case BuffType::束缚:
      shacklesCount += 1;
      break;
    case BuffType::护盾:
      shield += exAddShield + v;
      break;
    case BuffType::反击护盾:
      counterAtkShield += v;
      break;
    case BuffType::回合攻击力叠加:
      turnCanExAtk = true;
      break;
    case BuffType::获得护盾额外增加:
      exAddShield += v;
      break;
    case BuffType::护盾结算时转为HP:
      shield2Hp = true;
      shield2HpRatio = buff->value;
      break;
    case BuffType::回合结束后恢复HP:
      turnEndAddHp = v;
      break;
    case BuffType::中毒:
      poison += v;
      break;
    case BuffType::None:
    case BuffType::防御加成:
      break;
  }
}

// A buff that is not in the list is ignored, so its effect is not undone twice. Attack bonuses and
// extra hits take back their own share; counters such as bleed, burn and shield drop to 0 whatever
// other buffs added.
void HeroLogic::RemoveBuff(const std::shared_ptr<Buff>& buff) {
  auto found = std::find(hasBuffs.begin(), hasBuffs.end(), buff);
  if (found == hasBuffs.end()) return;
  Green(RoleData->roleName + "移除Buff" + buff->Name());
  hasBuffs.erase(found);
  const int v = Whole(buff->value);
  switch (buff->buffType) {
    case BuffType::攻击加成:
      atk -= v;
      break;
    case BuffType::流血效果:
      bleed = 0;
      break;
    case BuffType::双重攻击:
      exAtkCount -= 1;
      break;
    case BuffType::灼烧:
      burn = 0;
      break;
    case BuffType::束缚:
      shacklesCount = 0;
      break;
    case BuffType::护盾:
      shield = 0;
      break;
    case BuffType::反击护盾:
      counterAtkShield = 0;
      break;
    case BuffType::回合攻击力叠加:
      turnCanExAtk = false;
      turnExAtk = 0;
      break;
    case BuffType::获得护盾额外增加:
      exAddShield = 0;
      break;
    case BuffType::护盾结算时转为HP:
      shield2Hp = false;
      shield2HpRatio = 0;
      break;
    case BuffType::回合结束后恢复HP:
      turnEndAddHp = 0;
      break;
    case BuffType::None:
    case BuffType::防御加成:
    case BuffType::治疗:
    case BuffType::中毒:  // the poison counter keeps running down
      break;
  }
}

void HeroLogic::ShieldSettle() {
  // Has to run before the shield is cleared: a ratio of 0.5 and a shield of 7 give 3.5, cut to 3.
  if (shield2Hp) RestoreHp(Whole(shield2HpRatio * static_cast<float>(shield)));
  shield = 0;
}

void HeroLogic::UpdateEquipFood(int index, std::shared_ptr<MazeFood> newFood) {
  if (index < 0 || index >= 3) {
    DebuggerXQ::LogError(this, "没有这个料理槽位:" + std::to_string(index));
    return;
  }
  if (static_cast<int>(equipFoods.size()) <= index) equipFoods.resize(static_cast<size_t>(index) + 1);
  equipFoods[static_cast<size_t>(index)] = newFood;
  if (UIMazeFightWindow* window = Window()) window->UpdateStomachEquip(index, newFood);
  auto combo = DataMgr::FoodComboCheck(equipFoods);
  if (!combo) return;
  Green("有新组合");
  comboList = *combo;
  for (const FoodCombo& found : comboList) GiveBuffs(found.addBuffs, *this, true);
}

// Hunger is capped: 90 of 100 plus 25 gives 100. A dish without a record is logged and still joins
// toEatFoods.
void HeroLogic::EatFood(std::shared_ptr<MazeFood> toEat) {
  if (!toEat) return;
  auto dish = ConfigConter::foodCfg.find(toEat->itemID);
  if (dish == ConfigConter::foodCfg.end()) {
    DebuggerXQ::LogError(this, "料理记录缺失:" + std::to_string(toEat->itemID));
  } else {
    Green("吃下料理" + dish->second->Name);
    hunger = std::min(maxHunger, hunger + dish->second->addHunger);
  }
  toEatFoods.push_back(std::move(toEat));
  if (MazeFight* fight = Fight()) fight->UpdateInfo();
}

void HeroLogic::SyncData() {
  RoleData->SetCurrentHp(hp);
  RoleData->equipFoods = equipFoods;
  UIMazeFightWindow* window = Window();
  if (!window) return;
  auto cells = window->GridCells();
  // With no cells there is nothing to copy, and leaving now keeps Clear from wiping the bag in the
  // record.
  if (cells.empty()) return;
  RoleData->inMazeBagDic.Clear();
  for (auto& [cell, item] : cells) RoleData->inMazeBagDic.Add(cell, std::move(item));
}

// ---- hit points

void HeroLogic::PopupAt(const std::string& text, bool heal) {
  if (!render) return;
  render->PopupHurtText(text, render->PopupPosition(), heal ? kHealGreen : kDamageRed, true, 0);
  if (!heal) render->TakeDamageFade();
}

// isDie is set before the fight is told, so damage or healing that arrives from then on is
// ignored. The flag passed on is true when the fallen fighter is on the Self team.
void HeroLogic::Died() {
  hp = 0;
  isDie = true;
  if (render) render->PlayAnimator(AnName::死亡, Direction::None);
  if (MazeFightManager::This) MazeFightManager::This->MazeFightEnd(roleTeam == RoleTeam::Self);
}

// The shield lowers the damage without being used up: a shield of 5 lets 3 of 8 through, and
// nothing of 4. Burn, bleed and poison pass this fighter as atker, so they set off no counter
// damage.
bool HeroLogic::TakeDamage(HeroLogic* atker, int damageValue) {
  if (isDie) return false;
  const int damage = shield < damageValue ? damageValue - shield : 0;
  hp -= damage;
  if (atker && atker != this && counterAtkShield != 0) atker->TakeDamage(this, counterAtkShield);
  PopupAt("-" + std::to_string(damage), false);
  Green(RoleData->castenName + "受到伤害" + std::to_string(damage) + " 当前剩余血量 " + std::to_string(hp));
  if (hp > 0) return false;
  Died();
  return true;
}

bool HeroLogic::TakeDamageDropItem(int damageValue) {
  if (isDie) return false;
  hp -= damageValue;
  PopupAt("-" + std::to_string(damageValue), false);
  if (hp > 0) {
    if (!hurtDropItems.empty()) {
      const int id = framework::XQ_Tool::RangeList(hurtDropItems);
      if (UIMazeFightWindow* window = Window())
        window->CreateItemRender(std::make_shared<MazeItem>(id, false));
    }
    return false;
  }
  Died();
  return true;
}

void HeroLogic::RestoreHp(int value) {
  if (isDie) return;
  hp = std::min(hp + value, maxHp);
  PopupAt("+" + std::to_string(value), true);
  if (MazeFight* fight = Fight()) fight->UpdateInfo();
}

// Without a view the callback does not run, so nothing that must happen may depend on it.
void HeroLogic::PlayAnim(AnName anName, Direction dir, std::function<void()> callback) {
  if (render) render->PlayAnimator(anName, dir, std::move(callback));
}

}  // namespace game

#pragma once
// The fighting logic object of real-time fights: a team, fixed-point stats, hit points, and the list of
// buffs it carries with the fight-event hooks that fire them. Actors are held by shared pointers; the
// buffs they carry point back at them weakly.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Config/ConfigEnums.h"
#include "game/LogicLayer/LogicObject.h"
#include "math/FixInt/VInt.h"

namespace game {

class Buff;

class LogicActor : public LogicObject, public std::enable_shared_from_this<LogicActor> {
 public:
  RoleTeam roleTeam = RoleTeam::None;
  bool isDie = false;
  VInt hp, maxHp, atk, magic, def, agl;
  /// The object of its view; buffs place their effects under it. May be empty.
  engine::Ref<engine::SceneObject> viewObject;
  std::vector<std::shared_ptr<Buff>> haveBuffList;

  /// Heals up to `maxHp`; nothing once dead.
  void RestoreHp(VInt value);
  /// Takes `damage` less its defence (never below 0). At 0 hit points the attacker's KillEnemy hook
  /// runs, then its own Die hook, then Die(). Nothing once dead.
  void TakeDamage(VInt damage, LogicActor* attacker, int icon);
  /// Damage from a buff; zero does nothing, otherwise TakeDamage with the buff's id as the icon.
  void TakeBuffDamage(VInt damage, LogicActor* attacker, int buffID);
  virtual void Die() { isDie = true; }

  // The buff list.
  /// Attaches a buff that has started: a new id joins the list; a second buff of a stackable id
  /// (maximum above 1) ends and gives the one held a stack and a fresh duration; otherwise nothing.
  void AddBuff(const std::shared_ptr<Buff>& buff);
  /// The first buff of that id, or null.
  std::shared_ptr<Buff> GetSameBuff(int buffid) const;
  /// Stacks of the first buff of that id; 0 without one.
  int GetBuffStackingNum(int buffid) const;
  int GetSameBuffCount(int buffid) const;
  void RemoveBuff(const Buff& buff);
  /// Restarts the round counter and duration of every buff of that id.
  void RefreshBuff(int buffid);
  /// Ends every buff it carries, last first (a death).
  void ClearBuff();

  // Each hook fires, in list order, the buffs that wait for its kind of event. It walks a copy of the
  // list and skips a buff that a firing before it has ended.
  void FightStart() override;
  void FightEnd() override;
  void BeforeAtkAction() override;
  void NormalAtkAction() override;
  void AfterAtkAction() override;
  void HurtAction() override;
  void DieAction() override;
  void KillEnemyAction() override;
  void HitEnemyAction() override;

 private:
  void FireBuffs(CallType kind);
};

}  // namespace game

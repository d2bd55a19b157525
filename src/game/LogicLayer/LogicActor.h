#pragma once
// The fighting logic object of real-time fights: a team, a job, fixed-point stats, hit points, a skill
// system, its live bullets and the list of buffs it carries with the fight-event hooks that fire them;
// and its island behaviours (walking to work, collecting, wandering, patrolling, hunting island
// enemies), each one logic step of 0.066 s that works through its view. Actors are held by shared
// pointers; the buffs they carry point back at them weakly, and views are held by checked handles.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Template.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Config/ConfigEnums.h"
#include "game/LogicLayer/LogicObject.h"
#include "math/FixInt/VInt.h"

namespace game {

class Buff;
class RoleLogic;
class RoleRender;
class SkillSystem;
class SkillBulletLogic;
class Skill;
struct RolePro;

class LogicActor : public LogicObject, public std::enable_shared_from_this<LogicActor> {
 public:
  /// One logic step in seconds, as the island timers add it up (single precision).
  static constexpr float kLogicStep = 0.066f;

  LogicActor();
  ~LogicActor() override;

  RoleTeam roleTeam = RoleTeam::None;
  Job job = Job::Null;
  /// Inside a building doing a job; the building's job sets and clears it.
  bool IsWorking = false;
  /// Position, from 1, among the living fighters of its side in an adventure fight.
  int squadIndex = 0;

  // Island behaviour state.
  /// The cell and object of the resource being collected; the object empty when none.
  std::pair<glm::ivec3, engine::Ref<engine::SceneObject>> mCollectObjData;
  /// Seconds since the last wander or patrol move, as a sum of logic steps.
  float idleTimer = 0;
  bool mOnCollect = false, mOnHandling = false;
  /// The view of the fighter it fights, and the views of the fighters that fight it.
  engine::Ref<RoleRender> mCurAtkTarget;
  std::vector<engine::Ref<RoleRender>> mAtkTargets;
  /// Seconds since the last attack.
  float atkTimer = 0;
  /// The behaviour whose step runs each logic step (not while dead).
  RoleBehavior curBehavior = RoleBehavior::悠闲状态;

  // The death arc of adventure fights.
  std::function<void()> callback;
  bool isAction = false;
  glm::vec3 startPos{0}, heightPos{0}, targetPos{0};
  float time = 0, timer = 0;
  int logicFrame = 0;

  // The adventure fight it is in.
  int enterAdvID = 0, enterMazeID = 0;
  bool inAdv = false;
  std::vector<std::shared_ptr<RoleLogic>> enemyList;

  bool isAtking = false, isHurting = false, isDie = false;
  Direction atkDir = Direction::Right;
  bool isControl = false;
  RoleOccupation occupation = RoleOccupation::None;
  VInt hp, maxHp, atk, magic, def, agl;
  /// Seconds between attacks and attacks a second; an attack speed of 0 never attacks.
  float atkCD = 0, atkSpeed = 0;
  /// How many squad positions from the front can attack.
  VInt atkRadius;
  std::vector<std::shared_ptr<SkillBulletLogic>> mBulletLogicList;
  std::unique_ptr<SkillSystem> mSkillSystem;
  /// Normal-attack skill ids (released in turn) and other skill ids.
  std::vector<int> mNormalSkillidArr, mSkillidArr;
  int mCurNormalComboIndex = 0;
  /// The object of its view; buffs place their effects under it. May be empty.
  engine::Ref<engine::SceneObject> viewObject;
  std::vector<std::shared_ptr<Buff>> haveBuffList;

  /// Builds the skill system and loads the normal-attack skills, then the others.
  void OnCreate() override;
  /// The skills' step, then the bullets': finished ones dropped (last first), the others stepped.
  void OnLogicFrameUpdate() override;
  void OnDestroy() override { LogicObject::OnDestroy(); }
  /// Copies one stat record into the actor by its kind (whole numbers; attack speed as a float and
  /// its cooldown 1 / speed).
  void ApplyRolePro(const RolePro& rolePro);

  /// Heals up to `maxHp`, popping "+" and the amount asked; nothing once dead.
  void RestoreHp(VInt value);
  /// Takes `damage` less its defence (never below 0), popping what it took. At 0 hit points the
  /// attacker's KillEnemy hook runs, then its own Die hook, then Die(); otherwise the hurt clip plays
  /// unless it is hurting or attacking already. Nothing once dead.
  void TakeDamage(VInt damage, LogicActor* attacker, int icon);
  /// Damage from a buff; zero does nothing, otherwise TakeDamage with the buff's id as the icon.
  void TakeBuffDamage(VInt damage, LogicActor* attacker, int buffID);
  virtual void Die() { isDie = true; }
  /// Its view's hit effect, unless dead.
  virtual void OnHit(std::shared_ptr<const engine::Template> effect, int survivalTimems, LogicObject* source);
  /// Stops its view's clip for `time` seconds.
  void TakeControl(float time);

  // Attacks.
  /// One attack on `enemy`: a normal-attack skill when it has some, else the attack clip facing
  /// `direction` with the damage at the clip's end.
  void AttackOnce(std::shared_ptr<RoleLogic> enemy, Direction direction);
  /// Attacks the first living entry of enemyList.
  void AtkAction();
  void AdvFightUpdate();
  void ReleaseNormalSkill();
  void ReleaseSkill(int skillid);
  void OnAtkEnd();
  void OnSkillReleaseAfter(Skill&) {}
  void OnSkillReleaseEnd(Skill&) { OnAtkEnd(); }

  // Adventure fights.
  virtual void StartAdvFight(std::vector<std::shared_ptr<RoleLogic>> enemys, Direction direction, int advID,
                             int squadIndex, int mazeID);
  virtual void EndAdvFight();
  void RefreshSquadIndex(int index);
  void FightEndClean();
  void BezierDie(glm::vec3 sPos, float tPosX, float t, std::function<void()> done);
  void OnRenderUpdatePos();

  void AddBullet(std::shared_ptr<SkillBulletLogic> bullet);
  void RemoveBullet(const SkillBulletLogic& bullet);

  // Island behaviours: one logic step each.
  virtual void ChangeState(RoleBehavior state) { curBehavior = state; }
  /// Goes to analyse when a research worker has something to analyse, else to the next resource, else
  /// wanders every 3 s.
  void IdleUpdate();
  void FindTargetUpdate();
  void SetFightEndState();
  /// Called on the attacker about the defender `role`: the defender takes the attacker as its target
  /// (or queues it) and fights.
  void AddAtkTarget(RoleRender& role);
  void MapFightUpdate();
  void MapAtkAction();
  void AnalyzeUpdate();
  void CookUpdate();
  void CollectResUpdate();
  void RestUpdate();
  void PatrolUpdate();
  /// Back from a behaviour that ended: patrolling for an island enemy, idle for the others.
  void BackToIdle();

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

 protected:
  /// The view as a role's view, when it has one.
  RoleRender* View() const;
  /// The common guard of the building and wander steps: a view that stands still.
  bool ViewFree(bool evenWorking) const;
  /// This actor as a role, when it is one.
  std::shared_ptr<RoleLogic> SelfRole();

 private:
  void FireBuffs(CallType kind);
  void PopupHurt(const std::string& text, glm::vec4 color, int icon);
  void HpBar();
  void FinishCollect();

  // The rest's progress: on the way to the hotel, waiting at its busy door, inside.
  bool walkingToRest_ = false, waitingForRest_ = false, resting_ = false;
};

}  // namespace game

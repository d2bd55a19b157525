/*
 * Runs a fighter through its attack cycle: a step timer reaches the cooldown, an attack starts as
 * a skill or a clip, the blow lowers the target's hit points, and the end of the clip or skill
 * frees the fighter again. isAtking, isHurting and isControl are raised at a start and lowered by
 * the matching callback. At set points of the cycle the event hooks fire the buffs the actor
 * carries. Callbacks hold the actor weakly, since it may be gone when they run. The skill id lists
 * must be filled before OnCreate, which loads the skills from them.
 */
#include "game/LogicLayer/LogicActor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Buff/Buff.h"
#include "game/Data/RoleData.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/LogicLayer/SkillBulletLogic.h"
#include "game/LogicLayer/SkillSystem.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
void Green(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
}  // namespace

// Defined here because SkillSystem, only declared in the header, must be complete where the
// unique_ptr to it is destroyed.
LogicActor::LogicActor() = default;
LogicActor::~LogicActor() = default;

RoleRender* LogicActor::View() const { return dynamic_cast<RoleRender*>(RenderObj.GetOrNull()); }

std::shared_ptr<RoleLogic> LogicActor::SelfRole() {
  return std::dynamic_pointer_cast<RoleLogic>(shared_from_this());
}

void LogicActor::OnCreate() {
  LogicObject::OnCreate();
  mSkillSystem = std::make_unique<SkillSystem>(*this);
  mSkillSystem->InitSkills(mNormalSkillidArr);
  mSkillSystem->InitSkills(mSkillidArr);
}

void LogicActor::OnLogicFrameUpdate() {
  if (mSkillSystem) mSkillSystem->OnLogicFrameUpdate();
  // Walks backwards so that an erase shifts only entries already seen. i is tested before it is
  // lowered, so the body runs from size - 1 down to 0 without wrapping.
  for (std::size_t i = mBulletLogicList.size(); i-- > 0;)
    if (!mBulletLogicList[i] || mBulletLogicList[i]->isFailure)
      mBulletLogicList.erase(mBulletLogicList.begin() + static_cast<std::ptrdiff_t>(i));
  // A step may lead to AddBullet or RemoveBullet, so the loop runs over a copy, whose pointers
  // also keep a bullet alive until its own step returns.
  const auto bullets = mBulletLogicList;
  for (const auto& bullet : bullets) bullet->OnLogicFrameUpdate();
}

void LogicActor::ApplyRolePro(const RolePro& rolePro) {
  // The fraction is dropped toward zero: 12.9 becomes 12. Attack speed below skips this, since 0.5
  // attacks a second has to stay a cooldown of 2 s.
  const VInt whole(static_cast<int>(std::trunc(rolePro.total)));
  switch (rolePro.proType) {
    case RoleProEnum::Attack:
      atk = whole;
      break;
    case RoleProEnum::HP:
      hp = whole;
      break;
    case RoleProEnum::Magic:
      magic = whole;
      break;
    case RoleProEnum::Def:
      def = whole;
      break;
    case RoleProEnum::Agl:
      agl = whole;
      break;
    case RoleProEnum::AtkRadius:
      atkRadius = whole;
      break;
    case RoleProEnum::MaxHP:
      maxHp = whole;
      break;
    case RoleProEnum::AtkSpeed:
      atkSpeed = static_cast<float>(rolePro.total);
      // No attacks at a speed of 0: the cooldown never runs out.
      atkCD = atkSpeed > 0 ? 1.0f / atkSpeed : INFINITY;
      break;
    default:
      break;
  }
}

void LogicActor::PopupHurt(const std::string& text, glm::vec4 color, int icon) {
  if (RenderObject* view = RenderObj.GetOrNull())
    view->PopupHurtText(text, view->Object().Position(), color, true, icon);
}

void LogicActor::HpBar() {
  RenderObject* view = RenderObj.GetOrNull();
  if (!view) return;
  view->HpRefresh(maxHp == VInt() ? 0.0f : static_cast<float>(hp / maxHp));
}

void LogicActor::RestoreHp(VInt value) {
  if (isDie) return;
  hp = hp + value > maxHp ? maxHp : hp + value;
  PopupHurt("+" + std::to_string(value.RawInt()), glm::vec4(0, 1, 0, 1), 0);
  HpBar();
}

void LogicActor::TakeDamage(VInt damage, LogicActor* attacker, int icon) {
  if (isDie) return;
  VInt taken = damage - def;
  // Defence above the damage gives 0 and not a heal: 5 against a defence of 8 is -3, taken as 0.
  // Such a hit still runs the hooks and the popup.
  if (taken <= VInt()) taken = VInt();
  hp = hp - taken;
  // Hit points are lowered before the Hurt hooks and tested after them, so a buff that heals here
  // can still save the actor.
  HurtAction();
  PopupHurt(std::to_string(taken.RawInt()), glm::vec4(1, 1, 1, 1), icon);
  HpBar();
  if (hp <= VInt()) {
    hp = VInt();
    if (attacker) attacker->KillEnemyAction();
    // The Die hooks run before Die() sets isDie, so calls guarded by that flag still work inside
    // them.
    DieAction();
    Die();
    return;
  }
  // The damage already counts; only the clip is skipped. During an attack it would cut into the
  // clip whose end lands the blow and clears isAtking.
  if (isHurting || isAtking) return;
  RenderObject* view = RenderObj.GetOrNull();
  if (!view) return;
  isHurting = true;
  std::weak_ptr<LogicActor> self = weak_from_this();
  engine::Ref<RenderObject> ref(*view);
  view->PlayAnimator(AnName::受伤, Direction::None, [self, ref] {
    if (RenderObject* v = ref.GetOrNull()) v->PlayAnimator(AnName::待机, Direction::None);
    if (auto actor = self.lock()) actor->isHurting = false;
  });
  view->TakeDamageFade();
}

void LogicActor::OnHit(std::shared_ptr<const engine::Template> effect, int survivalTimems,
                       LogicObject* source) {
  if (isDie) return;
  if (RenderObject* view = RenderObj.GetOrNull()) view->OnHit(std::move(effect), survivalTimems, source);
}

void LogicActor::TakeControl(float t) {
  RenderObject* view = RenderObj.GetOrNull();
  // Only the view's callback lowers isControl, so without a view it must not be raised, or the
  // actor would be held for ever.
  if (!view) return;
  isControl = true;
  std::weak_ptr<LogicActor> self = weak_from_this();
  view->TakeControl(t, [self] {
    if (auto actor = self.lock()) actor->isControl = false;
  });
}

// ---- attacks

void LogicActor::AttackOnce(std::shared_ptr<RoleLogic> enemy, Direction direction) {
  // Raised before anything else and lowered at the end of the clip or by OnAtkEnd; while it is set
  // the fight steps start no second attack.
  isAtking = true;
  if (inAdv)
    if (RenderObject* view = RenderObj.GetOrNull())
      if (auto* bg = view->atkCdBg.GetOrNull()) bg->Object().SetActive(false);
  BeforeAtkAction();
  if (!mNormalSkillidArr.empty()) {
    ReleaseNormalSkill();
    return;
  }
  RenderObject* view = RenderObj.GetOrNull();
  std::weak_ptr<LogicActor> self = weak_from_this();
  std::weak_ptr<RoleLogic> target = enemy;
  auto hit = [self, target, direction] {
    auto actor = self.lock();
    if (!actor) return;
    // The attack value is read when the blow lands, so a change during the swing counts. A target
    // gone by then takes nothing, but the attack still ends as usual.
    if (auto foe = target.lock()) foe->TakeDamage(actor->atk, actor.get(), 0);
    actor->NormalAtkAction();
    if (RenderObject* v = actor->RenderObj.GetOrNull()) {
      if (!actor->isDie) v->PlayAnimator(AnName::待机, direction);
      if (actor->inAdv)
        if (auto* bg = v->atkCdBg.GetOrNull()) bg->Object().SetActive(true);
    }
    actor->isAtking = false;
  };
  if (!view) {
    // Without a view there is no clip to wait for: the blow lands at once.
    hit();
    return;
  }
  view->PlayAnimator(AnName::攻击, direction, hit);
}

void LogicActor::AtkAction() {
  for (const auto& enemy : enemyList) {
    if (!enemy || enemy->isDie) continue;
    AttackOnce(enemy, atkDir);
    return;
  }
  Green(this, "当前没有攻击目标");
}

void LogicActor::AdvFightUpdate() {
  // Positions count from 1: with a radius of 2 the first and second attack, while the third waits
  // with its timer stopped.
  if (VInt(squadIndex) > atkRadius || isAtking || isDie || isControl) return;
  atkTimer += kLogicStep;
  // At 2 attacks a second the cooldown is 0.5 s, reached on the 8th step (0.528 s).
  if (atkCD <= atkTimer) {
    atkTimer = 0;
    AtkAction();
  }
  if (RenderObject* view = RenderObj.GetOrNull())
    if (auto* bar = view->atkCdProgress.GetOrNull())
      bar->SetFillAmount(std::isfinite(atkCD) ? atkTimer / atkCD : 0);
}

void LogicActor::ReleaseNormalSkill() {
  if (mNormalSkillidArr.empty() || !mSkillSystem) return;
  const int id = mNormalSkillidArr[static_cast<std::size_t>(mCurNormalComboIndex) % mNormalSkillidArr.size()];
  std::weak_ptr<LogicActor> self = weak_from_this();
  Skill* released = mSkillSystem->ReleaseSkill(
      id,
      [self](Skill& s) {
        if (auto a = self.lock()) a->OnSkillReleaseAfter(s);
      },
      [self](Skill& s) {
        if (auto a = self.lock()) a->OnSkillReleaseEnd(s);
      });
  // Three skills run 0, 1, 2, 0. The index moves on even when the release failed, so one blocked
  // skill does not stop the combo.
  mCurNormalComboIndex = (mCurNormalComboIndex + 1) % static_cast<int>(mNormalSkillidArr.size());
  // A skill that cannot release would leave the attack running for ever.
  if (!released) OnAtkEnd();
}

void LogicActor::ReleaseSkill(int skillid) {
  if (!mSkillSystem) return;
  std::weak_ptr<LogicActor> self = weak_from_this();
  mSkillSystem->ReleaseSkill(
      skillid,
      [self](Skill& s) {
        if (auto a = self.lock()) a->OnSkillReleaseAfter(s);
      },
      [self](Skill& s) {
        if (auto a = self.lock()) a->OnSkillReleaseEnd(s);
      });
}

void LogicActor::OnAtkEnd() {
  RenderObject* view = RenderObj.GetOrNull();
  if (view && !isDie) view->PlayAnimator(AnName::待机, atkDir);
  isAtking = false;
  if (inAdv && view)
    if (auto* bg = view->atkCdBg.GetOrNull()) bg->Object().SetActive(true);
}

// ---- adventure fights

void LogicActor::StartAdvFight(std::vector<std::shared_ptr<RoleLogic>> enemys, Direction direction, int advID,
                               int index, int mazeID) {
  enterAdvID = advID;
  enterMazeID = mazeID;
  squadIndex = index;
  enemyList = std::move(enemys);
  atkDir = direction;
  inAdv = true;
  // Runs after the fields above are set, so FightStart buffs find the enemies and the direction of
  // this fight.
  FightStart();
  // Places behind the attack radius get no cooldown bar until RefreshSquadIndex moves them up.
  if (VInt(squadIndex) <= atkRadius)
    if (RenderObject* view = RenderObj.GetOrNull())
      if (auto* bg = view->atkCdBg.GetOrNull()) bg->Object().SetActive(true);
}

void LogicActor::EndAdvFight() {
  if (RenderObject* view = RenderObj.GetOrNull())
    if (auto* bg = view->atkCdBg.GetOrNull()) bg->Object().SetActive(false);
}

void LogicActor::RefreshSquadIndex(int index) {
  squadIndex = index;
  if (VInt(squadIndex) <= atkRadius)
    if (RenderObject* view = RenderObj.GetOrNull())
      if (auto* bg = view->atkCdBg.GetOrNull()) bg->Object().SetActive(true);
}

void LogicActor::FightEndClean() {
  while (!mBulletLogicList.empty()) mBulletLogicList.pop_back();
}

void LogicActor::BezierDie(glm::vec3 sPos, float tPosX, float t, std::function<void()> done) {
  callback = std::move(done);
  isAction = true;
  startPos = sPos;
  heightPos = sPos + glm::vec3(0, 450, 0);
  const int r = framework::XQ_Tool::Range(-15, 15);
  // For tPosX 120 and a scatter of 5 the arc ends at x 385, at the start's own height. This only
  // sets the arc up; OnRenderUpdatePos moves the view.
  targetPos = glm::vec3(500 - tPosX + static_cast<float>(r), sPos.y, sPos.z);
  time = t;
  timer = 0;
  logicFrame = 0;
}

void LogicActor::OnRenderUpdatePos() {
  if (!isAction) return;
  timer += engine::Engine::Current().GetClock().FrameTime();
  // A duration of 0 gives 1, the end of the arc, so it finishes in its first frame.
  const glm::vec2 at = framework::XQ_Tool::Bezier(time > 0 ? timer / time : 1.0f, glm::vec2(startPos),
                                                  glm::vec2(heightPos), glm::vec2(targetPos));
  if (RenderObject* view = RenderObj.GetOrNull()) view->Object().SetLocalPosition(glm::vec3(at, startPos.z));
  if (timer >= time) {
    isAction = false;
    // The callback is moved out and cleared before it runs, so it can start another arc with
    // BezierDie without losing the new callback.
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    if (run) run();
  }
}

void LogicActor::AddBullet(std::shared_ptr<SkillBulletLogic> bullet) {
  mBulletLogicList.push_back(std::move(bullet));
}

void LogicActor::RemoveBullet(const SkillBulletLogic& bullet) {
  std::erase_if(mBulletLogicList, [&](const auto& b) { return b.get() == &bullet; });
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
  // The newcomer ends and the held buff lives on for both. At a maximum of 3 with 3 stacks, the
  // count stays and only the duration starts anew.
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
  // Matched by identity: AddBuff does not list a second buff of an unstackable id, so removing
  // that one by id would take out the one held.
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
    // Being off the list counts as ended too. A buff added by a firing is not in the copy and
    // waits for the next event.
    if (std::find(haveBuffList.begin(), haveBuffList.end(), b) == haveBuffList.end()) continue;
    b->BuffTrigger();
  }
}

void LogicActor::FightStart() {
  // The base hook runs before the buffs; the other hooks below keep the same order.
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

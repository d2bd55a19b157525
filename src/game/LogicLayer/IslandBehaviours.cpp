// The island steps of an actor: work in buildings, collecting, wandering, patrolling and the island
// fight. Each is one logic step; walks and clips go through the actor's view, and a walk's arrival
// runs on the rendered frame that ends it.
#include <memory>
#include <string>

#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Building/BuildInfo.h"
#include "game/Building/BuildingRender.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/LogicActor.h"
#include "game/LogicLayer/RoleLogic.h"
#include "game/Loot/LootManager.h"
#include "game/MapScripts/MapManager.h"
#include "game/MapScripts/ResRender.h"
#include "game/RenderLayer/RoleRender.h"

namespace game {

namespace {
void Green(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
std::string NameOf(const RoleRender* view) {
  if (!view) return {};
  auto role = view->RoleLogic();
  return role && role->RoleData() ? role->RoleData()->roleName : std::string();
}
/// The live building of that kind, quietly null when the island has none.
BuildInfo* Building(TileType kind) {
  if (!MapManager::This) return nullptr;
  for (const auto& info : MapManager::This->buildList)
    if (info && info->tileType == kind) return info.get();
  return nullptr;
}
/// The shared record of a live building, which the jobs need.
std::shared_ptr<BuildInfo> SharedBuilding(TileType kind) {
  if (!MapManager::This) return nullptr;
  for (const auto& info : MapManager::This->buildList)
    if (info && info->tileType == kind) return info;
  return nullptr;
}
bool HasResolvent() { return DataMgr::playerBag && DataMgr::playerBag->HasResolvent(); }
}  // namespace

// A walking view refuses new orders, so a step that has sent its actor off waits here until
// arrival. Passing false also holds back an actor at work in a building.
bool LogicActor::ViewFree(bool evenWorking) const {
  RoleRender* view = View();
  if (!view || view->OnMove()) return false;
  return evenWorking || !IsWorking;
}

void LogicActor::BackToIdle() {
  ChangeState(roleTeam == game::RoleTeam::Enemy ? RoleBehavior::巡逻状态 : RoleBehavior::悠闲状态);
}

void LogicActor::IdleUpdate() {
  if (!ViewFree(true)) return;
  if (job == Job::研究所 && HasResolvent()) {
    ChangeState(RoleBehavior::解析状态);
    return;
  }
  MapManager* map = MapManager::This;
  if (!map) return;
  if (map->HasCollectRes()) {
    auto [cell, object] = map->GetCollectRes();
    ResRender* res = object ? object->Get<ResRender>() : nullptr;
    // onCollect marks a resource as claimed. It is set before the walk starts, so another actor's
    // idle step passes the object over and goes on to its wander timer.
    if (res && !res->onCollect) {
      mCollectObjData = {cell, engine::Ref<engine::SceneObject>(object)};
      res->onCollect = true;
      // The walk may outlast the actor, so its callback holds it weakly and does nothing once it
      // is gone.
      std::weak_ptr<LogicActor> self = weak_from_this();
      View()->MoveTo(cell, 2, [self] {
        auto actor = self.lock();
        // Only a collector still on its way starts the swing (a fight may have called it off).
        if (actor && actor->curBehavior == RoleBehavior::悠闲状态 && actor->mCollectObjData.second)
          actor->ChangeState(RoleBehavior::采集状态);
      });
      return;
    }
  }
  idleTimer += kLogicStep;
  // Reached on the 46th step that counts: 45 steps make 2.97 s, 46 make 3.036 s. The timer
  // restarts even when no empty cell is found, so the next try is a full wait later.
  if (idleTimer >= 3.0f) {
    idleTimer = 0;
    if (auto cell = map->FindEmptyLand()) View()->MoveTo(*cell, 1, {});
  }
}

void LogicActor::PatrolUpdate() {
  if (!ViewFree(false)) return;
  // Time spent walking or working is not counted, so the pause runs from an arrival to the next
  // move: 91 steps, about 6.006 s.
  idleTimer += kLogicStep;
  if (idleTimer >= 6.0f) {
    idleTimer = 0;
    if (MapManager::This)
      if (auto cell = MapManager::This->FindEnemyPatrolPoint()) View()->MoveTo(*cell, 1, {});
  }
}

// Two flags split the work into phases. mOnCollect covers the swing up to FinishCollect,
// mOnHandling the walk home with the load. The object's handle lasts until delivery, so an empty
// handle means the work is done or the resource is gone, and the step returns to idle.
void LogicActor::CollectResUpdate() {
  if (mOnHandling) return;  // carrying: the walk's arrival delivers
  engine::SceneObject* object = mCollectObjData.second.GetOrNull();
  if (!object) {
    mOnCollect = false;
    ChangeState(RoleBehavior::悠闲状态);
    return;
  }
  if (mOnCollect) return;
  RoleRender* view = View();
  ResRender* res = object->Get<ResRender>();
  if (!view || !res) {
    mCollectObjData.second.Reset();
    return;
  }
  // Set before the clip starts, or each later step would begin the swing again.
  mOnCollect = true;
  std::weak_ptr<LogicActor> self = weak_from_this();
  engine::Ref<ResRender> resRef(*res);
  engine::Ref<RoleRender> viewRef(*view);
  // Both the frame event and the clip's end get a copy of hurt. The flag is shared between the
  // copies, so whichever runs first strikes and the other does nothing; a bool captured by value
  // would let both strike.
  auto fired = std::make_shared<bool>(false);
  auto hurt = [self, resRef, fired] {
    if (*fired) return;
    *fired = true;
    ResRender* r = resRef.GetOrNull();
    if (!r) {
      if (auto actor = self.lock()) actor->mOnCollect = false;
      return;
    }
    r->PlayHurt([self] {
      if (auto actor = self.lock()) actor->FinishCollect();
    });
  };
  // The blow lands on the swing's fourth pose; a swing too short for it lands at its end.
  view->PlayAnimator(AnName::攻击, Direction::Right, [viewRef, hurt] {
    hurt();
    if (RoleRender* v = viewRef.GetOrNull()) v->PlayAnimator(AnName::待机, Direction::Right);
  });
  // With no frame list on the view or its object there is no pose to wait for, so the blow lands
  // at once and the call at the clip's end does nothing.
  if (framework::FrameList* clips =
          view->frameList ? view->frameList.GetOrNull() : view->Object().Get<framework::FrameList>())
    clips->SetFrameEvent(3, hurt, 1);
  else
    hurt();
}

void LogicActor::FinishCollect() {
  mOnCollect = false;
  engine::SceneObject* object = mCollectObjData.second.GetOrNull();
  ResRender* res = object ? object->Get<ResRender>() : nullptr;
  RoleRender* view = View();
  MapManager* map = MapManager::This;
  if (!res || !view || !map) {
    mCollectObjData.second.Reset();
    return;
  }
  mOnHandling = true;
  // Copied out before the resource may be deleted, since the delivery runs after the walk and
  // still needs the kind.
  const TileType kind = res->tileType;
  const glm::ivec3 cell = mCollectObjData.first;
  if (res->ResIsOnce()) map->DelResourceWithPos(kind, glm::vec3(cell));
  BuildInfo* city = map->GetBuildInfo(TileType::MainCity);
  std::weak_ptr<LogicActor> self = weak_from_this();
  // A one-time resource may be gone by delivery, so it is reached through a checked handle. One
  // that still stands gets its claim lifted and can be collected again.
  engine::Ref<ResRender> resRef(*res);
  auto deliver = [self, kind, resRef] {
    auto actor = self.lock();
    if (!actor) return;
    std::shared_ptr<Item> item = LootManager::GetItemWithTileType(kind);
    if (item) {
      if (DataMgr::playerBag) DataMgr::PutInBag(*DataMgr::playerBag, *item);
      if (BuildInfo* c = Building(TileType::MainCity))
        if (auto* cityView = c->View<MainCityRender>()) cityView->GetItem(item->icon, 1);
    }
    if (RoleRender* v = actor->View()) v->PlayAnimator(AnName::待机, Direction::Right);
    actor->mCollectObjData.second.Reset();
    actor->mOnHandling = false;
    if (ResRender* r = resRef.GetOrNull()) r->onCollect = false;
  };
  // With no main city the load is delivered on the spot, which keeps mOnHandling from staying set
  // for ever.
  if (!city) {
    deliver();
    return;
  }
  view->MoveTo(city->EntrancePos, 1, deliver);
}

void LogicActor::AnalyzeUpdate() {
  if (!ViewFree(false)) return;
  BuildInfo* lab = Building(TileType::Analyze);
  if (!lab) {
    BackToIdle();
    return;
  }
  std::weak_ptr<LogicActor> self = weak_from_this();
  View()->MoveTo(lab->EntrancePos, 1, [self] {
    auto actor = self.lock();
    // The state may have changed during the walk, and a late arrival must not override the new
    // one.
    if (!actor || actor->curBehavior != RoleBehavior::解析状态) return;
    if (RoleRender* v = actor->View()) v->PlayAnimator(AnName::待机, Direction::Right);
    // Looked up again because the building may have gone during the walk. A lab that is missing,
    // busy or without anything to analyse sends the actor back.
    auto info = SharedBuilding(TileType::Analyze);
    if (info && !info->isWorking && HasResolvent())
      info->AnalyzeWorking(actor);
    else
      actor->BackToIdle();
  });
}

void LogicActor::CookUpdate() {
  if (!ViewFree(false)) return;
  BuildInfo* restaurant = Building(TileType::Restaurant);
  if (!restaurant) {
    BackToIdle();
    return;
  }
  std::weak_ptr<LogicActor> self = weak_from_this();
  View()->MoveTo(restaurant->EntrancePos, 1, [self] {
    if (auto actor = self.lock(); actor && actor->curBehavior == RoleBehavior::烹饪状态) actor->BackToIdle();
  });
}

void LogicActor::RestUpdate() {
  // IsWorking is the only sign of the stay. resting_ remembers having seen it, so that a later
  // step with IsWorking clear reads as the end of the rest and not as a rest yet to begin.
  if (IsWorking) {
    resting_ = true;
    return;
  }
  if (resting_) {
    // The rest is over.
    resting_ = false;
    BackToIdle();
    return;
  }
  if (!ViewFree(false) || walkingToRest_) return;
  BuildInfo* hotel = Building(TileType::Hotel);
  if (!hotel) {
    BackToIdle();
    return;
  }
  // Asked again on each free step until the hotel has room. The flag goes down before the job
  // starts, and from then on IsWorking marks the stay.
  if (waitingForRest_) {
    if (hotel->isWorking) return;
    waitingForRest_ = false;
    if (auto info = SharedBuilding(TileType::Hotel)) info->HotelWorking(shared_from_this());
    return;
  }
  walkingToRest_ = true;
  std::weak_ptr<LogicActor> self = weak_from_this();
  View()->MoveTo(hotel->EntrancePos, 1, [self] {
    auto actor = self.lock();
    if (!actor) return;
    // Lowered before the state test, or a rest given up on the way would block every later one.
    actor->walkingToRest_ = false;
    if (actor->curBehavior != RoleBehavior::休息状态) return;
    if (RoleRender* v = actor->View()) v->PlayAnimator(AnName::待机, Direction::None);
    auto info = SharedBuilding(TileType::Hotel);
    if (!info) return;
    // A busy hotel: the role waits at its door for it.
    if (info->isWorking)
      actor->waitingForRest_ = true;
    else
      info->HotelWorking(actor);
  });
}

// ---- the island fight

void LogicActor::FindTargetUpdate() {
  RoleRender* view = View();
  // Once a target is taken this step does nothing more: the walk's callbacks carry the hunt on,
  // and SetFightEndState empties the target so that a new one can be chosen.
  if (!view || view->OnMove() || mCurAtkTarget) return;
  MapManager* map = MapManager::This;
  std::vector<RoleRender*> alive;
  if (map)
    for (const auto& enemy : map->enemys)
      if (RoleRender* e = enemy.GetOrNull()) alive.push_back(e);
  if (alive.empty()) {
    // A hunt without enemies is over.
    BackToIdle();
    return;
  }
  RoleRender* enemy = framework::XQ_Tool::RangeList(alive);
  engine::Ref<RoleRender> enemyRef(*enemy);
  mCurAtkTarget = enemyRef;
  mAtkTargets.push_back(enemyRef);
  auto foe = enemy->RoleLogic();
  Green(this, "找到敌人" + (foe && foe->RoleData() ? foe->RoleData()->castenName + " id" +
                                                         std::to_string(foe->RoleData()->roleID)
                                                   : std::string()));
  std::weak_ptr<LogicActor> self = weak_from_this();
  view->MoveFollow(*enemy, 2, [self, enemyRef] {
    auto actor = self.lock();
    if (!actor) return;
    RoleRender* own = actor->View();
    RoleRender* e = enemyRef.GetOrNull();
    auto target = e ? e->RoleLogic() : nullptr;
    if (!own || !target || target->isDie) {
      actor->SetFightEndState();
      return;
    }
    // Stands a cell or two from the enemy, then joins the fight.
    const glm::vec3 centre = e->curPos + glm::vec3(0.5f, 0.5f, 0);
    // Half a cell is added to get from the cell's corner to its middle: (4, 7) becomes (4.5, 7.5).
    // The enemy may die during this walk too, so it is tested again on arrival.
    own->MoveToPoint(framework::PositionUtils::GetRandomStandPosition(centre, 1, 2), [self, enemyRef] {
      auto a = self.lock();
      if (!a) return;
      RoleRender* en = enemyRef.GetOrNull();
      auto t = en ? en->RoleLogic() : nullptr;
      if (!t || t->isDie)
        a->SetFightEndState();
      else
        a->AddAtkTarget(*en);
    });
  });
}

void LogicActor::SetFightEndState() {
  ChangeState(RoleBehavior::地图寻敌状态);
  mCurAtkTarget.Reset();
  mAtkTargets.clear();
}

// The attacker's own target was set when the hunt chose it, so only the defender's side is filled
// here. If A and then B attack D, D fights A and its list holds A, B.
void LogicActor::AddAtkTarget(RoleRender& role) {
  auto defender = role.RoleLogic();
  RoleRender* own = View();
  if (!defender || !own) return;
  const std::string myName = NameOf(own);
  if (!defender->mCurAtkTarget) {
    Green(this, "当前角色没有攻击目标," + role.Object().Name() + " 增加攻击目标" + myName);
    defender->mAtkTargets.emplace_back(*own);
    defender->mCurAtkTarget = engine::Ref<RoleRender>(*own);
  } else {
    Green(this, "当前角色有攻击目标," + role.Object().Name() + " 缓存攻击目标" + myName);
    defender->mAtkTargets.emplace_back(*own);
  }
  defender->ChangeState(RoleBehavior::地图战斗状态);
  ChangeState(RoleBehavior::地图战斗状态);
}

void LogicActor::MapFightUpdate() {
  RoleRender* target = mCurAtkTarget.GetOrNull();
  if (!target) {
    // A fight without a target is over.
    mCurAtkTarget.Reset();
    BackToIdle();
    return;
  }
  // The timer stands still during an attack, so the cooldown counts from the attack's end. With
  // atkCD 1 the next blow starts on the 16th step after it, at 1.056 s.
  if (isAtking || isDie || isHurting || isControl) return;
  auto foe = target->RoleLogic();
  if (!foe || foe->isDie) {
    // Only the handle is emptied here; the next step finds no target and leaves the fight.
    mCurAtkTarget.Reset();
    Green(this, "当前攻击目标已被击杀");
    return;
  }
  atkTimer += kLogicStep;
  if (atkCD <= atkTimer) {
    atkTimer = 0;
    MapAtkAction();
  }
}

void LogicActor::MapAtkAction() {
  RoleRender* target = mCurAtkTarget.GetOrNull();
  if (!target) {
    Green(this, "当前没有攻击目标");
    return;
  }
  auto foe = target->RoleLogic();
  if (!foe || foe->isDie) {
    Green(this, "当前攻击目标已被击杀");
    mCurAtkTarget.Reset();
    return;
  }
  if (!isDie) AttackOnce(foe, Direction::Right);
}

}  // namespace game

#pragma once
// The root of the logic objects: the paired view, the position taken at pairing, and the round and
// fight events a logic object answers, all empty here.
#include <functional>

#include "engine/scene/Ref.h"
#include "math/FixInt/VInt3.h"

namespace game {

class RenderObject;

class LogicBehaviour {
 public:
  virtual ~LogicBehaviour() = default;

  /// The paired view; may be empty (a fighter of the turn-based maze fight, a view that has gone).
  engine::Ref<RenderObject> RenderObj;
  /// The view's world position when it was paired; the view walks on without telling it.
  VInt3 logicPosition;
  /// Nothing invokes it yet.
  std::function<void()> OnActionEndListener;

  virtual void RoundStartEvent(int round) { (void)round; }
  virtual void RoundEndEvent() {}
  virtual void BeginAction() {}
  virtual void ActionEnd() {}
  virtual void FightStart() {}
  virtual void FightEnd() {}
  virtual void BeforeAtkAction() {}
  virtual void NormalAtkAction() {}
  virtual void AfterAtkAction() {}
  virtual void HurtAction() {}
  virtual void DieAction() {}
  virtual void KillEnemyAction() {}
  virtual void HitEnemyAction() {}
};

}  // namespace game

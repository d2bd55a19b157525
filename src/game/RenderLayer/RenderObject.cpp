/*
 * Moves a view along planned paths or straight to a point, and drives its clips, turns, hit
 * effects and texts. MoveTo and MoveFollow plan a path and hand it to StartPath; EachFrame then
 * calls Step until a segment is reached, and SegmentEnd picks the next segment, a new plan or the
 * arrival. curPos runs ahead of the picture, since it holds the end of the current segment. Turns
 * are judged by isFlip and FacingX, which give the facing being turned to while the scale is still
 * moving. Delayed callbacks hold Refs, because the objects can go before they run.
 */
#include "game/RenderLayer/RenderObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/LogicLayer/LogicObject.h"
#include "game/MapScripts/MapManager.h"
#include "game/RenderLayer/FloatingText.h"

namespace game {

namespace {
engine::Tweens& TheTweens() { return engine::Engine::Current().Get<engine::Tweens>(); }
float FrameTime() { return engine::Engine::Current().GetClock().FrameTime(); }
void LogGreen(const void* who, std::string_view text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}
/// The engine's vector equality.
bool Same(glm::vec3 a, glm::vec3 b) {
  // The squared length is compared, so 1e-10 means a distance under 0.00001.
  const glm::vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}
glm::vec3 CellOf(glm::vec3 v) { return glm::floor(v); }
/// Runs a callback taken out of its slot first, so that one that starts the next move keeps its own.
void RunTaken(RenderObject::Callback& slot) {
  RenderObject::Callback run = std::move(slot);
  slot = nullptr;
  if (run) run();
}
}  // namespace

void RenderObject::OnValidate() {
  if (!frameList) frameList = engine::Ref<framework::FrameList>(Object().Get<framework::FrameList>());
}

void RenderObject::SetLogicObjct(std::shared_ptr<LogicObject> obj) { logicObj_ = obj; }

glm::ivec3 RenderObject::Cell() const { return glm::ivec3(glm::floor(curPos)); }

// ---- movement

std::vector<glm::vec3> RenderObject::PlanPath(glm::ivec3 toPos) {
  if (!MapManager::This) {
    framework::DebuggerXQ::LogError(this, "没有岛屿地图，无法寻路");
    return {};
  }
  return MapManager::This->GetMovePath(Cell(), toPos);
}

void RenderObject::SegmentSpeed() {
  if (!MapManager::This) return;
  // The factor is that of the cell the segment starts from: with moveSpeed 4 and a factor of 0.5
  // the segment runs at 2 units a second. Without a map or a node the previous speed stays.
  if (auto node = MapManager::This->GetASNode(glm::ivec3(glm::floor(curStart))))
    currentMoveSpeed = moveSpeed * node->walkSpeedModifier;
}

// Needs a path of at least two points; both callers return early on a shorter one. path[0] is the
// start, so the first segment ends at index 1.
void RenderObject::StartPath(int moveMode, Callback callback) {
  moveEndCallback = std::move(callback);
  curMoveMode = moveMode;
  moveIndex = 1;
  curStart = path[0];
  curEnd = path[1];
  // Set at the start of the segment, not at its end, so a path planned in mid-segment begins at
  // the cell being entered.
  curPos = curEnd;
  SegmentSpeed();
  isInMove = true;
  PlayAnimator(AnName::行走, Direction::Forward);
  // Also for the first segment: a view that set off away from its facing would walk backwards a cell.
  RoleTurn(curStart, curEnd);
}

void RenderObject::MoveTo(glm::ivec3 toPos, int moveMode, Callback callback) {
  path = PlanPath(toPos);
  if (path.size() < 2) {
    isInMove = false;
    LogGreen(this, "目标点为原地");
    if (callback) callback();
    return;
  }
  StartPath(moveMode, std::move(callback));
}

void RenderObject::MoveFollow(RenderObject& target, int moveMode, Callback callback) {
  isFollow = true;
  mFollowTarget = engine::Ref<RenderObject>(target);
  // Remembered so that SegmentEnd can tell whether the target has moved to another cell since this
  // plan.
  mFollowPos = CellOf(target.curPos);
  path = PlanPath(glm::ivec3(mFollowPos));
  if (path.size() < 2) {
    isInMove = false;
    isFollow = false;
    mFollowTarget.Reset();
    LogGreen(this, "目标点为原地");
    if (callback) callback();
    return;
  }
  StartPath(moveMode, std::move(callback));
}

void RenderObject::MoveToPoint(glm::vec3 to, Callback callback) {
  // No path and no obstacles are involved. This only sets the goal, and EachFrame does the moving,
  // so a second call before arrival replaces both goal and callback.
  freeEnd = to;
  freeMoveEndCallback = std::move(callback);
  isFreeMove = true;
}

bool RenderObject::CheckDis(glm::ivec3 toPos) {
  path = PlanPath(toPos);
  return path.size() < 2;
}

bool RenderObject::IsArrivalTarget(int index, int pathCount) const {
  // With 5 points (0 to 4), mode 2 arrives from index 3 and mode 1 from index 4.
  if (curMoveMode == 2) return index >= pathCount - 2;
  if (curMoveMode == 1) return index >= pathCount - 1;
  return false;
}

// y is compared before x, so a target up and to the left gives Forward, not Left. A target equal
// to curPos falls through to Right.
Direction RenderObject::GetDir(glm::vec3 target) const {
  if (target.y > curPos.y) return Direction::Forward;
  if (target.y < curPos.y) return Direction::Back;
  if (target.x < curPos.x) return Direction::Left;
  return Direction::Right;
}

bool RenderObject::Step(glm::vec3 to) {
  engine::SceneObject& object = Object();
  const glm::vec3 at = object.LocalPosition();
  const glm::vec3 gap = to - at;
  const float left = glm::length(gap);
  const float step = currentMoveSpeed * FrameTime();
  // Snapping when the step covers the gap prevents overshooting, and also keeps a zero gap out of
  // the division. At speed 4 and a frame of 0.02 s the step is 0.08: a gap of 1 leaves 0.92, while
  // a gap of 0.15 leaves 0.07, which already counts as reached.
  const glm::vec3 next = step >= left ? to : at + gap / left * step;
  object.SetLocalPosition(next);
  return glm::distance(next, to) < 0.1f;
}

void RenderObject::EndMove() {
  isInMove = false;
  isFollow = false;
  mFollowTarget.Reset();
}

// Runs once a segment has been reached. A followed target that has changed cell leads to a new
// plan from the cell just reached; otherwise the walk either arrives or takes the next segment.
// Since the target is looked at only here, a walk never bends between two cells.
void RenderObject::SegmentEnd() {
  RenderObject* target = isFollow ? mFollowTarget.GetOrNull() : nullptr;
  if (target && !Same(CellOf(target->curPos), mFollowPos)) {
    mFollowPos = CellOf(target->curPos);
    path = PlanPath(glm::ivec3(mFollowPos));
    if (path.size() < 2) {
      // The move state is cleared before the callback runs, so a callback that starts a new walk
      // doesn't have it undone.
      EndMove();
      LogGreen(this, "路径过程中目标点为原地");
      RunTaken(moveEndCallback);
      return;
    }
    moveIndex = 1;
    curStart = path[0];
    curEnd = path[1];
    curPos = curEnd;
  } else {
    const int count = static_cast<int>(path.size());
    // With 5 points mode 1 ends at index 4 and mode 2 at index 3, beside the target. With 2 points
    // mode 2 gives 0, and moveIndex 1 is already past it, so the walk ends after its single
    // segment.
    const int last = curMoveMode == 2 ? count - 2 : count - 1;
    if (moveIndex >= last) {
      EndMove();
      // Left where it arrives, not up to a tenth of a cell short of it.
      Object().SetLocalPosition(curEnd);
      // In mode 2 the path's last point is the cell that wasn't entered, so a longer walk ends
      // facing its target.
      PlayAnimator(AnName::待机, GetDir(path.back()));
      RunTaken(moveEndCallback);
      return;
    }
    // Below `last` here, so the raised index still lies inside the path.
    ++moveIndex;
    if (count > 2) {
      curStart = curEnd;
      curEnd = path[static_cast<std::size_t>(moveIndex)];
      curPos = curEnd;
    }
  }
  SegmentSpeed();
  RoleTurn(curStart, curEnd);
}

void RenderObject::EachFrame() {
  if (!LogicObj()) return;
  if (isInMove && Step(curEnd)) SegmentEnd();
  if (isFreeMove && Step(freeEnd)) {
    // Cleared before the callback, which may start another free move.
    isFreeMove = false;
    PlayAnimator(AnName::待机, Direction::None);
    RunTaken(freeMoveEndCallback);
    LogGreen(this, "自由移动到对应位置");
  }
  if (engine::Image* bar = hpProgress.GetOrNull())
    bar->Object().SetPosition(Object().Position() + glm::vec3(0, 90, 0));
}

void RenderObject::UpdatePosition() {
  auto logic = LogicObj();
  if (!logic) return;
  // The share of the remaining gap covered this frame: 0.02 s at a factor of 10 covers a fifth.
  // The clamp keeps a long frame from shooting past the logic position.
  const float t = std::clamp(FrameTime() * mSmoothPosSpeed, 0.0f, 1.0f);
  const FixMath::Float3 to = logic->logicPos.ToVector3();
  Object().SetPosition(glm::mix(Object().Position(), glm::vec3(to.x, to.y, to.z), t));
}

void RenderObject::UpdateDir() {
  if (auto logic = LogicObj()) Object().SetRotation(logic->logicDir.ToVector3().z);
}

// ---- turning

float RenderObject::FacingX() const {
  // During a turn from 1 to -1 the scale may read 0.3, but this already answers -1, so the same
  // turn isn't asked for twice.
  if (turning_) return isFlip ? -faceSize_ : faceSize_;
  return Object().LocalScale().x;
}

void RenderObject::TurnTo(float x, bool settle) {
  engine::SceneObject& object = Object();
  // The flag says where it is turning to from the start, so that a turn asked while this one runs (a
  // walk set off from an arrival's idle turn) is judged by it and not by a scale half way.
  isFlip = x < 0;
  faceSize_ = std::fabs(x);
  turning_ = true;
  engine::Ref<RenderObject> view(*this);
  TheTweens()
      .Scale(object, glm::vec2(x, object.LocalScale().y), 0.1f)
      .OnComplete([view, x, settle] {
        // Settling also sets y and z to 1; without it the y scale stays as it was when the turn
        // began.
        if (settle && view) view->Object().SetLocalScale(glm::vec3(x, 1, 1));
      })
      .OnKill([view, x] {
        // If a turn the other way has begun meanwhile, isFlip no longer matches this turn's sign,
        // and the newer turn keeps its flag.
        if (view && view->isFlip == (x < 0)) view->turning_ = false;
      });
}

// A segment straight up or down has equal x values and keeps the present facing.
void RenderObject::RoleTurn(glm::vec3 from, glm::vec3 to) {
  const float s = std::fabs(FacingX());
  if (from.x < to.x && isFlip)
    TurnTo(s, true);
  else if (from.x > to.x && !isFlip)
    TurnTo(-s, true);
}

// ---- clips

framework::FrameList* RenderObject::Clips() const {
  if (auto* list = frameList.GetOrNull()) return list;
  return Object().Get<framework::FrameList>();
}

framework::FrameAnimator* RenderObject::Shown() const {
  framework::FrameList* list = Clips();
  if (!list) return nullptr;
  if (auto* shown = list->curShowFrame.GetOrNull()) return shown;
  return list->Object().Get<framework::FrameAnimator>();
}

std::string RenderObject::SetName() const {
  framework::FrameAnimator* shown = Shown();
  return shown ? std::string(framework::FrameAnNameOf(shown->frameType)) : std::string();
}

void RenderObject::Play(const std::string& clip, Callback callback) {
  framework::FrameList* list = Clips();
  if (!list) {
    // The callback is dropped here, so a caller must not count on it without a clip set.
    framework::DebuggerXQ::LogError(this, "没有动画组，无法播放:" + clip);
    return;
  }
  list->Play(clip, std::move(callback));
}

void RenderObject::PlayAnimator(AnName anName, Direction dir, Callback callback) {
  if (dir == Direction::None) dir = curDir;
  switch (anName) {
    case AnName::待机:
      PlayNormalAn("Idle", dir, std::move(callback));
      break;
    case AnName::行走:
      PlayNormalAn("Walk", dir, std::move(callback));
      break;
    case AnName::受伤:
      PlayNormalAn("Hurt", dir, std::move(callback));
      break;
    case AnName::攻击:
      PlaySpecialAn("Attack", dir, std::move(callback));
      break;
    case AnName::死亡:
      Play("Die", std::move(callback));
      break;
    default:
      break;
  }
}

void RenderObject::PlayNormalAn(const std::string& name, Direction dir, Callback callback) {
  if (dir == Direction::None) dir = curDir;
  Play(SetName() + name, std::move(callback));
  // Only Left and Right against the present sign turn the view: at scale 1, Left asks for -1.
  // Forward and Back keep the facing.
  const float x = FacingX();
  const float s = std::fabs(x);
  if (dir == Direction::Right && x < 0)
    TurnTo(s, true);
  else if (dir == Direction::Left && x > 0)
    TurnTo(-s, true);
}

// Forward and Back have clips of their own and leave the scale alone; Left and Right share one
// clip and differ by the sign of the scale. These turns don't settle, so the y scale is kept.
void RenderObject::PlaySpecialAn(const std::string& name, Direction dir, Callback callback) {
  const float x = FacingX();
  const float s = std::fabs(x);
  switch (dir) {
    case Direction::Forward:
      Play(SetName() + name + "BehindRight", std::move(callback));
      break;
    case Direction::Back:
      Play(SetName() + name + "FrontRight", std::move(callback));
      break;
    case Direction::Left:
      Play(SetName() + name, std::move(callback));
      if (x > 0) TurnTo(-s, false);
      break;
    case Direction::Right:
      Play(SetName() + name, std::move(callback));
      if (x < 0) TurnTo(s, false);
      break;
    default:
      break;
  }
}

void RenderObject::PlayAnimatorWithName(const std::string& name, Direction dir, Callback callback) {
  // Tested before anything plays; curDir is not put in its place, and the callback is dropped.
  if (dir == Direction::None) return;
  Play(name, std::move(callback));
  const float x = FacingX();
  const float s = std::fabs(x);
  if (dir == Direction::Left && x > 0)
    TurnTo(-s, false);
  else if (dir == Direction::Right && x < 0)
    TurnTo(s, false);
}

void RenderObject::PlayDie() {
  if (framework::FrameAnimator* shown = Shown()) shown->Stop();
}

void RenderObject::TakeControl(float pauseTime, Callback callback) {
  framework::FrameAnimator* shown = Shown();
  if (shown) shown->Stop();
  engine::Ref<framework::FrameAnimator> clip(shown);
  framework::XQ_Tool::DelayTime(pauseTime, [clip, callback = std::move(callback)] {
    // The callback runs first and the animator is looked up after it, because the callback, or the
    // pause itself, may have removed it. The callback runs even when there was no animator to
    // stop.
    if (callback) callback();
    if (framework::FrameAnimator* again = clip.GetOrNull()) again->Play();
  });
}

// ---- effects

void FadeOnHit(engine::Image* image) {
  if (!image) return;
  engine::Ref<engine::Image> ref(*image);
  auto get = [ref] { return ref ? ref->Colour().a : 1.0f; };
  auto set = [ref](float a) {
    if (!ref) return;
    glm::vec4 c = ref->Colour();
    c.a = a;
    ref->SetColour(c);
  };
  TheTweens().Fade(get, set, 0.5f, 0.2f, engine::TweenTarget(*image)).OnComplete([get, set, ref] {
    if (ref) TheTweens().Fade(get, set, 1.0f, 0.2f, engine::TweenTarget(*ref));
  });
}

void RenderObject::TakeDamageFade() { FadeOnHit(self.GetOrNull()); }

void RenderObject::OnHit(std::shared_ptr<const engine::Template> effect, int survivalTimems, LogicObject*) {
  if (!effect) return;
  engine::SceneObject& made = engine::Instantiate(*effect, nullptr);
  made.SetPosition(Object().Position());
  made.SetLocalScale(glm::vec3(1));
  made.SetLocalRotation(0);
  engine::Ref<engine::SceneObject> ref(made);
  // The cast comes before the division, so 250 ms gives 0.25 s and not 0.
  framework::XQ_Tool::DelayTime(static_cast<float>(survivalTimems) / 1000.0f, [ref] {
    // The effect may already have been destroyed by other means, so the Ref is asked again when
    // the time is up.
    if (engine::SceneObject* o = ref.GetOrNull()) o->Destroy();
  });
}

void RenderObject::HpRefresh(float value) {
  if (engine::Image* bar = hpProgress.GetOrNull()) bar->SetFillAmount(value);
}

void RenderObject::PopupHurtText(const std::string& text, glm::vec3 at, glm::vec4 color, bool posRand,
                                 int icon) {
  FloatingText::PopupHurtText(Object(), text, at, color, posRand, icon);
}

void RenderObject::PopupInfoText(const std::string& text, glm::vec3 at, int icon, float hideTime) {
  if (!framework::HurtTextMgr::This) {
    framework::DebuggerXQ::LogError(this, "没有跳字池:" + text);
    return;
  }
  framework::HurtTextMgr::This->PopupInfoText(text, at, icon, hideTime);
}

void RenderObject::OnRelease() {
  // The bar is a separate reference that EachFrame places by hand, so it is destroyed explicitly
  // here.
  if (engine::Image* bar = hpProgress.GetOrNull()) bar->Object().Destroy();
  Object().Destroy();
}

}  // namespace game

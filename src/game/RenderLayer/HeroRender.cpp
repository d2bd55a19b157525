/*
 * Turns a request, an action and a facing, into a clip name, plays that clip on the view's
 * FrameList and flips the figure by the sign of its x scale. PlayAnimator runs ClipFor, Play and
 * Face in that order, while PlayAnimatorWithName skips the naming. The animator is looked up again
 * through Clips and Shown on each request, and either may be null. The combatant is held weakly,
 * and its pointer back to this view is cleared when the view is destroyed.
 */
#include "game/RenderLayer/HeroRender.h"

#include <cmath>

#include "engine/assets/Catalogue.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectBox.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/Resource/PathManager.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/RenderLayer/FloatingText.h"
#include "game/RenderLayer/RenderObject.h"

namespace game {

namespace {
engine::Tweens& TheTweens() { return engine::Engine::Current().Get<engine::Tweens>(); }
}  // namespace

framework::FrameList* HeroRender::Clips() const {
  if (auto* list = frameList.GetOrNull()) return list;
  return Object().Get<framework::FrameList>();
}

framework::FrameAnimator* HeroRender::Shown() const {
  framework::FrameList* list = Clips();
  if (!list) return nullptr;
  // The animator being shown comes first; before one is set, the animator on the list's own object
  // stands in.
  if (auto* shown = list->curShowFrame.GetOrNull()) return shown;
  return list->Object().Get<framework::FrameAnimator>();
}

void HeroRender::SetFrameList(const std::string& frameName, bool needRefresh) {
  framework::FrameList* list = Clips();
  const std::string address = framework::PathManager::FrameAnPath + frameName;
  if (!list) {
    framework::DebuggerXQ::LogError(this, "没有找到动画组:" + address);
    return;
  }
  auto source = framework::LoadCatalogueTemplate(address, this);
  // Returning before the old set is destroyed leaves the current clips usable when the new set
  // can't be loaded.
  if (!source) return;
  if (clipSet_) clipSet_->Destroy();
  // Kept inactive under the view: its clips only lend their sprites and are never stepped themselves.
  engine::SceneObject& made = engine::Instantiate(*source, &Object());
  made.SetActive(false);
  clipSet_ = engine::Ref<engine::SceneObject>(made);
  auto* set = made.Get<framework::FrameList>();
  if (!set) {
    framework::DebuggerXQ::LogError(this, "动画组没有FrameList:" + address);
    return;
  }
  list->Init(*set, needRefresh);
  // The facing belongs to the drawing, so it changes with the clips; a set without a HeroRender on
  // its root leaves the previous value.
  if (auto* figure = made.Get<HeroRender>()) drawnFacing = figure->drawnFacing;
}

// The animator's frame type gives the prefix and the action the rest: an attack facing Back is
// prefix + "AttackFrontRight", one facing Left just prefix + "Attack". "Die" takes no prefix. With
// no animator the prefix is empty, and an empty result tells PlayAnimator to play nothing.
std::string HeroRender::ClipFor(AnName anName, Direction dir) const {
  framework::FrameAnimator* shown = Shown();
  const std::string set = shown ? std::string(framework::FrameAnNameOf(shown->frameType)) : std::string();
  switch (anName) {
    case AnName::待机:
      return set + "Idle";
    case AnName::行走:
      return set + "Walk";
    case AnName::受伤:
      return set + "Hurt";
    case AnName::死亡:
      return "Die";
    case AnName::攻击:
      if (dir == Direction::Forward) return set + "Attack" + "BehindRight";
      if (dir == Direction::Back) return set + "Attack" + "FrontRight";
      if (dir == Direction::Left || dir == Direction::Right) return set + "Attack";
      return {};
    default:
      return {};
  }
}

bool HeroRender::Play(const std::string& clip, std::function<void()> callback) {
  framework::FrameList* list = Clips();
  framework::FrameAnimator* shown = Shown();
  if (!list || !shown) return false;
  // Checked here so that a missing clip is reported to the caller as false and the callback is
  // dropped.
  if (!list->anDic.Contains(clip)) {
    framework::DebuggerXQ::LogError(this, clip + "动画未找到,请检查动画列表");
    return false;
  }
  list->Play(clip, std::move(callback));
  // A clip that is never stepped never ends, so it gets no completion to wait for: an animator off the
  // controller's list, or one culled with no sprite renderer whose visibility could be worked out.
  const bool culled = shown->自动剔除 && !shown->sp && !shown->isBecameVisible;
  const bool steps =
      framework::FrameController::This && shown->IsActiveAndEnabled() && shown->listIndex >= 0 && !culled;
  // The callback went to the list before this test, so it is cleared here. Otherwise it could
  // still fire later, after the caller was told false and had gone on without it.
  if (!steps) shown->onComplete = nullptr;
  return steps;
}

// Tweens the x scale only when its sign disagrees with `dir`; Forward and Back never turn. For a
// figure drawn looking left, `right` is -1: at scale 1 a request for Right gives 1 * -1 < 0, so
// the target is -1 * 1 = -1. The size is kept and only the sign changes.
void HeroRender::Face(Direction dir, Turn rule) {
  if (rule == Turn::None) return;
  engine::SceneObject& object = Object();
  const glm::vec3 scale = object.LocalScale();
  // The scale's sign that shows the drawing looking right.
  const float right = drawnFacing == Direction::Left ? -1.0f : 1.0f;
  const float size = std::fabs(scale.x);
  float to;
  if (dir == Direction::Right && scale.x * right < 0)
    to = right * size;
  else if (dir == Direction::Left && scale.x * right > 0)
    to = -right * size;
  else
    return;
  engine::Tween turn = TheTweens().Scale(object, glm::vec2(to, scale.y), 0.1f);
  if (rule == Turn::Normal) {
    engine::Ref<engine::SceneObject> target(object);
    // A Normal turn cut short still lands on its full target scale, so the figure isn't left
    // squeezed part way. The object is held by Ref because it may be gone by then.
    turn.OnKill([target, to, scale] {
      if (target) target->SetLocalScale(glm::vec3(to, scale.y, scale.z));
    });
  }
}

bool HeroRender::PlayAnimator(AnName anName, Direction dir, std::function<void()> callback) {
  if (dir == Direction::None) dir = curDir;
  const std::string clip = ClipFor(anName, dir);
  if (clip.empty()) return false;
  const bool playing = Play(clip, std::move(callback));
  // The turn is made even when Play returned false, so the facing follows the request without a
  // running clip. A death keeps the facing it had.
  if (anName == AnName::攻击)
    Face(dir, Turn::Attack);
  else if (anName != AnName::死亡)
    Face(dir, Turn::Normal);
  return playing;
}

bool HeroRender::PlayAnimatorWithName(const std::string& anName, Direction dir,
                                      std::function<void()> callback) {
  // None is refused here and not replaced by curDir, unlike in PlayAnimator.
  if (dir != Direction::Forward && dir != Direction::Back && dir != Direction::Left &&
      dir != Direction::Right)
    return false;
  const bool playing = Play(anName, std::move(callback));
  Face(dir, Turn::Attack);
  return playing;
}

void HeroRender::SetLoop(bool loop) {
  if (framework::FrameAnimator* shown = Shown()) shown->循环播放 = loop;
}

void HeroRender::TakeDamageFade() { FadeOnHit(self.GetOrNull()); }

void HeroRender::PopupHurtText(const std::string& text, glm::vec3 pos, glm::vec4 color, bool posRand,
                               int icon) {
  FloatingText::PopupHurtText(Object(), text, pos, color, posRand, icon);
}

glm::vec3 HeroRender::PopupPosition() {
  const glm::vec3 at = Object().Position();
  auto* box = Object().Get<engine::RectBox>();
  if (!box) return at;
  const engine::UiRect r = box->WorldRect();
  // The middle is taken from the world rectangle, so it doesn't depend on where the box's pivot
  // lies; z stays the object's own.
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2, at.z};
}

void HeroRender::PopupInfoText(const std::string& text, glm::vec3 pos, int icon, float hideTime) {
  if (framework::HurtTextMgr::This) framework::HurtTextMgr::This->PopupInfoText(text, pos, icon, hideTime);
}

void HeroRender::SetRoleLogic(std::shared_ptr<game::HeroLogic> obj) { HeroLogic = obj; }

void HeroRender::WhenDestroyed() {
  // Cleared only while the combatant still points at this view: if another view has taken over,
  // its pointer must survive this one's end.
  if (auto logic = HeroLogic.lock(); logic && logic->render == this) logic->render = nullptr;
}

void RegisterRenderLayerTypes() {
  engine::ComponentTypes::Register<HeroRender>();
  engine::ComponentTypes::Register<RenderObject>();
}

void HeroRender::PlayDie() {
  if (framework::FrameAnimator* shown = Shown()) shown->Stop();
}

}  // namespace game

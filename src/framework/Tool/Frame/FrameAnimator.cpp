/*
 * Advances a sprite list by adding up scaled logic time in curFrameTime and spending one sprite's
 * interval each time a sprite is shown. Enabling registers the animator with FrameController,
 * whose steps call DoFrameAni; that shows the sprite at frameIndex, fires its event, and past the
 * last sprite runs the completion and then wraps or stops. ShowSpriteChange swaps in another
 * clip's sprites and timing while callbacks stay with this animator.
 */
#include "framework/Tool/Frame/FrameAnimator.h"

#include <algorithm>

#include "engine/render/Atlases.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/XQ_Tool.h"

namespace framework {

namespace {
// One second over 8 sprites gives 0.125 each; an empty list keeps the whole duration, which avoids
// dividing by zero.
float PerSprite(float duration, std::size_t count) {
  return count == 0 ? duration : duration / static_cast<float>(count);
}
}  // namespace

std::vector<engine::SpriteRef> ClipSprites(const std::string& figure, const std::string& clip) {
  auto& atlases = engine::Engine::Current().Get<engine::Atlases>();
  std::vector<engine::SpriteRef> out;
  const std::string stem = figure + clip + "_";
  const auto frames = atlases.FrameNames("figures");
  // Numbers must run from 0 without a gap: with _0, _1 and _3 present, only the first two are
  // returned.
  for (std::size_t i = 0;; ++i) {
    std::string name = stem + std::to_string(i);
    if (std::find(frames.begin(), frames.end(), name) == frames.end()) break;
    out.push_back(atlases.Find("figures/" + name));
  }
  return out;
}

// A looping clip goes on from where it was paused; only a non-looping one is rewound.
void FrameAnimator::Play() {
  if (!循环播放) {
    frameIndex = 0;
    curFrameTime = 0;
  }
  isStop = false;
}

void FrameAnimator::Pause() { isStop = true; }

// The sprite last shown stays on display, as nothing is drawn here.
void FrameAnimator::Stop() {
  isStop = true;
  frameIndex = 0;
  curFrameTime = 0;
}

void FrameAnimator::SetFrameEvent(int index, Callback callback, int loop) {
  callbacks[index] = std::move(callback);
  if (loop != 0) callbacksLoops = loop;
}

void FrameAnimator::ShowSpriteChange(const FrameAnimator& frame) {
  frameSprites = frame.frameSprites;
  播放时长 = frame.播放时长;
  循环播放 = frame.循环播放;
  最小播放间隔 = frame.最小播放间隔;
  最大播放间隔 = frame.最大播放间隔;
  自动剔除 = frame.自动剔除;
  自动播放 = frame.自动播放;
  timeScale = frame.timeScale;
  isBecameVisible = frame.isBecameVisible;
  frameIndex = 0;
  curFrameTime = 0;
  // Worked out at once so that the next step measures against the new clip's interval, not the old
  // one's.
  frameIntervals = PerSprite(播放时长, frameSprites.size());
  Show(0);
}

// An index outside the list, or an empty list, leaves the current sprite in place.
void FrameAnimator::Show(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= frameSprites.size()) return;
  const engine::SpriteRef& sprite = frameSprites[static_cast<std::size_t>(index)];
  if (auto* image = img.GetOrNull()) image->SetSprite(sprite);
  if (auto* renderer = sp.GetOrNull()) renderer->SetSprite(sprite);
}

// Shows at most one sprite per step. With 4 sprites over 1 second at timeScale 1, sprites 0 to 3
// come due at about 0.25, 0.5, 0.75 and 1, so completion falls at the full duration, not when the
// last sprite's share begins.
void FrameAnimator::DoFrameAni() {
  if (IsDestroyed() || Object().IsDestroyed() || isStop) return;
  curFrameTime += LogicFrameSyncConfig::logicFrameInterval * timeScale;
  bool goOn;
  // During a pause between loops time keeps adding up, and nothing is shown until it passes
  // waitForNext.
  if (curFrameTime > waitForNext) {
    waitForNext = 0;
    goOn = curFrameTime >= frameIntervals;
  } else {
    goOn = curFrameTime >= frameIntervals && waitForNext == 0;
  }
  if (!goOn) return;
  // Recomputed for every sprite shown, so a changed 播放时长 counts from here on.
  frameIntervals = PerSprite(播放时长, frameSprites.size());
  Show(frameIndex);
  if (auto it = callbacks.find(frameIndex); it != callbacks.end()) {
    Callback fire = it->second;  // the callback may change the events
    if (fire) fire();
    if (callbacksLoops >= 1) {
      --callbacksLoops;
      // Looked up again because the callback may have removed its own entry. A single event set
      // with loop 2 fires on two passes; the second brings the countdown to 0 and empties it.
      if (callbacksLoops == 0)
        if (auto again = callbacks.find(frameIndex); again != callbacks.end()) again->second = nullptr;
    }
  }
  ++frameIndex;
  // An empty list also gets here, after one full 播放时长, so its completion still runs.
  if (static_cast<std::size_t>(frameIndex) >= frameSprites.size()) {
    if (onComplete) {
      Callback done = onComplete;  // it may set a new completion for the next clip
      done();
    }
    if (循环播放) {
      // Scaled like curFrameTime, so the pause lasts the same logic time at any positive
      // timeScale: at 2, a pause of 1 becomes 2 and is used up twice as fast.
      if (最大播放间隔 > 0) waitForNext = XQ_Tool::Range(最小播放间隔, 最大播放间隔) * timeScale;
    } else {
      isStop = true;
      curFrameTime = 0;
    }
    frameIndex = 0;
  }
  // Subtracting keeps the remainder: 0.12 gathered against an interval of 0.1 carries 0.02 into
  // the next sprite.
  curFrameTime -= frameIntervals;
}

// Leaves frameIndex and curFrameTime alone, fires no callbacks and ignores loop pauses. With 4
// sprites over 1 second, 1.3 elapsed gives 5, which shows sprite 1 when looping (5 % 4) and sprite
// 3 otherwise.
void FrameAnimator::EditorDoFrameAni(int logicFrame) {
  if (frameSprites.empty()) return;
  frameIntervals = PerSprite(播放时长, frameSprites.size());
  float elapsed = static_cast<float>(logicFrame) * LogicFrameSyncConfig::logicFrameInterval * timeScale;
  int shown = frameIntervals > 0 ? static_cast<int>(elapsed / frameIntervals) : 0;
  int count = static_cast<int>(frameSprites.size());
  shown = 循环播放 ? shown % count : std::min(shown, count - 1);
  lastLogicFrame = logicFrame;
  Show(shown);
}

// Without a sprite renderer isBecameVisible keeps its value. A renderer that is disabled or has no
// bounds counts as unseen; otherwise one camera that sees its layer and overlaps it in x and y is
// enough, touching edges included.
void FrameAnimator::RefreshVisibility(const std::vector<engine::Camera*>& cameras) {
  engine::SpriteRenderer* renderer = sp.GetOrNull();
  if (!renderer) return;
  bool seen = false;
  auto bounds = renderer->IsActiveAndEnabled() ? renderer->WorldBounds() : std::nullopt;
  if (bounds) {
    for (engine::Camera* camera : cameras) {
      if (!camera->SeesLayer(renderer->Object().Layer())) continue;
      engine::Bounds view = camera->VisibleRect();
      if (bounds->min.x <= view.max.x && bounds->max.x >= view.min.x && bounds->min.y <= view.max.y &&
          bounds->max.y >= view.min.y) {
        seen = true;
        break;
      }
    }
  }
  isBecameVisible = seen;
}

void FrameAnimator::WhenCreated() {
  if (!sp) sp = Object().Get<engine::SpriteRenderer>();
  if (!img) img = Object().Get<engine::Image>();
}

void FrameAnimator::WhenEnabled() {
  if (FrameController::This) FrameController::This->AddFrameAni(*this);
  isStop = !自动播放;
  frameIntervals = PerSprite(播放时长, frameSprites.size());
}

// The controller also calls Stop on a registered animator, so enabling it again begins at the
// first sprite.
void FrameAnimator::WhenDisabled() {
  if (FrameController::This) FrameController::This->RemoveFrameAni(*this);
}

}  // namespace framework

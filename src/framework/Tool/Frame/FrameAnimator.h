#pragma once
// One sprite list shown one sprite after another on the logic clock. The animator advances only when
// FrameController steps it (once per logic step), so everything waiting for a clip's end follows the
// logic clock, not the drawing rate. It registers with the controller while enabled.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/Tool/Frame/FrameAnName.h"

namespace framework {

/// The baked frames "figures/<figure><clip>_0", "_1", ... in order; empty when the figure has no such clip.
std::vector<engine::SpriteRef> ClipSprites(const std::string& figure, const std::string& clip);

class FrameAnimator : public engine::Component {
 public:
  using Callback = std::function<void()>;

  /// Place in the controller's list while registered.
  int listIndex = -1;
  /// The controller's last step that stepped it (so that no step runs it twice).
  std::uint64_t steppedIn = 0;
  /// The clip's name; FrameList finds clips by it.
  std::string frameName;
  FrameAnName frameType = FrameAnName::YellowWarrior;
  std::vector<engine::SpriteRef> frameSprites;
  /// Seconds for the whole list.
  float 播放时长 = 1;
  bool 循环播放 = false;
  /// Range of the random pause between loops, seconds.
  float 最小播放间隔 = 0;
  float 最大播放间隔 = 0;
  /// Where the sprite is shown; either may be empty. Empty ones are taken from the same object.
  engine::Ref<engine::SpriteRenderer> sp;
  engine::Ref<engine::Image> img;
  /// Seconds per sprite.
  float frameIntervals = 1;
  /// The next sprite to show.
  int frameIndex = 0;
  float curFrameTime = 0;
  /// Runs in the step that shows the last sprite.
  Callback onComplete;
  /// Frame events by sprite index, and their shared countdown (0: every pass).
  std::map<int, Callback> callbacks;
  int callbacksLoops = 0;
  bool isStop = false;
  bool 自动播放 = false;
  /// Skip steps while no camera sees the sprite renderer.
  bool 自动剔除 = true;
  bool isBecameVisible = false;
  float timeScale = 1;
  /// Pending pause before the next loop, seconds.
  float waitForNext = 0;
  int lastLogicFrame = 0;

  /// Restarts a non-looping clip and unpauses any.
  void Play();
  /// Stops advancing; the position is kept.
  void Pause();
  /// Stops and rewinds.
  void Stop();
  void OnComplete(Callback callback) { onComplete = std::move(callback); }
  /// Sets or replaces the event of sprite `index`; a non-zero `loop` sets the shared countdown.
  void SetFrameEvent(int index, Callback callback, int loop);
  void CleanFrameEvent() { callbacks.clear(); }
  /// Takes over `frame`'s sprites and timing and shows its first sprite at once; the name, type,
  /// events, completion and stop state stay this animator's own.
  void ShowSpriteChange(const FrameAnimator& frame);
  /// One logic step; only the controller calls it.
  void DoFrameAni();
  /// Shows the clip as it would stand `logicFrame` steps after a start, for previews.
  void EditorDoFrameAni(int logicFrame);
  void ProgressChange(int logicFrame) { EditorDoFrameAni(logicFrame); }

  /// Works out isBecameVisible from `cameras` when there is a sprite renderer to see.
  void RefreshVisibility(const std::vector<engine::Camera*>& cameras);

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("frameName", frameName);
    v("frameType", frameType);
    v("frameSprites", frameSprites);
    v("播放时长", 播放时长);
    v("循环播放", 循环播放);
    v("最小播放间隔", 最小播放间隔);
    v("最大播放间隔", 最大播放间隔);
    v("sp", sp);
    v("img", img);
    v("自动播放", 自动播放);
    v("自动剔除", 自动剔除);
    v("timeScale", timeScale);
  }
  STEW_REFLECT(FrameAnimator, engine::Component)

 private:
  void Show(int index);
};

}  // namespace framework

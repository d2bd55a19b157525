#pragma once
// Ready-made interface motions on the tween module. A delayed motion sets its start state at once,
// waits `dealyTime` seconds on a render-time timer, then tweens from where the object is at that moment;
// a callback, when given, runs when the tween completes. The x motions come in pairs under two names.
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectBox.h"

namespace framework {

class XQ_Canvas {
 public:
  using Callback = std::function<void()>;

  // ---- delayed slides
  /// Local x -= startPos (z = 0) now; then x to x + endPos.
  static void UIRightOut(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                         engine::Ease ease, Callback callback = {});
  static void UILeftIn(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                       engine::Ease ease, Callback callback = {});
  /// Local x += startPos (z = 0) now; then x to x - endPos.
  static void UILeftOut(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                        engine::Ease ease, Callback callback = {});
  static void UIRightIn(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                        engine::Ease ease, Callback callback = {});
  /// Anchored y = -y now; then back to where it started, OutBack.
  static void UIUpOut(engine::RectBox& tf, float dealyTime, float time);
  /// Local position = (0, y + startPos, 0) now; then y to y - endPos.
  static void UIUpToDown(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                         engine::Ease ease);
  /// Local position = (0, y - startPos, 0) now; then y to y + endPos.
  static void UIDownToUp(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                         engine::Ease ease);
  /// After the delay, y to y + toPos.
  static void UIUpOut(engine::SceneObject& tf, float dealyTime, float toPos, float time, engine::Ease ease,
                      Callback callback = {});
  /// After the delay, y to y - toPos.
  static void UIDownOut(engine::SceneObject& tf, float dealyTime, float toPos, float time, engine::Ease ease,
                        Callback callback = {});
  /// Scale = startValue now; then to endValue, OutBack.
  static void UIScale(engine::RectBox& tf, float dealyTime, float time, float startValue, float endValue);
  /// The image on `tf` gets alpha startValue now; then fades to endValue.
  static void UIFade(engine::RectBox& tf, float dealyTime, float time, float startValue, float endValue);

  // ---- at once
  /// Lays the rectangle out again now.
  static void RefreshLayout(engine::RectBox& rectTransform);
  /// Scale 1, every tween on `tf` killed, then to firValue and, once that ends or is killed, to
  /// endValue (OutBack); both whatever the time scale. Returns the first tween.
  static engine::Tween ClickBtnScaleEffect(engine::SceneObject& tf, float anTime, float firValue,
                                           float endValue);
  /// Scale to scaleValue and on, forever.
  static engine::Tween BreatheEffect(engine::SceneObject& tf, float anTime, float scaleValue,
                                     engine::Ease easy, engine::LoopType loopType);
  /// Local y to y + floatingDis and on, forever, InOutQuad (`easy` is not used).
  static engine::Tween FloatUpAndDown(engine::SceneObject& tf, float floatingDis, float floatingDur,
                                      engine::Ease easy, engine::LoopType loopType);
  /// Rotation to shakeStr degrees the short way and on, forever, InOutQuad (`easy` is not used).
  static engine::Tween ShakeAnimation(engine::SceneObject& tf, float shakeStr, float shakeDur,
                                      engine::Ease easy, engine::LoopType loopType);
  /// Forever: rock to 7 degrees and back twice (1 s each, InOutQuad), then one full turn about the
  /// upright axis in 0.35 s, shown as the width following the turn. `shakeDur` and `easy` are not used.
  static engine::Sequence TakeTurn(engine::SceneObject& tf, float shakeDur, engine::Ease easy,
                                   engine::LoopType loopType);
};

}  // namespace framework

/*
 * Builds the interface motions from a few local helpers: AfterDelay waits on XQ_Tool::DelayTime
 * and then hands over the target if it still exists, SlideX and SlideY work out the goal and start
 * the move, and Finish attaches the callback. The delayed motions return nothing, so a caller gets
 * no handle to stop them. The click, breathing, floating, shaking and turning effects start at
 * once and return their tween or sequence.
 */
#include "framework/Tool/UIAnim/XQ_Canvas.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/Tool/XQ_Tool.h"

namespace framework {

namespace {
engine::Tweens& TweenModule() { return engine::Engine::Current().Get<engine::Tweens>(); }

/// Runs `start` once after the delay, while the object lives.
template <class T, class F>
void AfterDelay(T& target, float delay, F start) {
  // The timer is created without a target, so it can fire after the object is gone; the reference
  // then gives null and the start step is skipped.
  engine::Ref<T> ref(target);
  XQ_Tool::DelayTime(delay, [ref, start] {
    if (T* t = ref.GetOrNull()) start(*t);
  });
}

void Finish(engine::Tween tween, XQ_Canvas::Callback callback) {
  if (callback) tween.OnComplete(std::move(callback));
}

/// Local x moves by `at` now (z = 0), then by `by` after the delay.
void SlideX(engine::SceneObject& tf, float dealyTime, float at, float by, float time, engine::Ease ease,
            XQ_Canvas::Callback callback) {
  glm::vec3 p = tf.LocalPosition();
  // With x = 100, at = -50 and by = 50 the object jumps to 50, waits, and slides to 100. Equal
  // startPos and endPos therefore bring it back to where it stood.
  tf.SetLocalPosition({p.x + at, p.y, 0});
  AfterDelay(tf, dealyTime, [=](engine::SceneObject& o) {
    // The position is read again here, so anything that moved the object during the delay shifts
    // the goal as well.
    glm::vec3 q = o.LocalPosition();
    Finish(TweenModule().MoveLocal(o, {q.x + by, q.y}, time).SetEase(ease), callback);
  });
}

// Makes no jump of its own, unlike SlideX; UIUpToDown and UIDownToUp set their start position
// before calling it.
void SlideY(engine::SceneObject& tf, float dealyTime, float by, float time, engine::Ease ease,
            XQ_Canvas::Callback callback) {
  AfterDelay(tf, dealyTime, [=](engine::SceneObject& o) {
    glm::vec3 q = o.LocalPosition();
    Finish(TweenModule().MoveLocal(o, {q.x, q.y + by}, time).SetEase(ease), callback);
  });
}
}  // namespace

void XQ_Canvas::UIRightOut(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                           engine::Ease ease, Callback callback) {
  SlideX(tf, dealyTime, -startPos, endPos, time, ease, std::move(callback));
}
void XQ_Canvas::UILeftIn(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                         engine::Ease ease, Callback callback) {
  SlideX(tf, dealyTime, -startPos, endPos, time, ease, std::move(callback));
}
void XQ_Canvas::UILeftOut(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                          engine::Ease ease, Callback callback) {
  SlideX(tf, dealyTime, startPos, -endPos, time, ease, std::move(callback));
}
void XQ_Canvas::UIRightIn(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                          engine::Ease ease, Callback callback) {
  SlideX(tf, dealyTime, startPos, -endPos, time, ease, std::move(callback));
}

void XQ_Canvas::UIUpOut(engine::RectBox& tf, float dealyTime, float time) {
  glm::vec2 a = tf.AnchoredPosition();
  // An anchored y of -200 becomes 200 here; the tween later negates the y it finds, which leads
  // back to -200 if nothing else moved the box.
  tf.SetAnchoredPosition({a.x, -a.y});
  AfterDelay(tf, dealyTime, [=](engine::RectBox& box) {
    // The getter and setter outlive this lambda and hold a plain pointer, valid only while the box
    // exists; the box is also passed as the tween's target.
    engine::RectBox* b = &box;
    TweenModule()
        .Fill([b] { return b->AnchoredPosition().y; },
              [b](float y) {
                b->SetAnchoredPosition({b->AnchoredPosition().x, y});
              },
              -box.AnchoredPosition().y, time, box)
        .SetEase(engine::Ease::OutBack);
  });
}

void XQ_Canvas::UIUpToDown(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                           engine::Ease ease) {
  // x is set to 0 too, so any sideways offset is lost. With y = 10 and both distances 300, the
  // object starts at 310 and ends at 10.
  tf.SetLocalPosition({0, tf.LocalPosition().y + startPos, 0});
  SlideY(tf, dealyTime, -endPos, time, ease, {});
}

void XQ_Canvas::UIDownToUp(engine::SceneObject& tf, float dealyTime, float startPos, float endPos, float time,
                           engine::Ease ease) {
  // With y = 10 and both distances 300, the object starts at -290 and rises to 10.
  tf.SetLocalPosition({0, tf.LocalPosition().y - startPos, 0});
  SlideY(tf, dealyTime, endPos, time, ease, {});
}

void XQ_Canvas::UIUpOut(engine::SceneObject& tf, float dealyTime, float toPos, float time, engine::Ease ease,
                        Callback callback) {
  SlideY(tf, dealyTime, toPos, time, ease, std::move(callback));
}

void XQ_Canvas::UIDownOut(engine::SceneObject& tf, float dealyTime, float toPos, float time,
                          engine::Ease ease, Callback callback) {
  SlideY(tf, dealyTime, -toPos, time, ease, std::move(callback));
}

void XQ_Canvas::UIScale(engine::RectBox& tf, float dealyTime, float time, float startValue, float endValue) {
  tf.Object().SetLocalScale(glm::vec3(startValue));
  // The delayed step holds the scene object, not the box, because the scale belongs to the object.
  // OutBack runs past endValue before settling on it.
  AfterDelay(tf.Object(), dealyTime, [=](engine::SceneObject& o) {
    TweenModule().Scale(o, endValue, time).SetEase(engine::Ease::OutBack);
  });
}

void XQ_Canvas::UIFade(engine::RectBox& tf, float dealyTime, float time, float startValue, float endValue) {
  engine::Image* image = tf.Object().Get<engine::Image>();
  // Without an image on the object nothing happens and no timer is started.
  if (!image) return;
  glm::vec4 c = image->Colour();
  image->SetColour({c.r, c.g, c.b, startValue});
  AfterDelay(*image, dealyTime, [=](engine::Image& img) {
    engine::Image* i = &img;
    TweenModule().Fade([i] { return i->Colour().a; },
                       [i](float a) {
                         // The colour is read afresh at each step, so a change to red, green or
                         // blue during the fade is kept and only alpha is driven.
                         glm::vec4 k = i->Colour();
                         i->SetColour({k.r, k.g, k.b, a});
                       },
                       endValue, time, img);
  });
}

void XQ_Canvas::RefreshLayout(engine::RectBox& rectTransform) { rectTransform.Rect(); }

engine::Tween XQ_Canvas::ClickBtnScaleEffect(engine::SceneObject& tf, float anTime, float firValue,
                                             float endValue) {
  auto& tweens = TweenModule();
  tf.SetLocalScale(glm::vec3(1));
  // Killing an earlier bounce starts its second half; that one goes too.
  tweens.KillTarget(tf);
  tweens.KillTarget(tf);
  // Set again after the kills, so the new bounce starts from 1 whatever their callbacks did to the
  // scale.
  tf.SetLocalScale(glm::vec3(1));
  engine::Ref<engine::SceneObject> ref(tf);
  // With anTime = 0.1 and firValue = 0.8 this tween reaches 0.8 after 0.1 s, and the second half
  // takes another 0.1 s. The returned tween therefore ends halfway through the whole effect.
  engine::Tween first = tweens.Scale(tf, firValue, anTime).SetUnscaledTime();
  // The kill callback also runs after completion, so the second half follows either way.
  first.OnKill([ref, anTime, endValue] {
    if (engine::SceneObject* o = ref.GetOrNull())
      TweenModule().Scale(*o, endValue, anTime).SetUnscaledTime().SetEase(engine::Ease::OutBack);
  });
  return first;
}

engine::Tween XQ_Canvas::BreatheEffect(engine::SceneObject& tf, float anTime, float scaleValue,
                                       engine::Ease easy, engine::LoopType loopType) {
  // A loop count of -1 never runs out, so the motion lasts until the tween is killed; loopType
  // decides how one cycle leads into the next.
  return TweenModule().Scale(tf, scaleValue, anTime).SetEase(easy).SetLoops(-1, loopType);
}

engine::Tween XQ_Canvas::FloatUpAndDown(engine::SceneObject& tf, float floatingDis, float floatingDur,
                                        engine::Ease, engine::LoopType loopType) {
  // The goal is fixed from the position at the call, so calling this on an object already in
  // mid-float shifts the range of the motion.
  glm::vec3 p = tf.LocalPosition();
  return TweenModule()
      .MoveLocal(tf, {p.x, p.y + floatingDis}, floatingDur)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, loopType);
}

engine::Tween XQ_Canvas::ShakeAnimation(engine::SceneObject& tf, float shakeStr, float shakeDur, engine::Ease,
                                        engine::LoopType loopType) {
  float now = tf.Rotation();
  // std::remainder gives a value from -180 to 180. From 350 to a shakeStr of 10 the difference of
  // -340 becomes 20, so the object turns on to 370 instead of back through 340 degrees.
  float delta = std::remainder(shakeStr - now, 360.0f);  // the short way round
  return TweenModule()
      .Rotate(tf, now + delta, shakeDur)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, loopType);
}

engine::Sequence XQ_Canvas::TakeTurn(engine::SceneObject& tf, float, engine::Ease,
                                     engine::LoopType loopType) {
  auto& tweens = TweenModule();
  engine::Sequence seq = tweens.NewSequence(tf);
  // These are absolute angles, so an object that starts at another rotation is brought to 0 by the
  // rocking. One whole cycle lasts 4 x 1 + 0.35 = 4.35 s.
  for (float to : {7.0f, 0.0f, 7.0f, 0.0f})
    seq.Append(tweens.Rotate(tf, to, 1.0f).SetEase(engine::Ease::InOutQuad));
  engine::SceneObject* o = &tf;
  // Read once, before the turn: taking the width from the current scale in each step would
  // multiply a value the cosine has already shrunk. For a width of 2 the steps give 1 at 60
  // degrees, 0 at 90, -2 (mirrored) at 180 and 2 again at 360.
  float width = tf.LocalScale().x;
  seq.Append(tweens.Value(
      0.0f, 360.0f,
      [o, width](float deg) {
        glm::vec3 s = o->LocalScale();
        o->SetLocalScale({width * std::cos(glm::radians(deg)), s.y, s.z});
      },
      0.35f, tf));
  seq.SetLoops(-1, loopType);
  return seq;
}

}  // namespace framework

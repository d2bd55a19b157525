/*
 * Drives a window through references bound by child name in OnAwake; a part that was not found
 * stays null and the steps that need it are skipped. Opening fades the mask and scales the
 * content. Closing runs the other way round: the tween plays first, and its completion asks the
 * window module to do the actual hiding. Widgets given a handler are recorded in lists, which
 * OnDestroy walks to disconnect them.
 */
#include "framework/Runtime/Base/WindowBase.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/Core/UISetting.h"

namespace framework {

namespace {
engine::Tweens& TweenModule() { return engine::Engine::Current().Get<engine::Tweens>(); }

template <class T>
void RecordOnce(std::vector<engine::Ref<T>>& list, T* item) {
  // A widget whose handler is replaced several times still has one entry.
  if (std::find(list.begin(), list.end(), engine::Ref<T>(item)) == list.end()) list.emplace_back(item);
}
}  // namespace

void WindowBase::OnAwake() { InitializeBaseComponent(); }

// Needs nodula to be set, which the module does before OnAwake; without a root nothing is bound.
void WindowBase::InitializeBaseComponent() {
  engine::SceneObject* root = nodula.GetOrNull();
  if (!root) return;
  mCanvasGroup = root->Get<engine::CanvasGroup>();
  engine::SceneObject* mask = root->Find("UIMask");
  mUIMask = mask ? mask->Get<engine::CanvasGroup>() : nullptr;
  mUIContent = root->Find("UIContent");
}

void WindowBase::OnShow() { ShowAnimation(); }

// The handlers are disconnected before the lists are emptied, because the lists are the only
// record of which widgets to visit.
void WindowBase::OnDestroy() {
  RemoveAllButtonListener();
  RemoveAllToggleListener();
  RemoveAllInputListener();
  mAllButtonList.clear();
  mToggleList.clear();
  mInputList.clear();
}

// The flag is written even without a canvas group, since the module decides by Visible whether a
// window still needs showing, hiding or updating.
void WindowBase::SetVisible(bool isVisble) {
  if (engine::CanvasGroup* g = mCanvasGroup.GetOrNull()) {
    g->SetAlpha(isVisble ? 1.0f : 0.0f);
    g->SetBlocksHits(isVisble);
  }
  Visible = isVisble;
}

void WindowBase::SetMaskVisible(bool isVisble) {
  if (!UISetting::Instance().SINGMASK_SYSTEM) return;
  if (engine::CanvasGroup* mask = mUIMask.GetOrNull()) mask->SetAlpha(isVisble ? 1.0f : 0.0f);
}

bool WindowBase::Animated() const {
  engine::Canvas* canvas = Canvas.GetOrNull();
  // With the limit at 90, a canvas of order 90 opens at once and one of order 91 is animated. A
  // window without a canvas is not animated.
  return canvas && canvas->SortingOrder() > kAnimatedAbove && !mDisableAnim;
}

void WindowBase::ShowAnimation() {
  if (!Animated()) return;
  auto& tweens = TweenModule();
  if (engine::CanvasGroup* mask = mUIMask.GetOrNull()) {
    // The start values are set before the tweens are made, so the first frame shows a clear mask
    // and content at 0.8 scale rather than the finished state.
    mask->SetAlpha(0);
    tweens.Fade([mask] { return mask->Alpha(); }, [mask](float a) { mask->SetAlpha(a); }, 1.0f, 0.2f, *mask);
  }
  if (engine::SceneObject* content = mUIContent.GetOrNull()) {
    content->SetLocalScale(glm::vec3(0.8f));
    tweens.Scale(*content, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  }
}

void WindowBase::HideWindow() { HideAnimation(); }

// Visible stays true while the tween runs; it turns false when the completion reaches
// UIModule::HideWindow. If the name is no longer registered by then, GetWindow gives null and the
// hide does nothing.
void WindowBase::HideAnimation() {
  // By name through the module: the window may have been destroyed and made again meanwhile.
  auto hide = [name = Name] { UIModule::Instance().HideWindow(UIModule::Instance().GetWindow(name)); };
  engine::SceneObject* content = mUIContent.GetOrNull();
  // Without an animation or content there is no tween whose completion could hide the window, so
  // it is hidden right here.
  if (!Animated() || !content) {
    hide();
    return;
  }
  TweenModule().Scale(*content, 1.1f, 0.2f).SetEase(engine::Ease::OutBack).OnComplete(hide);
}

// The target is relative to the position at the time of the call, so a slide begun while another
// is under way ends relative to that halfway point. Without content nothing moves and the callback
// is not called.
void WindowBase::Slide(glm::vec2 by, float time, std::function<void()> callback) {
  engine::SceneObject* content = mUIContent.GetOrNull();
  if (!content) return;
  glm::vec3 p = content->LocalPosition();
  auto tween = TweenModule().MoveLocal(*content, glm::vec2(p) + by, time);
  if (callback) tween.OnComplete(std::move(callback));
}

// In and Out differ only in sign. Content waiting at x = -200 comes to 0 with LeftInAnimation(200)
// and goes back with LeftOutAnimation(200).
void WindowBase::LeftInAnimation(float movePos, float time, std::function<void()> callback) {
  Slide({movePos, 0}, time, std::move(callback));
}
void WindowBase::LeftOutAnimation(float movePos, float time, std::function<void()> callback) {
  Slide({-movePos, 0}, time, std::move(callback));
}
void WindowBase::DownInAnimation(float movePos, float time, std::function<void()> callback) {
  Slide({0, movePos}, time, std::move(callback));
}
void WindowBase::DownOutAnimation(float movePos, float time, std::function<void()> callback) {
  Slide({0, -movePos}, time, std::move(callback));
}

void WindowBase::AddButtonClickListener(engine::Button* btn, std::function<void()> action) {
  if (!btn) return;
  RecordOnce(mAllButtonList, btn);
  // Clearing first also drops handlers connected to this button from elsewhere.
  btn->OnClick().Clear();
  btn->OnClick().Connect(std::move(action));
}

void WindowBase::AddToggleClickListener(engine::Toggle* toggle,
                                        std::function<void(bool, engine::Toggle*)> action) {
  if (!toggle) return;
  RecordOnce(mToggleList, toggle);
  toggle->OnValueChanged().Clear();
  // The handler holds a Ref instead of the raw pointer, so the action gets null should the toggle
  // be gone.
  engine::Ref<engine::Toggle> ref(toggle);
  toggle->OnValueChanged().Connect(
      [ref, action = std::move(action)](bool isOn) { action(isOn, ref.GetOrNull()); });
}

void WindowBase::AddInputFieldListener(engine::InputField* input,
                                       std::function<void(const std::string&)> onChangeAction,
                                       std::function<void(const std::string&)> endAction) {
  if (!input) return;
  RecordOnce(mInputList, input);
  input->OnValueChanged().Clear();
  input->OnEndEdit().Clear();
  input->OnValueChanged().Connect(std::move(onChangeAction));
  input->OnEndEdit().Connect(std::move(endAction));
}

// Widgets destroyed before the window read as null through their Ref and are passed over. The list
// itself is kept; OnDestroy empties it.
void WindowBase::RemoveAllButtonListener() {
  for (auto& b : mAllButtonList)
    if (engine::Button* btn = b.GetOrNull()) btn->OnClick().Clear();
}
void WindowBase::RemoveAllToggleListener() {
  for (auto& t : mToggleList)
    if (engine::Toggle* toggle = t.GetOrNull()) toggle->OnValueChanged().Clear();
}
void WindowBase::RemoveAllInputListener() {
  for (auto& i : mInputList)
    if (engine::InputField* input = i.GetOrNull()) {
      input->OnValueChanged().Clear();
      input->OnEndEdit().Clear();
    }
}

}  // namespace framework

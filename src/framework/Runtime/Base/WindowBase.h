#pragma once
// The base of every game window: visibility through the root's canvas group (the object stays active,
// so a hidden window keeps its state and tweens), the dimming mask "UIMask", the content "UIContent"
// that the open, close and slide animations move, and widget handlers that are removed again when the
// window is destroyed. A template needs a Canvas and a CanvasGroup on its root, a child "UIMask" with a
// CanvasGroup and a child "UIContent".
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/Runtime/Base/WindowBehaviour.h"

namespace framework {

class WindowBase : public WindowBehaviour {
 public:
  /// Sorting orders up to this one open and close without animation.
  static constexpr int kAnimatedAbove = 90;

  std::vector<engine::Ref<engine::Button>> mAllButtonList;
  std::vector<engine::Ref<engine::Toggle>> mToggleList;
  std::vector<engine::Ref<engine::InputField>> mInputList;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
  engine::Ref<engine::CanvasGroup> mUIMask;
  engine::Ref<engine::SceneObject> mUIContent;
  /// Set by a window to open and close without animation.
  bool mDisableAnim = false;

  /// Binds the canvas group, the mask and the content. A derived window calls it before touching them.
  void OnAwake() override;
  /// Runs the open animation.
  void OnShow() override;
  /// Removes every handler this window registered.
  void OnDestroy() override;
  /// Alpha and hit blocking of the whole window.
  void SetVisible(bool isVisble) override;

  /// The mask's alpha, only while the single-mask setting is on.
  void SetMaskVisible(bool isVisble);
  /// Closes through the close animation; the window stays visible and clickable until it ends.
  void HideWindow();

  // Slides of the content along one axis from where it is, with the default ease.
  void LeftInAnimation(float movePos, float time, std::function<void()> callback = {});
  void LeftOutAnimation(float movePos, float time, std::function<void()> callback = {});
  void DownInAnimation(float movePos, float time, std::function<void()> callback = {});
  void DownOutAnimation(float movePos, float time, std::function<void()> callback = {});

  /// Makes `action` the button's only click handler; a null button is skipped.
  void AddButtonClickListener(engine::Button* btn, std::function<void()> action);
  /// Makes `action` the toggle's only value handler; a null toggle is skipped.
  void AddToggleClickListener(engine::Toggle* toggle, std::function<void(bool, engine::Toggle*)> action);
  /// Makes the two the field's only change and end-edit handlers; a null field is skipped.
  void AddInputFieldListener(engine::InputField* input,
                             std::function<void(const std::string&)> onChangeAction,
                             std::function<void(const std::string&)> endAction);

 protected:
  void InitializeBaseComponent();
  void ShowAnimation();
  void HideAnimation();
  void RemoveAllButtonListener();
  void RemoveAllToggleListener();
  void RemoveAllInputListener();

 private:
  bool Animated() const;
  void Slide(glm::vec2 by, float time, std::function<void()> callback);
};

}  // namespace framework

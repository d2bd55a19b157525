/*
 * Types out one chat-log line and, for a choice line, offers confirm and cancel once the text is
 * complete. The buttons are brought up from the typing tween's kill callback, so they appear
 * whether the text ran to its end or a tap completed it. Text cutting, length and typing speed
 * come from the portrait dialogue box, which keeps both kinds of dialogue in step.
 */
#include "game/Dialogue/HeadDialogueItem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Config/Configs.h"
#include "game/Dialogue/DialogueItem.h"

namespace game {

void HeadDialogueItem::UpdateData(const DialogueInfo& info, std::function<void()> confirmCall,
                                  std::function<void()> cancelCall) {
  // The kill comes before the buttons are hidden, because the callback of an unfinished choice
  // line shows them.
  if (typing_.IsActive()) typing_.Kill();
  onPlay = true;
  for (auto* b : {confirmBtn.GetOrNull(), cancelBtn.GetOrNull()})
    if (b) b->Object().SetActive(false);
  engine::Text* text = texCon.GetOrNull();
  if (!text) {
    onPlay = false;
    return;
  }
  text->SetRichText(true);
  text->SetString("");
  const std::string whole = info.con;
  const int length = VisibleLength(whole);
  const bool choice = info.isOption;
  engine::Ref<engine::Text> textRef(text);
  engine::Ref<HeadDialogueItem> self(this);
  typing_ = engine::Engine::Current()
                .Get<engine::Tweens>()
                .Value(
                    0.0f, static_cast<float>(length),
                    [textRef, whole](float shown) {
                      if (textRef) textRef->SetString(TypedPrefix(whole, static_cast<int>(shown)));
                    },
                    static_cast<float>(length) / DialogueItem::kTypeSpeed, engine::TweenTarget(*text))
                .SetEase(engine::Ease::Linear);
  // The callback outlives this call, so it takes its own copies of the text, the choice flag and
  // both calls, and checks its references before using them.
  typing_.OnKill([self, textRef, whole, choice, confirmCall = std::move(confirmCall),
                  cancelCall = std::move(cancelCall)] {
    if (textRef) textRef->SetString(whole);
    if (!self) return;
    self->onPlay = false;
    if (choice) self->ShowChoice(confirmCall, cancelCall);
  });
}

void HeadDialogueItem::ShowChoice(std::function<void()> confirmCall, std::function<void()> cancelCall) {
  engine::Button* confirm = confirmBtn.GetOrNull();
  engine::Button* cancel = cancelBtn.GetOrNull();
  engine::Text* text = texCon.GetOrNull();
  engine::SceneObject* under = text ? text->Object().Parent() : nullptr;
  engine::Ref<engine::Button> confirmRef(confirm), cancelRef(cancel);
  auto hideBoth = [confirmRef, cancelRef] {
    if (confirmRef) confirmRef->Object().SetActive(false);
    if (cancelRef) cancelRef->Object().SetActive(false);
  };
  // Moves a button only vertically, keeping the x and z of its layout. The text parent's position
  // is converted into the space of the button's own parent first: at y 40 there, the button is
  // placed at 40 - 115 = -75.
  auto place = [&](engine::Button* b, std::function<void()> call) {
    if (!b) return;
    if (under) {
      glm::vec3 p = b->Object().LocalPosition();
      glm::vec3 base = b->Object().Parent() ? b->Object().Parent()->InverseTransformPoint(under->Position())
                                            : under->Position();
      b->Object().SetLocalPosition({p.x, base.y - kButtonDrop, p.z});
    }
    // Listeners from an earlier choice are dropped, or one click would run the old call along with
    // the new one.
    b->OnClick().Clear();
    b->OnClick().Connect([call = std::move(call), hideBoth] {
      if (call) call();
      hideBoth();
    });
    b->Object().SetActive(true);
  };
  place(confirm, std::move(confirmCall));
  place(cancel, std::move(cancelCall));
}

// On a choice line the kill also brings up the buttons, through the callback set in UpdateData.
bool HeadDialogueItem::GetTextState() {
  if (!onPlay) return false;
  if (typing_.IsActive())
    typing_.Kill();
  else
    onPlay = false;
  return true;
}

}  // namespace game

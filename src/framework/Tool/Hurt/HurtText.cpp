/*
 * Switches the parts of pooled floating texts on and off and lays out their labels. Init returns a
 * text to its bare state, ShowIcon or Show turns on what one icon needs, and Recover stamps the
 * return time and queues the text with HurtTextMgr. Showing never hides an earlier icon, so Init
 * has to run between two uses.
 */
#include "framework/Tool/Hurt/HurtText.h"

#include "engine/scene/SceneObject.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"

namespace framework {

namespace {
// Switches the part's whole object, not just the component; an empty reference is skipped.
template <class C>
void ShowPart(const engine::Ref<C>& part, bool shown) {
  if (C* c = part.GetOrNull()) c->Object().SetActive(shown);
}

void Align(const engine::Ref<engine::Text>& label, float margin, engine::TextAlign alignment) {
  engine::Text* t = label.GetOrNull();
  if (!t) return;
  SetLabelMargin(*t, margin);
  t->SetAlignment(alignment);
}
}  // namespace

// The box is narrowed by `left` and its centre moved half as far, which keeps the right edge in
// place: in a parent 100 wide, a margin of 8 gives a width of 92 centred 4 to the right, spanning
// 8 to 100.
void SetLabelMargin(engine::Text& label, float left) {
  engine::RectBox& box = label.Box();
  box.SetAnchors(glm::vec2(0), glm::vec2(1));
  box.SetPivot(glm::vec2(0.5f));
  box.SetSizeDelta(glm::vec2(-left, box.SizeDelta().y));
  box.SetAnchoredPosition(glm::vec2(left * 0.5f, box.AnchoredPosition().y));
  label.MarkDirty();
}

// Reads back what SetLabelMargin stored; it means a margin only for a box stretched that way.
float LabelMargin(engine::Text& label) { return -label.Box().SizeDelta().x; }

void HurtText::Init() {
  ShowPart(spMeat, false);
  ShowPart(spCoin, false);
  ShowPart(spGems, false);
  Align(text, 0, engine::TextAlign::MiddleCenter);
}

void HurtText::ShowIcon(int icon) {
  Align(text, kIconMargin, engine::TextAlign::MiddleLeft);
  if (icon == 3)
    ShowPart(spGems, true);
  else if (icon == 2)
    ShowPart(spCoin, true);
  else if (icon == 1)
    ShowPart(spMeat, true);
}

void HurtText::Recover(float deltaTime) {
  recoverTime = HurtTextMgr::Now() + deltaTime;
  if (HurtTextMgr::This) HurtTextMgr::This->AddRecover(*this);
}

void InfoText::Init() {
  ShowPart(spGoods, false);
  ShowPart(spCoin, false);
  ShowPart(imgDialouge, false);
  ShowPart(dialougeTex, false);
  // Only the label component is disabled, its object stays as it is; Show enables it again for
  // icon 2.
  if (auto* label = text.GetOrNull()) label->SetEnabled(false);
  Align(text, 0, engine::TextAlign::MiddleCenter);
}

void InfoText::Show(int icon, const std::string& msg) {
  Align(text, kIconMargin, engine::TextAlign::MiddleLeft);
  if (icon == 3) {
    ShowPart(imgDialouge, true);
    ShowPart(dialougeTex, true);
    if (auto* bubble = dialougeTex.GetOrNull()) bubble->SetString(msg);
  } else if (icon == 2) {
    ShowPart(spCoin, true);
    if (auto* label = text.GetOrNull()) {
      label->SetEnabled(true);
      label->SetString(msg);
      label->SetColour(kYellow);
    }
  } else if (icon == 1) {
    ShowPart(spGoods, true);
  }
}

void InfoText::Recover(float deltaTime) {
  recoverTime = HurtTextMgr::Now() + deltaTime;
  if (HurtTextMgr::This) HurtTextMgr::This->AddRecover(*this);
}

}  // namespace framework

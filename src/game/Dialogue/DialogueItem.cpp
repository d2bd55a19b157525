/*
 * Types a line of dialogue into one box and keeps track of whether it is still typing. Spoken
 * lines and narration share one path: the previous typing tween is killed, the arrow, portrait and
 * name are set, and a new tween counts up visible characters while each step writes a longer
 * prefix of the rich text. The tween's kill callback writes the full text, clears onPlay and
 * starts the arrow bouncing, so a line that a tap cuts short ends in the same state as one typed
 * to its end.
 */
#include "game/Dialogue/DialogueItem.h"

#include <algorithm>

#include "engine/render/Atlases.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Utf8.h"
#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/Configs.h"

namespace game {
namespace {

engine::Tweens& TweenModule() { return engine::Engine::Current().Get<engine::Tweens>(); }

// Walks the text: tags (from '<' to the next '>') are copied whole, other characters one by one.
template <class F>
void Walk(const std::u32string& s, F visible) {
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == U'<') {
      std::size_t close = s.find(U'>', i);
      // A '<' with no '>' after it falls through and counts as a visible character, so the text is
      // kept and the loop still advances.
      if (close != std::u32string::npos) {
        visible(i, close + 1, false);
        i = close + 1;
        continue;
      }
    }
    visible(i, i + 1, true);
    ++i;
  }
}

void SetShown(engine::Component* c, bool on) {
  if (c) c->Object().SetActive(on);
}

}  // namespace

// Works on decoded code points, so a cut never lands inside a multi-byte character and "小蓝" counts
// as 2. For "<b>ab</b>c" and a count of 1 it keeps "<b>" and "a", drops "b", keeps "</b>" because
// one tag is open, and drops "c", giving "<b>a</b>".
std::string TypedPrefix(const std::string& text, int count) {
  const std::u32string s = engine::DecodeUtf8(text);
  std::u32string out;
  int shown = 0;
  int open = 0;  // tags opened in what is kept
  Walk(s, [&](std::size_t from, std::size_t to, bool isChar) {
    const bool closing = !isChar && s.compare(from, 2, U"</") == 0;
    // Past the cut only the closing tags of styles opened before it are kept, so they end as written.
    if (shown >= count && (isChar || !closing || open == 0)) return;
    out.append(s, from, to - from);
    if (isChar)
      ++shown;
    else
      open += closing ? -1 : 1;
  });
  return engine::EncodeUtf8(out);
}

int VisibleLength(const std::string& text) {
  int n = 0;
  Walk(engine::DecodeUtf8(text), [&](std::size_t, std::size_t, bool isChar) { n += isChar; });
  return n;
}

std::string DialogueItem::GetName(int index) {
  switch (index) {
    case 0:
      return "你";
    case 1:
      return "小蓝";
    case 2:
      return "迷失的冒险者";
    case 3:
      return "恢复精神的冒险者";
    default:
      return "无名氏";
  }
}

void DialogueItem::WhenStarted() { jtPos = glm::vec3(531, -367, 0); }

void DialogueItem::UpdateData(const DialogueInfo& info) { Fill(info, true); }
void DialogueItem::UpdatePBData(const DialogueInfo& info) { Fill(info, false); }

void DialogueItem::ShowPortrait(const std::string& address) {
  engine::Image* portrait = liHui.GetOrNull();
  if (!portrait) return;
  engine::SpriteRef sprite =
      address.empty() ? nullptr : engine::Engine::Current().Get<engine::Atlases>().Find(address);
  // An empty address ends up here as well, so a spoken line without a portrait is logged and its
  // picture hidden.
  if (!sprite) {
    framework::DebuggerXQ::LogError(this, "对话立绘不存在：" + address);
    portrait->Object().SetActive(false);
    return;
  }
  portrait->SetSprite(sprite);
  // Native size, shrunk evenly when it would not fit the box the layout gives the portrait.
  if (auto* box = portrait->Object().Get<engine::RectBox>()) {
    // The layout's size is remembered on the first portrait, because the size set below overwrites
    // it; later portraits would otherwise be fitted to the previous picture.
    if (portraitBox_ == glm::vec2(0)) portraitBox_ = box->SizeDelta();
    glm::vec2 native = sprite->size / std::max(sprite->pixelsPerUnit, 1e-3f);
    float fit = 1;
    // A native size of 800 by 900 in a box of 400 by 600 gives ratios 0.5 and 0.67, so fit is 0.5
    // and the portrait becomes 400 by 450. The 1.0 keeps small pictures from being enlarged.
    if (portraitBox_.x > 0 && portraitBox_.y > 0)
      fit = std::min({1.0f, portraitBox_.x / native.x, portraitBox_.y / native.y});
    box->SetSizeDelta(native * fit);
  }
  portrait->Object().SetActive(true);
}

void DialogueItem::Fill(const DialogueInfo& info, bool spoken) {
  // A line that replaces one still typing ends the old one first.
  if (typing_.IsActive()) typing_.Kill();
  // This and the two steps after it must follow the kill above: the old line's kill callback shows
  // the arrow, starts its bounce and clears onPlay, which would spoil the new line.
  RestartJT();
  SetShown(jt.GetOrNull(), false);
  onPlay = true;
  if (spoken) {
    ShowPortrait(info.liHuiSp);
    if (engine::Text* name = texName.GetOrNull()) {
      name->SetString(GetName(info.liHuiId));
      // The name sits on a plate: show the plate (its parent) when it has one.
      SetShown(name, true);
      if (auto* plate = name->Object().Parent(); plate && plate != &Object() && plate->Get<engine::Image>())
        plate->SetActive(true);
    }
  } else {
    SetShown(liHui.GetOrNull(), false);
    if (engine::Text* name = texName.GetOrNull()) {
      SetShown(name, false);
      // The parent counts as a plate only if it has an Image and is not this box itself; hiding it
      // otherwise could switch off the whole box along with the text.
      if (auto* plate = name->Object().Parent(); plate && plate != &Object() && plate->Get<engine::Image>())
        plate->SetActive(false);
    }
  }
  engine::Text* text = texCon.GetOrNull();
  if (!text) {
    // With nothing to type, onPlay must not stay set, or the next tap would be spent on completing
    // a line.
    onPlay = false;
    return;
  }
  text->SetRichText(true);
  text->SetString("");
  const std::string whole = info.con;
  const int length = VisibleLength(whole);
  engine::Ref<engine::Text> textRef(text);
  engine::Ref<DialogueItem> self(this);
  // The value runs evenly from 0 to the visible length at kTypeSpeed: 30 characters take 2
  // seconds, and after 1 second 15 are shown. The cast drops the fraction, so 7.9 still shows 7.
  typing_ = TweenModule()
                .Value(
                    0.0f, static_cast<float>(length),
                    [textRef, whole](float shown) {
                      if (textRef) textRef->SetString(TypedPrefix(whole, static_cast<int>(shown)));
                    },
                    static_cast<float>(length) / kTypeSpeed, engine::TweenTarget(*text))
                .SetEase(engine::Ease::Linear);
  typing_.OnKill([self, textRef, whole] {
    if (textRef) textRef->SetString(whole);
    if (!self) return;
    self->onPlay = false;
    if (engine::Image* arrow = self->jt.GetOrNull()) {
      arrow->Object().SetActive(true);
      arrow->Object().SetLocalPosition(self->jtPos);
      TweenModule()
          .MoveLocal(arrow->Object(), {self->jtPos.x, self->jtPos.y - 5}, 1.0f)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
  });
}

// Killing the tween runs the callback set in Fill, which completes the text. If onPlay is set
// without an active tween, only the flag is cleared, but the answer is still true, so the caller
// treats the tap as used.
bool DialogueItem::GetTextState() {
  if (!onPlay) return false;
  if (typing_.IsActive())
    typing_.Kill();
  else
    onPlay = false;
  return true;
}

void DialogueItem::RestartJT() {
  engine::Image* arrow = jt.GetOrNull();
  if (!arrow) return;
  // The bounce loops without end, so it has to be killed before the arrow is placed, or it would
  // move the arrow again.
  TweenModule().KillTarget(arrow->Object());
  arrow->Object().SetLocalPosition(jtPos);
}

}  // namespace game

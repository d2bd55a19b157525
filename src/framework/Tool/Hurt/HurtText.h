#pragma once
// Floating texts: a damage number with an optional icon (HurtText) and an information pop-up with an
// icon, a yellow text or a speech bubble (InfoText). HurtTextMgr pools both; a user takes one, shows
// it, animates it and hands it back with Recover.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace framework {

/// The label's left margin with an icon beside it, in its box's units.
inline constexpr float kIconMargin = 8.127199f;

/// The label's left margin: the box stretches over its parent's, inset by `left` on the left.
void SetLabelMargin(engine::Text& label, float left);
float LabelMargin(engine::Text& label);

class HurtText : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> text2;  // not used
  engine::Ref<engine::Text> text3;  // not used
  /// Place in the free list while free.
  int listIndex = -1;
  /// When it goes back to the pool, on HurtTextMgr::Now's clock; -1 while not handed back.
  float recoverTime = -1;
  engine::Ref<engine::SpriteRenderer> spMeat, spCoin, spGems;

  /// No icon, no margin, centred.
  void Init();
  /// Margin for an icon and midline-left alignment, then icon 3 gems, 2 coin or 1 meat (any other: none).
  void ShowIcon(int icon);
  /// Back to the pool `deltaTime` seconds from now.
  void Recover(float deltaTime);

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("text2", text2);
    v("text3", text3);
    v("spMeat", spMeat);
    v("spCoin", spCoin);
    v("spGems", spGems);
  }
  STEW_REFLECT(HurtText, engine::Component)
};

class InfoText : public engine::Component {
 public:
  /// The engine's standard yellow.
  static constexpr glm::vec4 kYellow{1, 0.92156863f, 0.015686275f, 1};

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> text2;  // not used
  engine::Ref<engine::Text> text3;  // not used
  int listIndex = -1;
  float recoverTime = -1;
  engine::Ref<engine::SpriteRenderer> spGoods, spCoin;
  /// The speech bubble and its text.
  engine::Ref<engine::Image> imgDialouge;
  engine::Ref<engine::Text> dialougeTex;

  /// Nothing shown, the label disabled, no margin, centred.
  void Init();
  /// Icon 3: the bubble saying `msg`; 2: the coin and `msg` in yellow; 1: the goods alone; else nothing.
  void Show(int icon, const std::string& msg);
  void Recover(float deltaTime);

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("text2", text2);
    v("text3", text3);
    v("spGoods", spGoods);
    v("spCoin", spCoin);
    v("imgDialouge", imgDialouge);
    v("dialougeTex", dialougeTex);
  }
  STEW_REFLECT(InfoText, engine::Component)
};

}  // namespace framework

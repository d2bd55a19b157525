#pragma once
// One dialogue box (a portrait box on the left or right, or narration): the portrait, the speaker's
// name, the text typed out at 15 characters a second, and the bouncing next-arrow once it is all shown.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

struct DialogueInfo;

/// The first `count` visible characters of a rich text, its tags kept whole (a cut never splits one).
std::string TypedPrefix(const std::string& text, int count);
/// Visible characters of a rich text (tags left out).
int VisibleLength(const std::string& text);

class DialogueItem : public engine::Component {
 public:
  /// Characters typed per second.
  static constexpr float kTypeSpeed = 15;

  engine::Ref<engine::RectBox> tf;
  /// Read by nothing; the window's full-screen button advances.
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Image> liHui;
  engine::Ref<engine::Image> jt;
  engine::Ref<engine::Text> texName;
  engine::Ref<engine::Text> texCon;
  /// The text is still being typed.
  bool onPlay = false;
  /// The arrow's rest position (local).
  glm::vec3 jtPos{531, -367, 0};

  /// Speaker number to name: 0 "你", 1 "小蓝", 2 "迷失的冒险者", 3 "恢复精神的冒险者", else "无名氏".
  static std::string GetName(int index);

  /// Fills the box with a spoken line: portrait, speaker's name, the text typed out.
  void UpdateData(const DialogueInfo& info);
  /// Fills the box with narration: no portrait, no name.
  void UpdatePBData(const DialogueInfo& info);
  /// While typing: completes the text and answers true. Otherwise false.
  bool GetTextState();
  /// Stops the arrow and puts it back at its rest position.
  void RestartJT();

  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("tf", tf);
    v("nextBtn", nextBtn);
    v("liHui", liHui);
    v("jt", jt);
    v("texName", texName);
    v("texCon", texCon);
  }
  STEW_REFLECT(DialogueItem, engine::Component)

 private:
  void Fill(const DialogueInfo& info, bool spoken);
  void ShowPortrait(const std::string& address);
  engine::Tween typing_;
  glm::vec2 portraitBox_{0};
};

}  // namespace game

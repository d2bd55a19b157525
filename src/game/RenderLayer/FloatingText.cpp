/*
 * Takes a text from the pool, puts it in place and starts its move and scale tweens, then asks the
 * pool text to recover itself. The order matters: the parent is settled before the world position
 * is set, and the local position is read after both, because the move tween works in the parent's
 * units.
 */
#include "game/RenderLayer/FloatingText.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/XQ_Tool.h"

namespace game::FloatingText {

namespace {
/// The object of the outermost canvas `o` lies in; null outside any.
engine::SceneObject* CanvasRoot(const engine::SceneObject& o) {
  engine::SceneObject* root = nullptr;
  // The walk goes on past the first canvas found, so with nested canvases the last one met wins.
  for (engine::SceneObject* p = o.Parent(); p; p = p->Parent())
    if (p->Get<engine::Canvas>()) root = p;
  return root;
}
}  // namespace

void PopupHurtText(const engine::SceneObject& from, const std::string& text, glm::vec3 pos, glm::vec4 color,
                   bool posRand, int icon) {
  if (!framework::HurtTextMgr::This) {
    framework::DebuggerXQ::LogError(&from, "没有跳字池:" + text);
    return;
  }
  framework::HurtText& hurt = framework::HurtTextMgr::This->Get();
  if (icon > 0) {
    hurt.ShowIcon(icon);
    if (icon == 1) color = glm::vec4(0, 1, 0, 1);
  }
  engine::SceneObject& object = hurt.Object();
  // Motion is in the parent's own units, where up is up.
  if (engine::SceneObject* layer = CanvasRoot(from)) {
    if (object.Parent() != layer) object.SetParent(layer, false);
    object.SetAsLastSibling();
  }
  object.SetActive(true);
  object.SetPosition(pos);
  if (auto* label = hurt.text.GetOrNull()) {
    label->SetString(text);
    label->SetColour(color);
  }
  glm::vec3 at = object.LocalPosition();
  if (posRand) {
    // The shift is written back at once, so the rise starts from the shifted x and goes straight
    // up.
    at.x += framework::XQ_Tool::Range(-30.0f, 30.0f);
    object.SetLocalPosition(at);
  }
  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  tweens.MoveLocal(object, glm::vec2(at.x, at.y + framework::XQ_Tool::Range(30.0f, 70.0f)), 0.68f)
      .SetEase(engine::Ease::OutBack);
  object.SetLocalScale(glm::vec3(kStartScale, kStartScale, 1));
  tweens.Scale(object, glm::vec2(kEndScale), 0.5f).SetEase(engine::Ease::OutBack);
  // 0.7 s lets both tweens finish first; the longer one takes 0.68 s.
  hurt.Recover(0.7f);
}

}  // namespace game::FloatingText

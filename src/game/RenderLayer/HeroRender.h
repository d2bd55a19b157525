#pragma once
// Draws one maze combatant inside the fight window: an image animated by a clip set, facing by the sign
// of its horizontal scale, fading when hit, and popping damage and heal numbers from the shared pool.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Tool/Frame/FrameList.h"
#include "game/Config/ConfigEnums.h"
#include "game/RenderLayer/FloatingText.h"

namespace game {

class HeroLogic;

class HeroRender : public engine::Component {
 public:
  /// A damage number grows from this scale to the next: the pop-up's template is drawn at its final size.
  static constexpr float kPopupStartScale = FloatingText::kStartScale;
  static constexpr float kPopupEndScale = FloatingText::kEndScale;

  std::weak_ptr<game::HeroLogic> HeroLogic;
  /// The picture that fades when hit.
  engine::Ref<engine::Image> self;
  /// Its clip set; the FrameList of its own object when empty.
  engine::Ref<framework::FrameList> frameList;
  engine::Ref<engine::SceneObject> effectTf;
  /// The facing used when a request says None.
  Direction curDir = Direction::Forward;
  /// Which way the drawing looks at a positive horizontal scale: Right, or Left for figures drawn
  /// looking left. A clip set says it for its figure (a HeroRender on the set's root).
  Direction drawnFacing = Direction::Right;

  /// Takes its clips from the clip set at "FrameAnimators/" + `frameName` (a combatant's castenName),
  /// kept as an inactive child. A missing set is logged and the clips stay as they were.
  void SetFrameList(const std::string& frameName, bool needRefresh);
  /// Plays the clip for `anName` facing `dir` (None: curDir). True when the clip is playing on the
  /// logic clock with `callback` at the end of each pass; false when nothing plays (an unlisted
  /// request, a missing clip, or an animator that is not stepped), and then the callback never runs.
  bool PlayAnimator(AnName anName, Direction dir, std::function<void()> callback = {});
  /// Whether the current clip starts again at its end (the next hit of an attack follows).
  void SetLoop(bool loop);
  void TakeDamageFade();
  /// A number from the floating-text pool at `pos`, rising and growing, back in the pool after 0.7 s.
  /// Icon 1 shows the meat and is always green.
  void PopupHurtText(const std::string& text, glm::vec3 pos, glm::vec4 color, bool posRand, int icon);
  void PopupInfoText(const std::string& text, glm::vec3 pos, int icon, float hideTime);
  void SetRoleLogic(std::shared_ptr<game::HeroLogic> obj);
  /// Stops the current clip and rewinds it.
  void PlayDie();
  /// Plays a clip by its full name, turning for Left and Right; another direction plays nothing.
  bool PlayAnimatorWithName(const std::string& anName, Direction dir, std::function<void()> callback = {});
  /// Where its numbers pop up: the middle of its picture's box, else its own position.
  glm::vec3 PopupPosition();
  /// The clip name a request would play ("" for none), facing `dir` as given.
  std::string ClipFor(AnName anName, Direction dir) const;

  /// A view that goes (its window closed) is no longer its combatant's view.
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("self", self);
    v("frameList", frameList);
    v("effectTf", effectTf);
    v("curDir", curDir);
    v("drawnFacing", drawnFacing);
  }
  STEW_REFLECT(HeroRender, engine::Component)

 private:
  enum class Turn { None, Normal, Attack };
  framework::FrameList* Clips() const;
  framework::FrameAnimator* Shown() const;
  bool Play(const std::string& clip, std::function<void()> callback);
  void Face(Direction dir, Turn rule);

  engine::Ref<engine::SceneObject> clipSet_;
};

/// Registers the render layer's component types by name.
void RegisterRenderLayerTypes();

}  // namespace game

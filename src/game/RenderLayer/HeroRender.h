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

namespace game {

class HeroLogic;

class HeroRender : public engine::Component {
 public:
  std::weak_ptr<game::HeroLogic> HeroLogic;
  engine::Ref<engine::Image> self;
  engine::Ref<framework::FrameList> frameList;
  engine::Ref<engine::SceneObject> effectTf;
  Direction curDir = Direction::Forward;

  void SetFrameList(const std::string& frameName, bool needRefresh);
  void PlayAnimator(AnName anName, Direction dir, std::function<void()> callback = {});
  void TakeDamageFade();
  void PopupHurtText(const std::string& text, glm::vec3 pos, glm::vec4 color, bool posRand, int icon);
  void PopupInfoText(const std::string& text, glm::vec3 pos, int icon, float hideTime);
  void SetRoleLogic(std::shared_ptr<game::HeroLogic> obj);
  void PlayDie();
  void PlayAnimatorWithName(const std::string& anName, Direction dir, std::function<void()> callback = {});

  template <class V>
  void Fields(V& v) {
    v("self", self);
    v("frameList", frameList);
    v("effectTf", effectTf);
    v("curDir", curDir);
  }
  STEW_REFLECT(HeroRender, engine::Component)
};

}  // namespace game

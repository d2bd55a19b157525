#include "game/RenderLayer/HeroRender.h"

namespace game {

// The combatant's view is being built.
void HeroRender::SetFrameList(const std::string&, bool) {}
void HeroRender::PlayAnimator(AnName, Direction, std::function<void()>) {}
void HeroRender::TakeDamageFade() {}
void HeroRender::PopupHurtText(const std::string&, glm::vec3, glm::vec4, bool, int) {}
void HeroRender::PopupInfoText(const std::string&, glm::vec3, int, float) {}
void HeroRender::SetRoleLogic(std::shared_ptr<game::HeroLogic> obj) { HeroLogic = obj; }
void HeroRender::PlayDie() {}
void HeroRender::PlayAnimatorWithName(const std::string&, Direction, std::function<void()>) {}

}  // namespace game

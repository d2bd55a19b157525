#pragma once
// The one floating damage-text step every view uses: a text from the shared pool at a point, rising
// and growing with an overshoot, handed back after 0.7 s. A view inside an interface canvas shows it
// in that canvas (above the windows in it); a view in the world shows it in the world.
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/SceneObject.h"

namespace game::FloatingText {

/// The pool's template is drawn at its final size: a text grows from this scale to the next.
inline constexpr float kStartScale = 1.0f;
inline constexpr float kEndScale = 1.5f;

/// Pops `text` at world point `pos` for the view `from`: icon > 0 shows that icon (icon 1 is always
/// green), `posRand` moves it up to 30 sideways; it rises 30 to 70 in 0.68 s and grows in 0.5 s. Without
/// the pool an error line names the text.
void PopupHurtText(const engine::SceneObject& from, const std::string& text, glm::vec3 pos, glm::vec4 color,
                   bool posRand, int icon);

}  // namespace game::FloatingText

/*
 * Writes a uniform local scale of 1 or 0, so showing a widget does not bring back any other scale.
 */
#include "framework/Tool/UIAnim/VexaAgent.h"

namespace framework {

void VexaAgent::SetVisible(engine::SceneObject& widget, bool visible) {
  widget.SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

}  // namespace framework

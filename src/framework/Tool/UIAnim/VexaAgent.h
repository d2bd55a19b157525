#pragma once
// Shows and hides a widget by its scale (1 or 0); the object stays active and keeps its layout.
#include "engine/scene/SceneObject.h"

namespace framework {

class VexaAgent {
 public:
  static void SetVisible(engine::SceneObject& widget, bool visible);
  /// Any widget component (button, text, slider, toggle, input field, image, scroll view): its object.
  static void SetVisible(engine::Component& widget, bool visible) { SetVisible(widget.Object(), visible); }
};

}  // namespace framework

#pragma once
// The map window's widget: the object that carries the node-map manager (and beside it the tracker).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace framework {
class WindowBase;
}

namespace HYUIFrameWork {

struct UIMapDataComponent : engine::Component {
  engine::Ref<engine::SceneObject> MapManagerTransform;

  /// The window has no handlers of its own to wire: its one control is bound on the layout.
  void InitComponent(framework::WindowBase*) {}

  template <class V>
  void Fields(V& v) {
    v("MapManagerTransform", MapManagerTransform);
  }
  STEW_REFLECT(UIMapDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

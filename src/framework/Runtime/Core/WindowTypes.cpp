/*
 * Makes the window table and the window settings known to the engine as reflected types, and the
 * event listener as a component type.
 */
#include "framework/Runtime/Core/WindowTypes.h"

#include "engine/core/Types.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/Runtime/Core/UISetting.h"
#include "framework/Runtime/Core/WindowConfig.h"
#include "framework/Tool/UIAnim/UIEventListener.h"

namespace framework {

void RegisterWindowTypes() {
  engine::Types::Register<WindowConfig>();
  engine::Types::Register<UISetting>();
  engine::ComponentTypes::Register<UIEventListener>();
}

}  // namespace framework

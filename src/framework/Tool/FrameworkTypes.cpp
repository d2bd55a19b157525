/*
 * Makes the XQ_Tool component type known to the engine's ComponentTypes registry.
 */
#include "framework/Tool/FrameworkTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/Tool/XQ_Tool.h"

namespace framework {
void RegisterFrameworkTypes() { engine::ComponentTypes::Register<XQ_Tool>(); }
}  // namespace framework

#pragma once
// Registers the overlap demo's selection, dragging and legend components by name.
namespace game {

void RegisterColliderDemoTypes();

}  // namespace game

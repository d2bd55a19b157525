#pragma once
// Registers the physics and navigation components by name, for templates.
namespace engine {
void RegisterPhysicsTypes();
}

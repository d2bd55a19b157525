#pragma once
// Registers the collider debug components by name and lets box colliders make their outlines as scene
// objects. The app calls it once at start-up.
namespace FixIntPhysics {

void RegisterColliderTypes();

}  // namespace FixIntPhysics

#pragma once
// Registers the scene services' component types by name (animation, floating texts, sound, pointer
// input); the app calls it once at start-up.
namespace framework {
void RegisterServiceTypes();
}

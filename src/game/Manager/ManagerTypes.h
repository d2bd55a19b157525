#pragma once
// Registers the start-up component and the scene services by name.
namespace game {
void RegisterManagerTypes();
}

#pragma once
// Registers the interface's component types by name, for templates (the app calls it once).
namespace engine {
void RegisterUiTypes();
}

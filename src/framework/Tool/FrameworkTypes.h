#pragma once
// Registers the framework's component types by name; the app calls it once at start-up.
namespace framework {
void RegisterFrameworkTypes();
}

#pragma once
// Registers the interface's component types by name, for templates, and the widgets' named operations
// (Button "Click", InputField "BeginEdit" and "EndEdit"). The app calls it once.
namespace engine {
void RegisterUiTypes();
}

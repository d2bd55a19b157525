#pragma once
// Registers the configuration records and the saved records held through a base, by name.
namespace game {
void RegisterDataTypes();
}

#pragma once
// Registers the game's component and record types by name, for templates, scenes and saves.
namespace game {
void RegisterGameTypes();
}

#pragma once
// Registers the sound components by name (the app calls this once at start-up).
namespace engine {
void RegisterAudioTypes();
}

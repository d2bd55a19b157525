#pragma once
// Registers the drawing components by name, for templates and scenes.
namespace engine {
void RegisterRenderTypes();
}

/*
 * Makes one registry call per component type; the list names each type explicitly, so a new one is
 * registered by this function only once a line for it is added.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Grid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterRenderTypes() {
  ComponentTypes::Register<Camera>();
  ComponentTypes::Register<CameraFollow>();
  ComponentTypes::Register<Grid>();
  ComponentTypes::Register<Tilemap>();
  ComponentTypes::Register<TilemapRenderer>();
  ComponentTypes::Register<SpriteRenderer>();
  ComponentTypes::Register<VirtualCamera>();
}

}  // namespace engine

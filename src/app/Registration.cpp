#include "app/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"

namespace app {

void RegisterTypes() {
  engine::RegisterAudioTypes();
  engine::RegisterRenderTypes();
}

}  // namespace app

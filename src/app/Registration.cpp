#include "app/Registration.h"

#include "engine/audio/AudioTypes.h"

namespace app {

void RegisterTypes() { engine::RegisterAudioTypes(); }

}  // namespace app

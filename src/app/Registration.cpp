#include "app/Registration.h"

#include "engine/audio/AudioTypes.h"
#include "framework/Tool/FrameworkTypes.h"

namespace app {

void RegisterTypes() {
  engine::RegisterAudioTypes();
  framework::RegisterFrameworkTypes();
}

}  // namespace app

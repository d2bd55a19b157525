/*
 * Enters AudioSource, the one sound component here, into the ComponentTypes registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterAudioTypes() { ComponentTypes::Register<AudioSource>(); }

}  // namespace engine

/*
 * Enters the component classes of the scene services in the engine's ComponentTypes registry. Each
 * class is registered by its own line and needs its complete type, hence the includes; a service
 * component added to this list needs both.
 */
#include "framework/Tool/ServiceTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/Audio/AudioMgr.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Frame/FrameList.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/Input/InputManager.h"

namespace framework {

void RegisterServiceTypes() {
  using engine::ComponentTypes;
  ComponentTypes::Register<FrameAnimator>();
  ComponentTypes::Register<FrameController>();
  ComponentTypes::Register<FrameList>();
  ComponentTypes::Register<HurtText>();
  ComponentTypes::Register<InfoText>();
  ComponentTypes::Register<HurtTextMgr>();
  ComponentTypes::Register<AudioController>();
  ComponentTypes::Register<AudioMgr>();
  ComponentTypes::Register<InputManager>();
}

}  // namespace framework

/*
 * Looks the input service up in the engine on each call.
 */
#include "playtest/HostGame.h"

#include "engine/platform/Input.h"

namespace playtest {

engine::Input& HostGame::GetInput() { return host_.GetEngine().Get<engine::Input>(); }

}  // namespace playtest

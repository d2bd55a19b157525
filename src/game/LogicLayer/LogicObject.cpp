/*
 * Pairs a logic object with its view through a checked handle, marks it alive and copies the
 * view's world position once.
 */
#include "game/LogicLayer/LogicObject.h"

#include "game/RenderLayer/RenderObject.h"

namespace game {

void LogicObject::SetRenderObject(RenderObject& view) {
  RenderObj = engine::Ref<RenderObject>(view);
  objectState = LogicObjectState::Survival;
  logicPosition = VInt3(FixMath::Float3(view.Object().Position()));
}

}  // namespace game

#include "game/GameTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ColliderDemo/ColliderDemoTypes.h"
#include "game/Data/DataTypes.h"
#include "game/LogicLayer/HeroManager.h"
#include "game/Manager/ManagerTypes.h"
#include "game/Maze/MazeFightManager.h"
#include "game/RenderLayer/HeroRender.h"
#include "game/UI/UIMazeFightWindow.h"
#include "game/UI/UIMazeStart.h"

namespace game {

void RegisterGameTypes() {
  engine::ComponentTypes::Register<MazeFightManager>();
  engine::ComponentTypes::Register<HeroRender>();
  RegisterColliderDemoTypes();
  RegisterDataTypes();
  RegisterLogicTypes();
  RegisterManagerTypes();
  RegisterUITypes();
  RegisterFightWindowTypes();
}

}  // namespace game

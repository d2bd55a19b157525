/*
 * Fills the engine's component registry for the whole game in one call. A few component types are
 * registered directly and the rest through one function per subsystem; no data passes between the
 * calls.
 */
#include "game/GameTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/Adventure/AdvManager.h"
#include "game/Buff/BuffManager.h"
#include "game/Building/BuildingRender.h"
#include "game/ColliderDemo/ColliderDemoTypes.h"
#include "game/Data/DataTypes.h"
#include "game/Dialogue/UIDialogue.h"
#include "game/Item/MoveScript.h"
#include "game/LogicLayer/HeroManager.h"
#include "game/LogicLayer/RoleManager.h"
#include "game/Loot/LootManager.h"
#include "game/Manager/ManagerTypes.h"
#include "game/Map/UIMap.h"
#include "game/MapScripts/MapManager.h"
#include "game/MapScripts/UIIsland.h"
#include "game/Maze/MazeFightManager.h"
#include "game/Maze/Restaurant.h"
#include "game/RenderLayer/HeroRender.h"
#include "game/RenderLayer/RoleRender.h"
#include "game/Roles/RoleWindows.h"
#include "game/UI/BagWindows.h"
#include "game/UI/UIMazeFightWindow.h"
#include "game/UI/UIMazeStart.h"

namespace game {

void RegisterGameTypes() {
  // Registered one by one here, without a group function of their own.
  engine::ComponentTypes::Register<MazeFightManager>();
  engine::ComponentTypes::Register<Restaurant>();
  engine::ComponentTypes::Register<MoveScript>();
  // Each group function lists its own types elsewhere, so a type added to an existing group needs
  // no change here. A new group needs both its call here and the header that declares it.
  RegisterBuffTypes();
  RegisterColliderDemoTypes();
  RegisterDataTypes();
  RegisterLogicTypes();
  RegisterManagerTypes();
  RegisterRenderLayerTypes();
  RegisterMapTypes();
  RegisterMapScriptsTypes();
  RegisterLootTypes();
  RegisterIslandWindowTypes();
  RegisterUITypes();
  RegisterDialogueTypes();
  RegisterBagWindowTypes();
  RegisterBuildingTypes();
  RegisterFightWindowTypes();
  RegisterRoleLogicTypes();
  RegisterRoleRenderTypes();
  RegisterAdventureTypes();
  RegisterRoleWindowTypes();
}

}  // namespace game

/*
 * Makes adventures at random from their configurations and keeps them in one dictionary, while the
 * component publishes itself through a static pointer as it is created.
 */
#include "game/Adventure/AdvManager.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/LogicLayer/RoleSquadLogic.h"

namespace game {

std::shared_ptr<AdvLogic> AdvManager::CreateAdv(glm::ivec3 crePos) {
  // The upper bound is exclusive, so this draws 1 or 2.
  const int configId = framework::XQ_Tool::Range(1, 3);
  auto config = ConfigConter::LoadAdvConfig(configId);
  if (!config) {
    framework::DebuggerXQ::LogError(this, "没有找到冒险配置:" + std::to_string(configId));
    return nullptr;
  }
  auto data = std::make_shared<AdvData>(*config, crePos);
  // Taken before the insertion: with two adventures held, the new one gets 3.
  data->ID = static_cast<int>(advDic.Size()) + 1;
  auto logic = std::make_shared<AdvLogic>(data);
  advDic.Add(data->ID, logic);
  return logic;
}

void AdvManager::WhenCreated() { This = this; }

void AdvManager::WhenDestroyed() {
  // Cleared just when it still points here, so destroying an older instance leaves a newer one
  // published.
  if (This == this) This = nullptr;
}

void RegisterAdventureTypes() { engine::ComponentTypes::Register<AdvManager>(); }

}  // namespace game

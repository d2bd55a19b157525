#pragma once
// One maze stage of a squad adventure: its record and the events met in it, in the order they come.
#include <memory>
#include <vector>

#include "game/Config/Configs.h"

namespace game {

class AdvLogic;
class EventBase;

class MazeLogic {
 public:
  MazeLogic(std::shared_ptr<MazeData> data, std::shared_ptr<AdvLogic> advLogic)
      : advLogic(std::move(advLogic)), data(std::move(data)) {}

  /// The adventure it belongs to, which holds it.
  std::weak_ptr<AdvLogic> advLogic;
  std::shared_ptr<MazeData> data;
  std::vector<std::shared_ptr<EventBase>> events;
};

}  // namespace game

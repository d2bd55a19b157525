#pragma once
// Steps every registered role on its own logic clock: frame time adds up, and while the next step's
// time lies strictly below the sum, every role of DataMgr::dicRole takes one step and the next step
// moves 0.066 s on. No cap on the steps of one frame. Holds the HP bar template role views need.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/Tool/Singleton.h"

namespace game {

class RoleLogic;

class RoleManager : public engine::Component, public framework::SingletionVimo<RoleManager> {
 public:
  static constexpr float kLogicStep = 0.066f;

  /// Frame time added up since start, and the time of the next logic step.
  float mAccLogicRunTiem = 0;
  float mNextLogicRunTiem = 0;
  /// Catalogue address of the HP bar template a role view makes when it starts.
  std::string HPCasten = "Casten/HPBar";
  /// Created empty; nothing uses it.
  engine::OrderedMap<int, std::shared_ptr<RoleLogic>> allRoles;

  /// Adds `frameTime` and runs the logic steps due; the number run.
  int Advance(float frameTime);
  void EachFrame() override;

  template <class V>
  void Fields(V& v) {
    v("HPCasten", HPCasten);
  }
  STEW_REFLECT(RoleManager, engine::Component)
};

/// Registers the role components by name.
void RegisterRoleLogicTypes();

}  // namespace game

#pragma once
// The start-up component. When started it connects the framework's services to the game, loads the save (or
// makes a new one), starts the configuration and recipe loads, binds the bag, plays the title music and opens
// the title window. Every rendered frame it runs the fixed logic steps that are due; when the application
// quits it stores the save under "PlayerData".
#include <memory>

#include "engine/scene/Component.h"
#include "game/Data/PlayerData.h"

namespace game {

class Init : public engine::Component {
 public:
  static constexpr const char* kSaveKey = "PlayerData";
  /// The toast of a save that could not be written.
  static constexpr const char* kSaveFailedTip = "存档失败，请检查存储空间";
  static constexpr const char* kTitleMusic = "BGM2";
  static constexpr float kTitleMusicFade = 10;

  /// The live save, the same object as DataMgr::data once started.
  std::shared_ptr<PlayerData> playerData;
  /// Rendered time since start, and the time the next logic step is due (seconds).
  float mAccLogicRunTiem = 0;
  float mNextLogicRunTiem = 0;

  void WhenStarted() override;
  /// Runs every due step: while the next step's time lies strictly below the accumulated time, with
  /// no cap on how many one frame runs.
  void EachFrame() override;
  void WhenQuitting() override;

  /// Connects the framework's services to the game: the older sound player's mute switches to the
  /// save's music and sound flags, the login-day operations to the preference store.
  static void ConnectServices();

  /// One logic step: buffs, timers, frame animators, adventures; then the clock moves on 66 ms.
  void LogicStep();

  STEW_REFLECT(Init, engine::Component)

 private:
  void LoadOrCreateSave();
};

}  // namespace game

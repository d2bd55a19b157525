#pragma once
// The title window: the dark shop with the hero and the pet, the title and the start button. Starting
// lights the room and, on a new story, opens the first dialogue through the "UIDialogue" slot.
#include "framework/Runtime/Base/WindowBase.h"
#include "game/UI/UIMazeStartDataComponent.h"

namespace game {

/// The name under which a missing dialogue window is logged.
inline constexpr std::string_view kDialogueWindow = "UIDialogue";

class UIMazeStart : public framework::WindowBase {
  STEW_WINDOW(UIMazeStart)
 public:
  /// Seconds of the room's light-up after the start button.
  static constexpr float kLightUpTime = 1.2f;
  /// Dialogue shown after the light-up on a new story.
  static constexpr int kFirstDialogue = 5;

  HYUIFrameWork::UIMazeStartDataComponent* dataCompt = nullptr;
  int curJqIndex = 0;

  /// Binds the widgets and the buttons and starts the figures' idle clips.
  void OnAwake() override;
  /// From story step 3 on the room is shown lit at once.
  void OnShow() override;
  void OnHide() override;

  /// Hides the title, its plate and the button, lights the room, then opens dialogue 5 on a new story.
  void OnStartGameButtonClick();
  // The door, the pot and the house lead to windows that come later; they log and do nothing yet.
  void OnMazeDoorButtonClick();
  void OnPotButtonClick();
  void OnHouseButtonClick() {}

  /// Story beat: stores `jqIndex` in the save, then plays the beat.
  void PlayJQ(int jqIndex, std::function<void()> callback = {});
  /// Story event.
  void PlayEvent(int eventId);
  /// Back from the maze: dialogue 10 and the hero walks back to the desk.
  void PlayerExitMaze();

  /// Brings the lit sprites to full opacity, the hero to white and the veil to clear over `duration`
  /// (0: at once); `done` runs when the veil is clear.
  void LightUp(float duration, std::function<void()> done = {});

  /// Opens the dialogue window on a dialogue id; the dialogue window fills it. While empty, opening
  /// logs kDialogueWindow as missing (once) and does nothing.
  static inline std::function<void(int)> dialogueOpener;
  static void OpenDialogue(int id);
  /// Fills the start-up's window slot so the start-up shows this window.
  static void RegisterStartupWindow();
};

void RegisterUITypes();

}  // namespace game

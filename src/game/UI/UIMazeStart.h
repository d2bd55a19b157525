#pragma once
// The title window: the dark shop with the hero, the pet and a guest, the title and the start button.
// Starting lights the room and, on a new story, opens the first dialogue. The dialogue lines drive the
// intro story through PlayJQ (beats, which store the story step) and PlayEvent; the maze door and the
// pot act by the story step, and the way back from the maze ends here (PlayerExitMaze).
#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"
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
  /// Dialogues the room opens: after the light-up on a new story, at the door on step 2, after the
  /// cooking on step 3, and on the way back from the maze.
  static constexpr int kFirstDialogue = 5;
  static constexpr int kGuestDialogue = 6;
  static constexpr int kCookedDialogue = 7;
  static constexpr int kHomeDialogue = 10;

  HYUIFrameWork::UIMazeStartDataComponent* dataCompt = nullptr;
  int curJqIndex = 0;

  /// Binds the widgets and the buttons and starts the figures' idle clips.
  void OnAwake() override;
  /// From story step 3 on the room is shown lit at once.
  void OnShow() override;
  void OnHide() override;

  /// Hides the title, its plate and the button, lights the room, then opens dialogue 5 on a new story.
  void OnStartGameButtonClick();
  /// Step 2: dialogue 6. Step 3 on: the hero walks to the door and enters the maze. Below: nothing.
  void OnMazeDoorButtonClick();
  /// Step 3: the hero walks to the pot, cooks, and dialogue 7 opens. Past 3 he only cooks.
  void OnPotButtonClick();
  /// From story step 3 on: the island (the title is hidden, kept).
  void OnHouseButtonClick();

  /// Story beat: stores `jqIndex` in the save, then plays the beat.
  void PlayJQ(int jqIndex, std::function<void()> callback = {});
  /// Story event: 1 the slime hops beside the hero, 2 the hint pulses on the door, 3 on the pot.
  void PlayEvent(int eventId);
  /// Back from the maze: dialogue 10 and the hero walks back to the desk.
  void PlayerExitMaze();

  /// Brings the lit sprites to full opacity, the hero to white and the veil to clear over `duration`
  /// (0: at once); `done` runs when the veil is clear.
  void LightUp(float duration, std::function<void()> done = {});

  /// Where the figures stop, as offsets from a prop or from the hero, in the room's layout units (x right,
  /// y up, from the figures' feet). They keep every figure on the floor beside the props and clear of the
  /// others: the figures are drawn 160 wide, so side by side they stand at least 130 apart.
  struct Stands {
    static constexpr glm::vec2 kSlimeByHero{-135, -8};       // event 1 and a lit room on showing
    static constexpr glm::vec2 kSlimeHopsToHero{-140, -16};  // beat 1
    static constexpr glm::vec2 kHeroAtDoor{140, -190};       // beat 3: the three meet in front of the door
    static constexpr glm::vec2 kSlimeAtDoor{280, -200};
    static constexpr glm::vec2 kGuestByHero{-150, 0};
    static constexpr glm::vec2 kHeroInDoorway{0, -70};   // entering the maze
    static constexpr glm::vec2 kHeroAtPot{-170, -30};    // beside the pot, stirring it
    static constexpr glm::vec2 kHeroBehindDesk{0, 130};  // back home, behind the counter
  };

  /// How far above a prop the hint stands.
  static constexpr float kHintRise = 56;
  /// Shows the hint above a prop's button and makes it pulse.
  void ShowHint(engine::Button* over);

  /// Opens the dialogue window on a dialogue id; the dialogue window fills it. While empty, opening
  /// logs kDialogueWindow as missing (once) and does nothing.
  static inline std::function<void(int)> dialogueOpener;
  static void OpenDialogue(int id);
  /// Fills the start-up's window slot so the start-up shows this window.
  static void RegisterStartupWindow();

 private:
  // The walk into the maze; while it runs, the door takes no more taps (each would enter again).
  engine::Tween doorWalk_;
};

void RegisterUITypes();

}  // namespace game

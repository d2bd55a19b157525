#pragma once
// The dialogue window of the maze road: one line at a time in a portrait box or as narration, choice
// lines, the letter, and the title window's story hooks. A tap while a line is typing completes it; the
// next tap goes on. The window closes at the end of the lines, on a target of -1 or past the last line,
// and at once for a dialogue that is missing or empty.
#include <memory>

#include "framework/Runtime/Base/WindowBase.h"
#include "game/Dialogue/UIDialogueDataComponent.h"

namespace game {

class DialogueConfig;
class DialogueItem;

class UIDialogue : public framework::WindowBase {
  STEW_WINDOW(UIDialogue)
 public:
  /// Vertical distance between two choice buttons.
  static constexpr float kOptionSpacing = 130;

  HYUIFrameWork::UIDialogueDataComponent* dataCompt = nullptr;
  DialogueItem* leftDia = nullptr;
  DialogueItem* rightDia = nullptr;
  /// The box of the current line.
  DialogueItem* curDiaItem = nullptr;
  /// Set by the story: the next tap shows the letter (and the one after hides it and goes on).
  bool needOpenLetter = false;
  int curIndex = 0;
  std::shared_ptr<const DialogueConfig> dialogueConfig;

  void OnAwake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  /// Plays dialogue record `id` from its first line; a missing or empty record closes the window.
  void LoadDialogueConfig(int id);
  /// Shows line `index`; -1 closes the window.
  void ShowDialogue(int index);
  void OnNextDiaButtonClick();
  void OnOptionBtnClick(int toIndex);
  /// Sets the letter flag (nothing calls it; the story sets the flag itself).
  void OpenLetter() { needOpenLetter = true; }

  /// Fills the title window's dialogue opener: pop this window up and load the dialogue.
  static void RegisterOpener();

 private:
  void Close();
  int LineCount() const;
};

void RegisterDialogueTypes();

}  // namespace game

#pragma once
// The dialogue window of the maze road: one line at a time in a portrait box or as narration, choice
// lines, the letter, and the title window's story hooks.
#include "framework/Runtime/Base/WindowBase.h"

namespace game {

class UIDialogue : public framework::WindowBase {
  STEW_WINDOW(UIDialogue)
 public:
  /// Set by the story: show the letter when the dialogue ends.
  bool needOpenLetter = false;
  int curIndex = 0;

  /// Plays dialogue record `id` from its first line.
  void LoadDialogueConfig(int id);
};

}  // namespace game

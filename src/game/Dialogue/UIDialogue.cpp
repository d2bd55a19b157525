#include "game/Dialogue/UIDialogue.h"

namespace game {

// The dialogue lines are being built.
void UIDialogue::LoadDialogueConfig(int) {}

}  // namespace game

#pragma once
// The island as a screen: the house on the title opens it (the Island tree, UIIsland and UIPublic), the
// bar's home button, the way out of the maze and a lost fight go back to the title, and a fight from
// the main building replaces it. Also the windows and role-view steps the island's taps lead to.
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "game/MapScripts/MapManager.h"

namespace game {

class UIMazeStart;
class RoleRender;

namespace IslandView {

/// The scene's island root ("Island"), or null.
engine::SceneObject* Root();
/// Whether the island is on screen.
bool Shown();
/// From the title: hides it (kept), shows the island, UIIsland and UIPublic.
void Show();
/// The island, UIIsland and UIPublic go; the title shows again. The title, or null when it cannot show.
UIMazeStart* ShowTitle();
/// The island and its bar go (what replaces it covers the screen).
void Hide();

/// What the island's taps open.
void OpenHotel();
void OpenAnalyze(int buildingUid);
/// A maze fight from the main building, without the node map.
void EnterFight();
/// The selling box's window for the box when it is not selling.
void OpenSellingBox(engine::SceneObject& box);

/// The group move's steps on a role view.
void SetRoleCell(RoleRender* view, glm::ivec3 cell);
void WalkRoleTo(RoleRender* view, glm::vec3 world, MoveDir dir);

}  // namespace IslandView
}  // namespace game

#include "game/Maze/MazeFightManager.h"

#include "framework/Tool/DebuggerXQ.h"

namespace game {

// The fight itself is being built; until then each way in says so in the log.
void MazeFightManager::EnterMaze() { framework::DebuggerXQ::Log(this, "迷宫尚未开放"); }
void MazeFightManager::EnterMazeFight() { framework::DebuggerXQ::Log(this, "迷宫战斗尚未开放"); }
void MazeFightManager::EnterMazeFightBoss() { framework::DebuggerXQ::Log(this, "迷宫战斗尚未开放"); }
void MazeFightManager::MazeFightEnd(bool) {}
void MazeFightManager::ExitMaze() {}
void MazeFightManager::CampfireEvent() {}

void MazeFightManager::WhenCreated() { This = this; }
void MazeFightManager::WhenDestroyed() {
  if (This == this) This = nullptr;
}

}  // namespace game

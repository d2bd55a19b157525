/*
 * Joins fixed names to the running engine's data folder, asked for again on each call; the files
 * themselves are neither created nor checked.
 */
#include "game/Manager/SceneServices.h"

#include "engine/scene/Engine.h"

namespace game {

namespace {
std::filesystem::path DataFolder() { return engine::Engine::Current().Settings().dataDir; }
}  // namespace

std::filesystem::path InformationManager::SavePath() { return DataFolder() / "Data.txt"; }
std::filesystem::path InformationManager::rankPath() { return DataFolder() / "Rank.txt"; }
std::filesystem::path InformationManager::SavePhone() { return DataFolder() / "phone"; }

}  // namespace game

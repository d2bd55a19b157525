#include "game/UI/UIMazeFightWindow.h"

namespace game {

// The fight window is being built.
void UIMazeFightWindow::OnAwake() { WindowBase::OnAwake(); }
void UIMazeFightWindow::OnShow() { WindowBase::OnShow(); }
void UIMazeFightWindow::OnHide() { WindowBase::OnHide(); }
void UIMazeFightWindow::InitWin(std::shared_ptr<MazeFight> fight) { mazeFight = std::move(fight); }
void UIMazeFightWindow::UpdatePlayerAllHP(int, int) {}
void UIMazeFightWindow::UpdateEnemyAllHP(int, int) {}
void UIMazeFightWindow::UpdateInfo(int, TurnState, const HeroLogic&) {}
MazeItemRender* UIMazeFightWindow::CreateItemRender(std::shared_ptr<MazeItem>) { return nullptr; }
MazeItemRender* UIMazeFightWindow::GridCreateItem(std::shared_ptr<MazeItem>, glm::vec2) { return nullptr; }
void UIMazeFightWindow::CookAn() {}
void UIMazeFightWindow::CookEnd(std::function<void()> callback) {
  if (callback) callback();
}
void UIMazeFightWindow::OpenEquipUI(MazeItemRender*) {}
void UIMazeFightWindow::UpdateStomachEquip(int, std::shared_ptr<MazeFood>) {}
void UIMazeFightWindow::ShowXinShou(int) {}
void UIMazeFightWindow::ShowEndRoundButton(bool) {}
void UIMazeFightWindow::SetEndRoundLabel(const std::string&) {}
std::vector<std::pair<glm::vec2, std::shared_ptr<MazeItem>>> UIMazeFightWindow::GridCells() const {
  return {};
}

}  // namespace game

void HYUIFrameWork::UIMazeFightWindowDataComponent::InitComponent(framework::WindowBase*) {}

// What a fight drops into its window's drop area: an ingredient for every hit the enemy survives, and
// at a win one ingredient for each entry of the enemy's drop list.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/UI/FightWindowFixture.h"

namespace {

using game::MazeItemRender;

class MazeFightDropsTest : public stewtest::FightWindowTest {
 protected:
  void SetUp() override {
    Start();
    game::DataMgr::data->fightXinShou = true;  // past the tutorial
    OpenFight();
    Seconds(2.5f);  // the intro
  }
  /// The loose item views in the window, in the order made.
  std::vector<MazeItemRender*> Loose() {
    std::vector<MazeItemRender*> out;
    for (auto* view : engine->GetScene().FindComponents<MazeItemRender>())
      if (!view->inBag && !view->isClone && view->itemData) out.push_back(view);
    return out;
  }
  bool Drops(const MazeItemRender& view) {
    const auto& ids = enemy->hurtDropItems;
    return !view.itemData->isFood && std::find(ids.begin(), ids.end(), view.itemData->itemID) != ids.end();
  }
};

TEST_F(MazeFightDropsTest, AHitTheEnemySurvivesDropsOneOfItsIngredients) {
  ASSERT_FALSE(enemy->hurtDropItems.empty());
  ASSERT_TRUE(Loose().empty());
  fight->PlayerAtkAction();
  Seconds(1.5f);  // the attack clip
  ASSERT_FALSE(enemy->isDie);
  auto loose = Loose();
  ASSERT_EQ(loose.size(), 1u);
  EXPECT_TRUE(Drops(*loose.front())) << loose.front()->itemData->itemID;
}

TEST_F(MazeFightDropsTest, AWinDropsOneIngredientForEachEntryOfTheEnemysDropList) {
  ASSERT_GE(enemy->hurtDropItems.size(), 2u);
  enemy->hp = 1;
  fight->PlayerAtkAction();
  for (int frame = 0; frame < 180 && !enemy->isDie; ++frame) Frames(1);  // the attack clip
  ASSERT_TRUE(enemy->isDie);
  EXPECT_TRUE(Loose().empty()) << "the killing hit drops nothing, the win a second later";
  Seconds(1.1f);
  EXPECT_EQ(fight->currentState, game::TurnState::FightEnd);
  auto loose = Loose();
  EXPECT_EQ(loose.size(), enemy->hurtDropItems.size());
  for (auto* view : loose) EXPECT_TRUE(Drops(*view)) << view->itemData->itemID;
}

}  // namespace

// The fight window over a fight made by hand: its widgets, the display operations the fight calls, the
// combatant views, the dropped items, the dish panel, the stomach slots, the tutorial and the hint.
#include "game/UI/FightWindowFixture.h"

namespace {

using stewtest::FightWindowTest;

/// Collects the names of the empty references a field list visits.
struct Unbound {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, engine::Ref<T>& ref) {
    if (!ref) names.push_back(name);
  }
};

TEST_F(FightWindowTest, OpensOverTheTitleWithEveryWidgetBound) {
  Start();
  OpenFight();
  ASSERT_TRUE(window->dataCompt);
  Unbound unbound;
  Data().Fields(unbound);
  EXPECT_TRUE(unbound.names.empty()) << ::testing::PrintToString(unbound.names);
  EXPECT_EQ(window->Canvas->SortingOrder(), 20);
  ASSERT_TRUE(window->bag);
  EXPECT_EQ(Bag().gridSlots.Size(), 9u);
  EXPECT_EQ(Bag().gridItemDic.Size(), 9u);
}

}  // namespace

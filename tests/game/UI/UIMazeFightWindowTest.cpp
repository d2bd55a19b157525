// The fight window over a fight made by hand: its widgets, the display operations the fight calls, the
// combatant views, the saved grid and the intro, the dropped items, the stomach slots, the dish panel,
// the tutorial, the hint and the pot.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/tween/Tweens.h"
#include "framework/Tool/Frame/FrameAnimator.h"
#include "game/RenderLayer/HeroRender.h"
#include "game/UI/FightWindowFixture.h"

namespace {

using game::MazeFood;
using game::MazeItem;
using game::TurnState;
using game::UIMazeFightWindow;
using stewtest::FightWindowTest;

/// Collects the names of the empty references a field list visits.
struct Unbound {
  // Filled in the order of the visit, and printed whole when the check fails, so one run names all
  // the missing widgets.
  std::vector<std::string> names;
  // A template, because the field list hands over references to different component types and one
  // visitor has to take them all.
  template <class T>
  void operator()(const char* name, engine::Ref<T>& ref) {
    if (!ref) names.push_back(name);
  }
};

// Relies on the slot's picture being its first child; the slot's own Image is the background that
// SpriteOf reads.
engine::Image* Icon(engine::Button* slot) { return slot->Object().Child(0)->Get<engine::Image>(); }

// Reads the Image on the widget's own object, which for a slot is the background that shows
// whether it is chosen.
std::string SpriteOf(engine::Component* widget) {
  return widget->Object().Get<engine::Image>()->SpriteName();
}

TEST_F(FightWindowTest, OpensWithEveryWidgetBoundAndANineCellGrid) {
  Start();
  OpenFight();
  ASSERT_TRUE(window->dataCompt);
  Unbound unbound;
  Data().Fields(unbound);
  EXPECT_TRUE(unbound.names.empty()) << ::testing::PrintToString(unbound.names);
  EXPECT_EQ(window->Canvas->SortingOrder(), 20);
  ASSERT_TRUE(window->bag);
  EXPECT_EQ(Bag().gridSlots.Size(), 9u);
  // The item table has an entry for each cell even with nothing in the bag, so its size tells
  // nothing about how many items there are.
  EXPECT_EQ(Bag().gridItemDic.Size(), 9u);
  // The first and last entries pin the order of the position lists, from Player1 up to Enemy5.
  EXPECT_EQ(window->playersPos.front(), Data().Player1Transform.GetOrNull());
  EXPECT_EQ(window->enemysPos.back(), Data().Enemy5Transform.GetOrNull());
  for (engine::Button* b :
       {Data().PlayerAtkButton.GetOrNull(), Data().CookButton.GetOrNull(), Data().EndRoundButton.GetOrNull()})
    EXPECT_GE(b->Object().Get<engine::RectBox>()->SizeDelta().y, 90) << b->Object().Name();
}

TEST_F(FightWindowTest, DisplayOperationsShowTheFightsNumbersAsGiven) {
  Start();
  OpenFight();
  // 40 of 100 has to come out as a fill of 0.4 below.
  pet->hunger = 40;
  pet->maxHunger = 100;
  const struct {
    TurnState state;
    const char* name;
    int energy;
  } cases[] = {{TurnState::PlayerTurn, "PlayerTurn", 3},
               {TurnState::EnemyTurn, "EnemyTurn", 0},
               {TurnState::EndTurn, "EndTurn", 1},
               {TurnState::FightEnd, "FightEnd", 2}};
  for (const auto& c : cases) {
    // The energy bar is 18 units wide per point, so 3 points give 54 and none gives 0. The values
    // do not follow from the turn states, which shows that the window displays what it is given.
    pet->energy = c.energy;
    window->UpdateInfo(3, c.state, *pet);
    EXPECT_EQ(Data().TurnText->String(), c.name);
    EXPECT_EQ(Data().PlayerPhstrImage->Box().SizeDelta().x, 18.0f * c.energy) << c.name;
  }
  EXPECT_EQ(Data().RoundText->String(), "第3回合");
  EXPECT_EQ(Data().HungerText->String(), "饱腹度40");
  EXPECT_FLOAT_EQ(Data().HungerImage->FillAmount(), 0.4f);

  window->UpdatePlayerAllHP(80, 100);
  // A maximum of zero is the edge case: 0/0 worked out as a float is not a number and would fail
  // the comparison with 0 below.
  window->UpdateEnemyAllHP(0, 0);
  EXPECT_EQ(Data().PlayerHpText->String(), "80/100");
  EXPECT_EQ(Data().EnemyHpText->String(), "0/0");
  // Four frames fall inside the bar's run and the eight after them go past its end, so the first
  // reading must lie strictly between the old and the new fill.
  Frames(4);
  const float midway = Data().PlayerHPImage->FillAmount();
  EXPECT_GT(midway, 0.8f);
  EXPECT_LT(midway, 1.0f) << "the bar runs down over 0.15 s";
  Frames(8);
  EXPECT_FLOAT_EQ(Data().PlayerHPImage->FillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(Data().EnemyHPImage->FillAmount(), 0.0f);
}

TEST_F(FightWindowTest, FightersStandOnTheirSlotsLinkedBothWaysUnderTheirBars) {
  Start();
  OpenFight({}, 13);
  Seconds(0.2f);  // past a turn to face the foe
  // Lets the pet and the enemy go through the same checks, each with its own slot, logic and
  // health bar.
  struct Side {
    engine::RectBox* slot;
    std::shared_ptr<game::HeroLogic> logic;
    engine::Image* bar;
  };
  for (const Side& s : {Side{Data().Player1Transform.GetOrNull(), pet, Data().PlayerHPImage.GetOrNull()},
                        Side{Data().Enemy1Transform.GetOrNull(), enemy, Data().EnemyHPImage.GetOrNull()}}) {
    // Exactly one child: the fighter's view and nothing left over beside it.
    ASSERT_EQ(s.slot->Object().ChildCount(), 1u);
    engine::SceneObject& view = *s.slot->Object().Child(0);
    auto* render = view.Get<game::HeroRender>();
    ASSERT_TRUE(render);
    // The view holds its logic weakly, hence the lock, and the logic points back at the view. Both
    // directions must name the same pair.
    EXPECT_EQ(render->HeroLogic.lock(), s.logic);
    EXPECT_EQ(s.logic->render, render);
    EXPECT_TRUE(view.ActiveInHierarchy());
    const float scale = s.logic->RoleData->scale;
    // Facing is done by the sign of the x scale, so only its size is compared with the role's
    // scale.
    EXPECT_FLOAT_EQ(std::abs(view.LocalScale().x), scale) << "the role's scale, facing either way";
    EXPECT_FLOAT_EQ(view.LocalScale().y, scale);
    // The pet is drawn looking right and the foes looking left, so both face each other unmirrored.
    EXPECT_GT(view.LocalScale().x * s.slot->Object().LocalScale().x, 0) << s.logic->RoleData->castenName;
    // Its clip set is the role's figure, and it idles.
    EXPECT_EQ(view.Get<engine::Image>()->SpriteName().rfind(
                  "figures/" + s.logic->RoleData->castenName + "Idle_", 0),
              0u);
    // Screen rectangles are x, y, width and height from the top left, with y growing downwards.
    // The bar's lower edge, y + w, must lie between 60 pixels above the figure's top and 10 pixels
    // below it.
    auto figure = engine::ScreenRectOf(*view.Get<engine::RectBox>());
    auto bar = engine::ScreenRectOf(s.bar->Box());
    ASSERT_TRUE(figure && bar);
    EXPECT_LT(bar->y + bar->w, figure->y + 10) << "the bar sits over the head";
    EXPECT_GT(bar->y + bar->w, figure->y - 60) << "and close to it";
  }
  EXPECT_FALSE(Data().RoleImage->Object().ActiveSelf()) << "the templates stay hidden";
}

TEST_F(FightWindowTest, ASavedGridComesBackOnTheCellCentresAndGrowsInWithTheIntro) {
  Start();
  engine::LogCapture log;
  // Covers the cases of a saved grid: two good items in the first and last row, among them an odd
  // order of keys, one key outside the nine cells, and a null entry.
  Grid saved;
  saved.Add(Key(2, 0), std::make_shared<MazeItem>(102, false));
  saved.Add(Key(5, 5), std::make_shared<MazeItem>(104, false));
  saved.Add(Key(1, 1), std::make_shared<MazeItem>(101, false));
  saved.Add(Key(0, 2), nullptr);
  OpenFight(saved);
  // This line comes from the item at (5, 5), which has no cell; it is reported and passed over
  // while the others are still placed.
  EXPECT_TRUE(Logged(log, "没找到对应的格子"));
  ASSERT_TRUE(Bag().ItemAt(2, 0));
  ASSERT_TRUE(Bag().ItemAt(1, 1));
  EXPECT_EQ(Bag().ItemAt(2, 0)->itemData->itemID, 102);
  EXPECT_FALSE(Bag().ItemAt(0, 2));
  // Items are placed at once but at scale zero, and no cell counts as showing its item until the
  // intro has run.
  EXPECT_EQ(Bag().ItemAt(1, 1)->Object().LocalScale().x, 0.0f);
  for (const auto& [key, slot] : Bag().gridSlots) EXPECT_FALSE(slot->HasItemShown());

  // Long enough for the whole intro, props included, so that the scales below are exactly 1.
  Seconds(2.5f);
  for (auto [row, col] : {std::pair{2, 0}, std::pair{1, 1}}) {
    game::MazeItemRender* item = Bag().ItemAt(row, col);
    EXPECT_EQ(item->Object().LocalScale().x, 1.0f);
    EXPECT_TRUE(Bag().Slot(row, col)->HasItemShown()) << row << "," << col;
    // Compares centres on screen, so the result does not depend on which parents the item and the
    // cell hang under.
    glm::vec2 gap = Centre(item->Object()) - Centre(Cell(row, col));
    EXPECT_LT(glm::length(gap), 1.0f) << "item on cell (" << row << ", " << col << ")";
  }
  EXPECT_FALSE(Bag().Slot(0, 0)->HasItemShown());
  // An empty cell keeps a see-through background. The tolerance allows for the rounding of a
  // colour channel.
  EXPECT_NEAR(Bag().Slot(0, 0)->bgImg->Colour().a, 0.62f, 1e-4f);
  for (engine::Image* prop :
       {Data().CaiDaoImage.GetOrNull(), Data().CaiDaoTaoImage.GetOrNull(), Data().DaiziImage.GetOrNull()})
    EXPECT_EQ(prop->Object().LocalScale().x, 1.0f) << prop->Object().Name();
  // The cell's own size is 50 while it measures 120 on the screen, so its parents enlarge it 2.4
  // times. Changing either number alone breaks the match with the item size.
  EXPECT_EQ(Cell(1, 1).Get<engine::RectBox>()->SizeDelta(), glm::vec2(50));
  auto cell = engine::ScreenRectOf(*Cell(1, 1).Get<engine::RectBox>());
  EXPECT_NEAR(cell->z, 120, 0.5f) << "cells are 120 units on screen";
}

TEST_F(FightWindowTest, DroppedItemsPopUpInTheDropAreaWithTheirOwnCopyOfTheExtras) {
  Start();
  OpenFight();
  engine::LogCapture log;
  // The test keeps this dish so that it can change it after the view has been made.
  auto source = std::make_shared<MazeFood>(211, std::vector<int>{104, 101});
  game::MazeItemRender* dish = window->CreateItemRender(source);
  game::MazeItemRender* mushroom = window->CreateItemRender(std::make_shared<MazeItem>(101, false));
  ASSERT_TRUE(dish && mushroom);
  EXPECT_TRUE(Logged(log, "额外加成食材id 104"));
  EXPECT_TRUE(Logged(log, "额外加成食材id 101"));
  auto* food = dynamic_cast<MazeFood*>(dish->itemData.get());
  ASSERT_TRUE(food);
  // The view has a different dish object, whose extras are equal by content. After the push below
  // the source has three extras while the view's dish keeps its two.
  EXPECT_NE(dish->itemData, source);
  EXPECT_EQ(food->extraFood, source->extraFood);
  source->extraFood->push_back(7);
  EXPECT_EQ(food->extraFood->size(), 2u) << "the view's dish does not share the list";
  // A plain item must not turn into a dish when it is copied.
  EXPECT_FALSE(dynamic_cast<MazeFood*>(mushroom->itemData.get()));
  EXPECT_EQ(mushroom->img->SpriteName(), "items/mushroom");
  EXPECT_EQ(dish->img->SpriteName(), "items/dish_fire_skewer");

  EXPECT_EQ(dish->Object().LocalScale().x, 0.0f);
  // The drops grow from zero scale, so size and place are read only once that is over.
  Seconds(0.45f);
  EXPECT_EQ(dish->Object().LocalScale().x, 1.0f);
  auto area = engine::ScreenRectOf(*Data().DropItemAreaTransform.GetOrNull());
  for (auto* view : {dish, mushroom}) {
    glm::vec2 c = Centre(view->Object());
    // Only the centre is held to the area here, with half a pixel of slack for rounding; the next
    // test checks whole rectangles.
    EXPECT_TRUE(c.x >= area->x - 0.5f && c.x <= area->x + area->z + 0.5f && c.y >= area->y - 0.5f &&
                c.y <= area->y + area->w + 0.5f)
        << view->Object().Name();
    EXPECT_FALSE(view->inBag);
  }
  // An id without a record gives no view, and the error names the id. Callers therefore have to
  // expect null.
  EXPECT_EQ(window->CreateItemRender(std::make_shared<MazeItem>(999, false)), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "999"));
}

TEST_F(FightWindowTest, DropsSpreadInsideTheAreaWhileThereIsRoomAndNeverLeaveIt) {
  for (glm::ivec2 screen : {glm::ivec2(1440, 1080), glm::ivec2(2520, 1080)}) {
    // A new screen size needs a new scene, so the old engine goes first and the rig's state is
    // cleared before Start builds again.
    engine.reset();
    Forget();
    Start(screen);
    OpenFight();
    auto area = engine::ScreenRectOf(*Data().DropItemAreaTransform.GetOrNull());
    ASSERT_TRUE(area);
    std::vector<game::MazeItemRender*> drops;
    // Always forty, however many fit, since a full area must still keep each drop inside.
    for (int i = 0; i < 40; ++i)
      drops.push_back(window->CreateItemRender(std::make_shared<MazeItem>(101, false)));
    // Before this the drops are still growing, and their rectangles would be too small to show an
    // overlap or an edge crossed.
    Seconds(0.45f);
    std::vector<glm::vec4> rects;
    for (auto* drop : drops) {
      ASSERT_TRUE(drop);
      auto r = engine::ScreenRectOf(*drop->Object().Get<engine::RectBox>());
      ASSERT_TRUE(r);
      EXPECT_TRUE(r->x >= area->x - 0.5f && r->y >= area->y - 0.5f &&
                  r->x + r->z <= area->x + area->z + 0.5f && r->y + r->w <= area->y + area->w + 0.5f)
          << screen.x << ": drop " << rects.size() << " leaves the area";
      rects.push_back(*r);
    }
    // As many drops as fit side by side and one above the other land clear of each other.
    const int room = static_cast<int>(area->z / rects[0].z) * static_cast<int>(area->w / rects[0].w);
    // Room is whole columns times whole rows: an area of 350 by 220 with drops of 100 by 100 holds
    // 3 times 2, so 6. Only the first that many drops must be clear of each other; later ones may
    // overlap. With fewer than four the check would say little.
    ASSERT_GE(room, 4);
    for (int i = 0; i < room; ++i)
      for (int j = 0; j < i; ++j) {
        glm::vec4 a = rects[static_cast<std::size_t>(i)], b = rects[static_cast<std::size_t>(j)];
        // Two rectangles are apart as soon as one lies wholly to the left, right, above or below
        // the other. Half a pixel lets neighbours touch.
        bool apart = a.x + a.z <= b.x + 0.5f || b.x + b.z <= a.x + 0.5f || a.y + a.w <= b.y + 0.5f ||
                     b.y + b.w <= a.y + 0.5f;
        EXPECT_TRUE(apart) << screen.x << ": drops " << j << " and " << i << " land on each other";
      }
  }
}

TEST_F(FightWindowTest, AStomachSlotShowsItsDishAndTheChosenOneItsDescription) {
  Start();
  OpenFight();
  // Only the middle slot holds a dish, so one press meets a filled slot and the next an empty one.
  pet->equipFoods = {nullptr, std::make_shared<MazeFood>(203, std::nullopt), nullptr};
  // The expected sprites are read from the window's own two samples, so the test holds when the
  // art is renamed.
  const std::string lit = Data().SelSpriteRenderer->SpriteName(),
                    plain = Data().UnSelSpriteRenderer->SpriteName();
  Data().StomachSButton->Click();
  EXPECT_EQ(pet->curFoodIndex, 1);
  EXPECT_EQ(Data().FoodInfoText->String(), "攻击力+2");
  std::vector<std::string> sprites;
  for (engine::Button* b : window->stomachBtns) {
    sprites.push_back(SpriteOf(b));
    EXPECT_EQ(b->Object().Get<engine::RectBox>()->SizeDelta(), glm::vec2(80)) << "the sprite's own size";
  }
  EXPECT_EQ(sprites, (std::vector<std::string>{plain, lit, plain}));
  // An empty slot can be chosen too: the index moves on, and the text of the former dish must be
  // cleared.
  Data().StomachTButton->Click();
  EXPECT_EQ(pet->curFoodIndex, 2);
  EXPECT_EQ(Data().FoodInfoText->String(), "");

  // The icon follows the dish passed in. The pet's own slot 0 is still null here, so the call does
  // not look there.
  window->UpdateStomachEquip(0, std::make_shared<MazeFood>(201, std::nullopt));
  EXPECT_TRUE(Shown(Icon(window->stomachBtns[0])));
  EXPECT_EQ(Icon(window->stomachBtns[0])->SpriteName(), "items/dish_mushroom_soup");
  window->UpdateStomachEquip(0, nullptr);
  EXPECT_FALSE(Shown(Icon(window->stomachBtns[0])));
}

TEST_F(FightWindowTest,
       AStomachSlotsLabelHoldsEachEffectWholeClearOfTheBannerUntilATapElsewhereOrTheTurnsEnd) {
  // The narrower screen leaves the label the least room beside the banner.
  Start({1440, 1080});
  OpenFight();
  engine::Text& text = *Data().FoodInfoText.GetOrNull();
  // The plate is the text's parent, so its rectangle is the one that must stay off the banner.
  engine::SceneObject& plate = *text.Object().Parent();
  auto rect = [](engine::SceneObject& o) { return *engine::ScreenRectOf(*o.Get<engine::RectBox>()); };
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  auto overlap = [](glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  };
  EXPECT_FALSE(window->DishInfoShown());
  // Goes through the dishes 201 to 214, since one long description is enough to wrap or spill
  // over. The slot's dish is replaced and the button pressed again each time, because the press is
  // what shows the text.
  for (int id = 201; id <= 214; ++id) {
    auto record = game::ConfigConter::foodCfg.at(id);
    pet->equipFoods = {nullptr, std::make_shared<MazeFood>(id, std::nullopt), nullptr};
    Data().StomachSButton->Click();
    Frames(1);
    ASSERT_TRUE(window->DishInfoShown()) << id;
    EXPECT_TRUE(plate.Get<engine::Image>()->Object().ActiveInHierarchy()) << "the text stands on its plate";
    text.CaretPosition(text.String().size());  // lays the text out
    // A comma separates the parts of a description, so one comma means two lines. More lines than
    // parts would mean that a part was wrapped.
    const int parts = 1 + static_cast<int>(std::count(record->des.begin(), record->des.end(), ','));
    EXPECT_EQ(text.LineCount(), parts) << record->des << ": each part whole on its own line";
    // Lines times the shown font size times the line spacing gives the height of the text, which
    // has to fit its box.
    EXPECT_LE(static_cast<float>(text.LineCount() * text.ShownSize()) * text.LineSpacing(),
              text.Object().Get<engine::RectBox>()->Rect().Size().y)
        << record->des;
  }
  for (const char* other : {"RoundBanner", "TurnText"})
    EXPECT_FALSE(overlap(rect(plate), rect(*window->nodula->FindDeep(other)))) << other;

  // Tap sends a press through the engine's input, unlike Click, which calls the button directly.
  // It is needed here because putting the label away depends on where the pointer came down; the
  // tap on the slot must not count as elsewhere.
  Tap(Centre(Data().StomachSButton->Object()));
  EXPECT_TRUE(window->DishInfoShown()) << "a tap on a slot shows that slot's dish";
  Tap({700, 760});
  EXPECT_FALSE(window->DishInfoShown()) << "a tap elsewhere puts the label away";
  Data().StomachSButton->Click();
  ASSERT_TRUE(window->DishInfoShown());
  // The label is opened again first, so that it is the change of turn that puts it away and not
  // the earlier tap.
  window->UpdateInfo(1, TurnState::EnemyTurn, *pet);
  EXPECT_FALSE(window->DishInfoShown()) << "the player's turn ended";
}

TEST_F(FightWindowTest, TheDishPanelNamesTheDishAndItsEffect) {
  Start();
  OpenFight();
  game::MazeItemRender* dish = window->CreateItemRender(std::make_shared<MazeFood>(209, std::nullopt));
  ASSERT_TRUE(dish);
  // Opened directly instead of by a tap, so there is no need to wait until the drop has popped up.
  window->OpenEquipUI(dish);
  auto& panel = Data().FoodBagTransform->Object();
  EXPECT_EQ(panel.FindDeep("Title")->Get<engine::Text>()->String(), "森林派");
  // The panel gives both parts of the effect in one string, comma included.
  EXPECT_EQ(panel.FindDeep("DishEffectText")->Get<engine::Text>()->String(),
            "恢复12点生命,回合结束后恢复4点生命");
}

TEST_F(FightWindowTest, TheDishPanelPreviewsInOneEmptySlotAndGivesTheDishBackWhenItCannotBePlaced) {
  Start();
  OpenFight();
  // Two empty slots and a taken one, so the previews can move between slots and also meet one they
  // must not overwrite.
  pet->equipFoods = {nullptr, nullptr, std::make_shared<MazeFood>(203, std::nullopt)};
  game::MazeItemRender* dish = window->CreateItemRender(std::make_shared<MazeFood>(211, std::nullopt));
  Seconds(0.5f);
  dish->btn->Click();
  EXPECT_TRUE(Shown(Data().FoodBagTransform.GetOrNull()));
  // The view itself moves under the panel, and its click handler is taken off for as long as it is
  // there.
  EXPECT_EQ(dish->Object().Parent(), &Data().FoodBagTransform->Object());
  EXPECT_EQ(dish->btn->OnClick().Count(), 0u) << "a second tap does nothing";
  // Slot 0 is already the target, but nothing is previewed until a slot is pressed, as the first
  // list of previews shows.
  EXPECT_EQ(window->equipIndex, 0) << "slot 0 is the target before any choice";

  auto previews = [&] {
    // Turns the preview slots into item ids, with 0 for an empty one, so that a whole state can be
    // compared at once.
    std::vector<int> ids;
    for (const auto& f : window->tempEquip) ids.push_back(f ? f->itemID : 0);
    return ids;
  };
  auto icons = [&] {
    std::vector<bool> shown;
    for (engine::Button* b : window->equipStomachBtns) shown.push_back(Shown(Icon(b)));
    return shown;
  };
  // The previews start as a copy of what the pet has equipped.
  EXPECT_EQ(previews(), (std::vector<int>{0, 0, 203}));
  Data().EquipStomachFButton->Click();
  EXPECT_EQ(previews(), (std::vector<int>{211, 0, 203}));
  Data().EquipStomachSButton->Click();
  EXPECT_EQ(previews(), (std::vector<int>{0, 211, 203})) << "choosing slot 1 takes back the slot-0 preview";
  EXPECT_EQ(icons(), (std::vector<bool>{false, true, true}));
  // Pressing the taken slot still moves the target to 2 and takes back the preview in slot 1, but
  // dish 203 stays where it is.
  Data().EquipStomachTButton->Click();
  EXPECT_EQ(previews(), (std::vector<int>{0, 0, 203})) << "an occupied slot is not previewed";
  EXPECT_EQ(window->equipIndex, 2);
  // Eating is a target of its own beside the three slots. Choosing it lights its button and leaves
  // all three slot backgrounds plain.
  Data().EatFoodGridButton->Click();
  EXPECT_EQ(window->equipIndex, UIMazeFightWindow::kEatIndex);
  EXPECT_TRUE(Shown(Icon(Data().EatFoodGridButton.GetOrNull())));
  EXPECT_EQ(SpriteOf(Data().EatFoodGridButton.GetOrNull()), Data().SelSpriteRenderer->SpriteName());
  for (engine::Button* b : window->equipStomachBtns)
    EXPECT_EQ(SpriteOf(b), Data().UnSelSpriteRenderer->SpriteName());

  // A full pet cannot eat: the dish goes back to the drop area, to be tapped again.
  pet->hunger = pet->maxHunger;
  Data().PutButton->Click();
  EXPECT_FALSE(Shown(Data().FoodBagTransform.GetOrNull()));
  EXPECT_EQ(dish->Object().Parent(), &Data().GridParentTransform->Object());
  // Exactly one handler: with none the dish could not be tapped again, and with two a tap would
  // open the panel twice.
  EXPECT_EQ(dish->btn->OnClick().Count(), 1u);

  // Closed without a choice: back again; opened and put at once: it goes into a slot and the view goes.
  dish->btn->Click();
  Data().CloseButton->Click();
  EXPECT_EQ(dish->Object().Parent(), &Data().GridParentTransform->Object());
  // The reference goes empty when the view is destroyed. The raw pointer does not, so it must not
  // be used after the dish is put away.
  engine::Ref<game::MazeItemRender> view(dish);
  dish->btn->Click();
  // Opening the panel sets the target back to slot 0, although eating was the last choice.
  EXPECT_EQ(window->equipIndex, 0);
  // The pet is still full, which stops it from eating but not from equipping, so the dish goes
  // into the empty slot 0.
  Data().PutButton->Click();
  // The view's destruction is checked a frame later, not inside the click.
  Frames(1);
  EXPECT_FALSE(view) << "the equipped dish's view is gone";
  EXPECT_FALSE(Shown(Data().FoodBagTransform.GetOrNull()));
}

TEST_F(FightWindowTest, TheFirstFightOfASaveOpensTheTutorialWhosePagesReadAsGiven) {
  Start();
  // The flag in the save decides whether the tutorial opens. It is set as soon as the window
  // opens, before a single page has been turned.
  ASSERT_FALSE(game::DataMgr::data->fightXinShou);
  OpenFight();
  EXPECT_TRUE(game::DataMgr::data->fightXinShou);
  auto* panel = Data().XinShouButton.GetOrNull();
  engine::Text& tip = *Data().TipText;
  EXPECT_TRUE(Shown(panel));
  // The length is in bytes: 3 for the number, dot and space, 12 for four characters of three bytes
  // in UTF-8, and 2 for the line break, so 17.
  EXPECT_EQ(UIMazeFightWindow::kXinShouPages[0].substr(0, 17), "1. 战斗基础\r\n");

  // Each tap turns one page, and the tap on the last page hides the panel, so the loop ends with
  // it closed.
  for (size_t page = 0; page < UIMazeFightWindow::kXinShouPages.size(); ++page) {
    EXPECT_TRUE(Shown(panel)) << "page " << page;
    EXPECT_EQ(tip.String(), UIMazeFightWindow::kXinShouPages[page]);
    // Builds the glyphs of the current text; the count of missing ones below belongs to this page.
    tip.Mesh();
    EXPECT_EQ(tip.MissingGlyphs(), 0) << "page " << page << ": a CR LF is one break, drawn as nothing";
    panel->Click();
  }
  EXPECT_FALSE(Shown(panel)) << "the sixth tap hides it";

  // The next fight of the save opens without it; the button brings back the first page.
  framework::UIModule::Instance().DestroyWindow<UIMazeFightWindow>();
  // Gives the old window a frame to go before a new one is opened. The save stays, and with it the
  // flag.
  Frames(1);
  OpenFight();
  EXPECT_FALSE(Shown(Data().XinShouButton.GetOrNull()));
  Data().OpenXinShouButton->Click();
  EXPECT_TRUE(Shown(Data().XinShouButton.GetOrNull()));
  EXPECT_EQ(Data().TipText->String(), UIMazeFightWindow::kXinShouPages[0]);
}

TEST_F(FightWindowTest, TheHintToggleAlwaysOffersTheOppositeOfWhatShows) {
  Start();
  OpenFight();
  auto* hint = Data().BagTipText.GetOrNull();
  // The label says what a press would do, so it reads "close" while the hint is showing and "open"
  // while it is hidden.
  auto* label = Data().OpenTipButton->Object().Child(0)->Get<engine::Text>();
  ASSERT_TRUE(game::DataMgr::data->bagTipShow);
  EXPECT_TRUE(Shown(hint));
  EXPECT_EQ(label->String(), "关闭提示");
  // Three presses cover both directions and come back to hidden. The flag in the save, the hint
  // and the label have to change together each time.
  for (bool shownAfter : {false, true, false}) {
    Data().OpenTipButton->Click();
    EXPECT_EQ(game::DataMgr::data->bagTipShow, shownAfter);
    EXPECT_EQ(Shown(hint), shownAfter);
    EXPECT_EQ(label->String(), shownAfter ? "关闭提示" : "打开提示");
  }
}

TEST_F(FightWindowTest, TheEndRoundButtonHidesWhenPressedAndTheFightShowsAndRelabelsIt) {
  Start();
  OpenFight();
  auto* button = Data().EndRoundButton.GetOrNull();
  // Shown explicitly, so the test does not rest on how the fight left the button when it opened.
  window->ShowEndRoundButton(true);
  button->Click();
  EXPECT_FALSE(Shown(button));
  // The press hid the button, and it takes this call to bring it back. Setting the label below
  // changes the text only.
  window->ShowEndRoundButton(true);
  window->SetEndRoundLabel("返回地图");
  EXPECT_TRUE(Shown(button));
  EXPECT_EQ(Data().EndRoundText->String(), "返回地图");
}

TEST_F(FightWindowTest, AnAttackWithoutEnergyIsToldByTheToastAndOnlyThen) {
  Start();
  OpenFight();
  std::vector<std::string> tips;
  // Catches the toasts as plain strings, so the test can tell both their wording and their number.
  framework::UIModule::Instance().SetTipHandler([&](const std::string& tip) { tips.push_back(tip); });
  // One point is just enough for one attack, which leaves the energy at 0 for the second press.
  pet->energy = 1;
  Data().PlayerAtkButton->Click();
  EXPECT_TRUE(tips.empty()) << "an attack with energy left needs no word";
  // The attack plays out over time, and the second press must come when it is over and the turn is
  // still the player's.
  Seconds(2.0f);
  ASSERT_EQ(pet->energy, 0);
  Data().PlayerAtkButton->Click();
  EXPECT_EQ(tips, std::vector<std::string>{std::string(UIMazeFightWindow::kNoEnergyTip)});
  // The energy is still 0 here, so only the turn can be what keeps the button silent.
  fight->currentState = TurnState::EnemyTurn;
  Data().PlayerAtkButton->Click();
  EXPECT_EQ(tips.size(), 1u) << "out of the player's turn the button does nothing, and says nothing";
}

TEST_F(FightWindowTest, ThePotBoilsOnceOnTheLogicClockBeforeTheCookEnds) {
  Start();
  OpenFight();
  auto* bagPot = Data().BagGuoImage.GetOrNull();
  auto* pot = Data().UseGuoImage.GetOrNull();
  // Starting to cook swaps the pots by fading: the one in the bag goes out while the one in use
  // comes in.
  window->CookAn();
  Seconds(0.35f);
  EXPECT_EQ(bagPot->Colour().a, 0.0f);
  EXPECT_EQ(pot->Colour().a, 1.0f);
  int ended = 0;
  // The end is reported through the callback, which counts its calls so that a second one would be
  // noticed.
  window->CookEnd([&] { ++ended; });
  // A set keeps each sprite name once, so its size is the number of different frames seen.
  std::set<std::string> shown;
  // Samples every second frame for 60 frames; during all of them the callback must not have run.
  for (int i = 0; i < 30; ++i) {
    Frames(2);
    shown.insert(pot->SpriteName());
  }
  EXPECT_GE(shown.size(), 3u) << "the boil runs through its frames";
  EXPECT_EQ(ended, 0) << "not before the boil and the fade";
  // Past the boil and the fade back: the callback has run exactly once and the two pots have
  // changed places again.
  Seconds(1.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(bagPot->Colour().a, 1.0f);
  EXPECT_EQ(pot->Colour().a, 0.0f);
}

TEST_F(FightWindowTest, TheBackdropCoversWideScreensAndKeepsTheStageLine) {
  // Up to a width of 1920 the backdrop keeps scale 1. Wider screens enlarge it by width over 1920,
  // so 2520 gives 1.3125.
  const struct {
    glm::ivec2 screen;
    float scale;
  } cases[] = {{{1440, 1080}, 1.0f}, {{1920, 1080}, 1.0f}, {{2520, 1080}, 2520.0f / 1920}};
  for (const auto& c : cases) {
    Start(c.screen);
    OpenFight();
    Frames(2);
    EXPECT_FLOAT_EQ(Data().GrassMapTransform->Object().LocalScale().x, c.scale) << c.screen.x;
    auto sky = engine::ScreenRectOf(*Data().SkyRectTransform.GetOrNull());
    // The sky has to reach both side edges, with half a pixel allowed for rounding.
    EXPECT_LE(sky->x, 0.5f);
    EXPECT_GE(sky->x + sky->z, c.screen.x - 0.5f) << "no bare edge at " << c.screen.x;
    // Each round builds a scene of its own, so the engine is dropped and the rig cleared before
    // the next Start.
    engine.reset();
    Forget();
  }
}

}  // namespace

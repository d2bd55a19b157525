// The maze combatant's view: clips by request and facing, the four fighters' clip sets, turning by the
// drawing's own facing, the hit fade and the floating numbers.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/Tool/Frame/FrameAnimator.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Frame/FrameList.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "game/Config/RecordPackage.h"
#include "game/RenderLayer/HeroRender.h"

namespace {

using game::AnName;
using game::Direction;
using game::HeroRender;

// Each test builds its own engine, so views, managers and popped texts do not carry over from one
// test to the next. A test makes a view, sends it requests and runs frames before it reads
// anything that changes with time.
class HeroRenderTest : public ::testing::Test {
 protected:
  // `game` is constructed before this body runs although it is declared at the end of the class,
  // so the scene is already there to take the two managers.
  HeroRenderTest() {
    auto& scene = game.engine->GetScene();
    scene.Create("FrameController").Add<framework::FrameController>();
    scene.Create("HurtTextMgr").Add<framework::HurtTextMgr>();
  }
  // The image, animator and clip list go on before HeroRender, and the set is loaded last. The
  // scene owns the object, so callers keep only the reference.
  HeroRender& View(const std::string& set) {
    engine::SceneObject& object = game.engine->GetScene().Create(set + "View");
    object.Add<engine::Image>();
    object.Add<framework::FrameAnimator>();
    object.Add<framework::FrameList>();
    auto& render = object.Add<HeroRender>();
    render.SetFrameList(set, true);
    return render;
  }
  static framework::FrameAnimator& Shown(HeroRender& r) {
    return *r.Object().Get<framework::FrameAnimator>();
  }
  // Steps are fixed at 1/60 s, so the waits below convert directly: 12 frames are 0.2 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.engine->Frame(1.0 / 60);
  }

  stewtest::GameEngine game;
};

TEST_F(HeroRenderTest, RequestsPickTheirClipsInEverySet) {
  for (const char* set : {"Slime", "XieZi", "TreeSpirit", "VolcanicTurtle"}) {
    SCOPED_TRACE(set);
    HeroRender& view = View(set);
    auto& clips = *view.Object().Get<framework::FrameList>();
    // Clip keys are the set name plus a suffix, so "XieZi" and "Walk" give "XieZiWalk".
    for (auto [request, clip] : std::vector<std::pair<AnName, std::string>>{{AnName::待机, "Idle"},
                                                                            {AnName::行走, "Walk"},
                                                                            {AnName::受伤, "Hurt"},
                                                                            {AnName::攻击, "Attack"}}) {
      EXPECT_TRUE(view.PlayAnimator(request, Direction::Right)) << clip;
      EXPECT_EQ(Shown(view).frameSprites, clips.anDic.At(set + clip)->frameSprites) << clip;
    }
    EXPECT_TRUE(view.PlayAnimator(AnName::死亡, Direction::None));
    EXPECT_EQ(Shown(view).frameSprites, clips.anDic.At("Die")->frameSprites) << "the bare death clip";
    EXPECT_FALSE(Shown(view).frameSprites.empty());

    const auto before = Shown(view).frameSprites;
    // A refused request must do both: return false and leave the clip on show alone, here the
    // death clip.
    for (AnName other :
         {AnName::浇水, AnName::锄地, AnName::收获, AnName::种植, AnName::砍树, AnName::挖矿}) {
      EXPECT_FALSE(view.PlayAnimator(other, Direction::Right));
      EXPECT_EQ(Shown(view).frameSprites, before);
    }
  }
  // A fresh view, so curDir still has its starting value. Forward selects the Behind variant and
  // Back the Front one.
  HeroRender& pet = View("Slime");
  EXPECT_EQ(pet.curDir, Direction::Forward);
  EXPECT_EQ(pet.ClipFor(AnName::攻击, Direction::Forward), "SlimeAttackBehindRight");
  EXPECT_EQ(pet.ClipFor(AnName::攻击, Direction::Back), "SlimeAttackFrontRight");
  engine::LogCapture log;
  EXPECT_FALSE(pet.PlayAnimator(AnName::攻击, Direction::None)) << "None faces curDir, a clip the set lacks";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(HeroRenderTest, TurningFollowsTheWayTheFigureIsDrawn) {
  HeroRender& pet = View("Slime");  // drawn looking right
  HeroRender& foe = View("XieZi");  // drawn looking left
  // Both get the same request, but the sign of scale x depends on the drawing: Left is -1 for the
  // slime and 1 for the XieZi.
  foe.PlayAnimator(AnName::待机, Direction::Left);
  pet.PlayAnimator(AnName::待机, Direction::Left);
  Frames(12);
  EXPECT_FLOAT_EQ(foe.Object().LocalScale().x, 1) << "already looking left";
  EXPECT_FLOAT_EQ(pet.Object().LocalScale().x, -1);
  pet.PlayAnimator(AnName::攻击, Direction::Right);
  foe.PlayAnimator(AnName::行走, Direction::Right);
  Frames(12);
  EXPECT_FLOAT_EQ(pet.Object().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(foe.Object().LocalScale().x, -1);
  // Left would give the slime -1 if death turned it, so a scale still at 1 proves the request left
  // the facing alone.
  pet.PlayAnimator(AnName::死亡, Direction::Left);
  Frames(12);
  EXPECT_FLOAT_EQ(pet.Object().LocalScale().x, 1) << "the death clip keeps the facing";
}

TEST_F(HeroRenderTest, AHitFadesTheFigureAndNumbersPopUpInTheirColours) {
  HeroRender& view = View("Slime");
  auto& image = *view.Object().Get<engine::Image>();
  // The fade works on `self`, which View leaves unset, so it is wired by hand first.
  view.self = engine::Ref<engine::Image>(image);
  view.TakeDamageFade();
  Frames(12);
  EXPECT_NEAR(image.Colour().a, 0.5f, 0.02f);
  // 32 frames in all, about 0.53 s, by which time the fade is back at full alpha.
  Frames(20);
  EXPECT_FLOAT_EQ(image.Colour().a, 1);

  view.PopupHurtText("-8", {100, 200, 0}, {1, 0, 0, 1}, true, 0);
  view.PopupHurtText("+5", {100, 200, 0}, {1, 0, 0, 1}, false, 1);
  auto popped = game.engine->GetScene().FindComponents<framework::HurtText>();
  ASSERT_EQ(popped.size(), 2u);
  // The texts are told apart by their string, so the order in which the scene returns them does
  // not matter. The one popped with `true` may sit up to 30 to either side of x = 100; the other
  // stays exactly there.
  for (framework::HurtText* t : popped) {
    const engine::Text& label = *t->text;
    if (label.String() == "-8") {
      EXPECT_EQ(label.Colour(), glm::vec4(1, 0, 0, 1));
      EXPECT_NEAR(t->Object().Position().x, 100, 30.01f);
    } else {
      EXPECT_EQ(label.String(), "+5");
      EXPECT_EQ(label.Colour(), glm::vec4(0, 1, 0, 1)) << "icon 1 is always green";
      EXPECT_FLOAT_EQ(t->Object().Position().x, 100);
    }
    EXPECT_FLOAT_EQ(t->Object().LocalScale().x, HeroRender::kPopupStartScale);
  }
  // 40 frames are about 0.67 s. The texts start at y = 200, so the smallest rise of 30 gives 230,
  // less 1 for tolerance.
  Frames(40);
  for (framework::HurtText* t : popped) {
    EXPECT_NEAR(t->Object().LocalScale().x, HeroRender::kPopupEndScale, 0.01f);
    EXPECT_GE(t->Object().Position().y, 230 - 1) << "risen by 30 to 70";
  }
}

}  // namespace

/*
 * Follows damage and info texts through their pools: taken out inactive, shown, queued by Recover
 * with a delay, and put back inactive by a periodic recycle tick. Both kinds have their own free
 * list and waiting queue in the manager. Time is read from the manager's own clock while frames
 * are run, so a text can be late by up to a tick and a frame but must never be early. The later
 * tests cover what the icon number switches on and how a pop-up moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using framework::HurtText;
using framework::HurtTextMgr;
using framework::InfoText;

class HurtTextMgrTest : public servicetest::ServiceFixture {
 protected:
  /// A started manager with the game's two templates.
  HurtTextMgr& Manager(int count, int infoCount) {
    engine::SceneObject& o = Dormant("HurtTextMgr");
    auto& mgr = o.Add<HurtTextMgr>();
    // The pool sizes must be set before activation, because the pools are filled from them by the
    // time the one frame below has run.
    mgr.count = count;
    mgr.infoCount = infoCount;
    o.SetActive(true);
    Frames(1);
    return mgr;
  }
  // Counts inactive objects too, as free texts are inactive and would otherwise be missed.
  std::size_t Made() { return scene.FindComponents<HurtText>(true).size(); }
  /// Runs frames until `t` is inactive; the seconds that took, or -1 after `limit` seconds.
  float UntilFree(engine::Component& t, float limit) {
    // A frame runs before the first check, so even a zero delay is seen only after one frame. The
    // -1 of a timeout would satisfy an upper bound on its own, so callers test a lower bound as
    // well.
    float start = HurtTextMgr::Now();
    while (HurtTextMgr::Now() - start < limit) {
      Frames(1);
      if (!t.Object().ActiveSelf()) return HurtTextMgr::Now() - start;
    }
    return -1;
  }
  static bool Shown(const engine::Ref<engine::SpriteRenderer>& r) { return r->Object().ActiveSelf(); }
};

TEST_F(HurtTextMgrTest, AWarmPoolMakesOnlyWhatItLacks) {
  HurtTextMgr& mgr = Manager(300, 2);
  ASSERT_EQ(mgr.listCount, 300);
  EXPECT_EQ(Made(), 300u);
  std::vector<HurtText*> taken;
  // One more than the pool holds: the first 300 come from the list and the last has to be made.
  for (int i = 0; i < 301; ++i) taken.push_back(&mgr.Get());
  EXPECT_EQ(Made(), 301u);
  EXPECT_EQ(mgr.listCount, 0);
  for (HurtText* t : taken) EXPECT_FALSE(t->Object().ActiveSelf()) << "handed out inactive";

  // Handed back, every one is reused: the pool only grows when it runs dry.
  for (HurtText* t : taken) mgr.Add(*t);
  EXPECT_EQ(mgr.listCount, 301);
  EXPECT_EQ(&mgr.Get(), taken.back()) << "taken from the end";
  EXPECT_EQ(Made(), 301u);
}

TEST_F(HurtTextMgrTest, HandedBackTextsReturnAtTheFirstTickAfterTheirTime) {
  HurtTextMgr& mgr = Manager(2, 1);
  HurtText& t = mgr.Get();
  t.Object().SetActive(true);
  t.Recover(0.7f);
  EXPECT_EQ(mgr.queRev.size(), 1u);
  float took = UntilFree(t, 2);
  EXPECT_GE(took, 0.7f) << "visible until its time";
  // 0.7 s of delay, up to 0.1 s until the tick, and 0.05 s of slack for frame length: the text
  // must be back before 0.85 s.
  EXPECT_LT(took, 0.7f + 0.1f + 0.05f) << "and back at the next recycle tick";
  EXPECT_EQ(mgr.listCount, 2);
  // Taking one of two left a single free text at index 0, so the returned one lands at index 1,
  // the end from which Get takes.
  EXPECT_EQ(mgr.list[1].GetOrNull(), &t);
  EXPECT_TRUE(mgr.queRev.empty());
}

TEST_F(HurtTextMgrTest, AShortDelayWaitsBehindALongOne) {
  HurtTextMgr& mgr = Manager(2, 1);
  HurtText& slow = mgr.Get();
  HurtText& quick = mgr.Get();
  for (HurtText* t : {&slow, &quick}) t->Object().SetActive(true);
  // The queue keeps the order of the Recover calls, not of the due times. The 0.1 s text is stuck
  // behind the 1.0 s one and leaves only with it.
  slow.Recover(1.0f);
  quick.Recover(0.1f);
  float took = UntilFree(quick, 2);
  EXPECT_GE(took, 1.0f);
  EXPECT_FALSE(slow.Object().ActiveSelf()) << "both leave in the same tick";
}

TEST_F(HurtTextMgrTest, ATextHandedBackTwiceIsFreeOnce) {
  HurtTextMgr& mgr = Manager(1, 1);
  HurtText& t = mgr.Get();
  t.Object().SetActive(true);
  t.Recover(0.1f);
  t.Recover(0.2f);  // again while it waits: only its time changes
  EXPECT_EQ(mgr.queRev.size(), 1u);
  EXPECT_GE(UntilFree(t, 2), 0.2f);
  EXPECT_EQ(mgr.listCount, 1);
  mgr.Add(t);  // already free: stays once
  EXPECT_EQ(mgr.listCount, 1);

  // Two takers get two texts, never the same one.
  HurtText& a = mgr.Get();
  HurtText& b = mgr.Get();
  EXPECT_NE(&a, &b);

  InfoText& info = mgr.GetInfo();
  info.Object().SetActive(true);
  // Even a zero delay goes through the queue, and the second call must not add a second entry.
  info.Recover(0);
  info.Recover(0);
  EXPECT_EQ(mgr.queInfoRev.size(), 1u);
  // Any time will do here; the check only rules out the -1 of a timeout.
  EXPECT_GE(UntilFree(info, 1), 0.0f);
  EXPECT_EQ(mgr.infoListCount, 1);
  EXPECT_NE(&mgr.GetInfo(), &mgr.GetInfo());
}

TEST_F(HurtTextMgrTest, IconsAndTextsOfTheTemplates) {
  HurtTextMgr& mgr = Manager(1, 1);
  HurtText& hurt = mgr.Get();
  struct HurtCase {
    int icon;
    bool meat, coin, gems;
  };
  // Icon 7 has no sprite: all three stay hidden, yet the label is still moved to the left like the
  // others.
  for (HurtCase c : {HurtCase{1, true, false, false}, HurtCase{2, false, true, false},
                     HurtCase{3, false, false, true}, HurtCase{7, false, false, false}}) {
    SCOPED_TRACE(c.icon);
    // Init has to undo the previous case, which left the label left-aligned with a margin and
    // possibly an icon showing.
    hurt.Init();
    EXPECT_EQ(hurt.text->Alignment(), engine::TextAlign::MiddleCenter);
    EXPECT_EQ(framework::LabelMargin(*hurt.text), 0);
    hurt.ShowIcon(c.icon);
    EXPECT_EQ((std::vector<bool>{Shown(hurt.spMeat), Shown(hurt.spCoin), Shown(hurt.spGems)}),
              (std::vector<bool>{c.meat, c.coin, c.gems}));
    EXPECT_EQ(hurt.text->Alignment(), engine::TextAlign::MiddleLeft) << "set for any icon";
    EXPECT_FLOAT_EQ(framework::LabelMargin(*hurt.text), 8.127199f);
  }

  // Left-aligned, the number starts just right of its icon, not at the edge of the camera canvas.
  hurt.Init();
  hurt.ShowIcon(2);
  hurt.Object().SetActive(true);
  Frames(1);
  engine::UiRect label = hurt.text->Box().WorldRect();
  auto coin = hurt.spCoin->WorldBounds();
  ASSERT_TRUE(coin);
  // The first bound rules out a label as wide as the canvas; the next two put its left edge at or
  // right of the coin, by less than 40 units.
  EXPECT_LT(label.Size().x, 300);
  EXPECT_LE(coin->max.x, label.min.x);
  EXPECT_GT(coin->max.x, label.min.x - 40);

  InfoText& info = mgr.GetInfo();
  struct InfoCase {
    int icon;
    bool goods, coin, bubble, label;
  };
  // The string goes to one place at most: the plain label for icon 2, the bubble's own text for
  // icon 3. Icons 1 and 0 show no text.
  for (InfoCase c : {InfoCase{1, true, false, false, false}, InfoCase{2, false, true, false, true},
                     InfoCase{3, false, false, true, false}, InfoCase{0, false, false, false, false}}) {
    SCOPED_TRACE(c.icon);
    info.Init();
    info.Show(c.icon, "+5");
    EXPECT_EQ(Shown(info.spGoods), c.goods);
    EXPECT_EQ(Shown(info.spCoin), c.coin);
    EXPECT_EQ(info.imgDialouge->Object().ActiveSelf(), c.bubble);
    EXPECT_EQ(info.dialougeTex->Object().ActiveSelf(), c.bubble);
    EXPECT_EQ(info.text->Enabled(), c.label);
  }
  info.Init();
  info.Show(2, "+12");
  EXPECT_EQ(info.text->String(), "+12");
  EXPECT_EQ(info.text->Colour(), InfoText::kYellow);
  info.Init();
  info.Show(3, "谢谢惠顾");
  EXPECT_EQ(info.dialougeTex->String(), "谢谢惠顾");
}

TEST_F(HurtTextMgrTest, APopUpRisesAndGoesBackAfterItsTime) {
  HurtTextMgr& mgr = Manager(1, 1);
  InfoText& info = mgr.PopupInfoText("+3", {100, 200, 0}, 2, 1.5f);
  EXPECT_TRUE(info.Object().ActiveSelf());
  // The pop-up starts 50 units above the given point, at 200 + 50 = 250, and the caller never
  // calls Recover itself.
  EXPECT_EQ(info.Object().Position(), glm::vec3(100, 250, 0));
  Frames(60);
  glm::vec3 at = info.Object().Position();
  EXPECT_EQ(at.x, 100);
  // After 60 frames it has risen 20 to 30 units and is still within its 1.5 s; the 40 frames that
  // follow must cover the rest and the wait for the recycle tick.
  EXPECT_GE(at.y, 270);
  EXPECT_LE(at.y, 280);
  EXPECT_TRUE(info.Object().ActiveSelf());
  Frames(40);
  EXPECT_FALSE(info.Object().ActiveSelf());
  EXPECT_EQ(mgr.infoListCount, 1);
}

}  // namespace

/*
 * Checks the window module's whole life cycle: making, showing, hiding, ordering, masking,
 * queueing, updating and destroying windows. A test first builds a rig with the windows it needs,
 * each a name and a sorting order, and then calls the module, which is reached through a static
 * accessor. The fixture windows write their hooks to a shared journal, so a test clears it before
 * the step it examines and compares the exact order afterwards. Later tests change the set of
 * windows from inside event handlers and updates, where a destroyed window must not be called
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/RectBox.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/Core/UISetting.h"
#include "framework/Runtime/WindowRig.h"
#include "framework/Tool/EventCenter.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using framework::WindowBase;
using windowtest::FixtureA;
using windowtest::FixtureB;
using windowtest::FixtureC;
using windowtest::journal;
using windowtest::WindowRig;
using Journal = std::vector<std::string>;

// The mask shows at alpha 1 and is hidden at 0. The window must have a mask, as it is dereferenced
// unchecked.
float MaskAlpha(WindowBase* w) { return w->mUIMask->Alpha(); }

TEST(UIModuleTest, PopUpMakesShowsAndThenOnlyReturns) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  ASSERT_NE(a, nullptr);
  // A new window is awoken first, then made visible, and hears OnShow last, so OnShow can rely on
  // both.
  EXPECT_EQ(journal, (Journal{"FixtureA.OnAwake", "FixtureA.SetVisible(true)", "FixtureA.OnShow"}));
  engine::SceneObject& obj = *a->nodula;
  EXPECT_EQ(obj.Name(), "FixtureA");
  EXPECT_EQ(obj.Parent(), ui.UIRoot());
  EXPECT_EQ(a->Canvas->CameraRef().GetOrNull(),
            rig.Engine().GetScene().Find("UICamera")->Get<engine::Camera>());
  // Stretched to the parent; the authored lower anchor stays.
  auto* box = obj.Get<engine::RectBox>();
  EXPECT_EQ(box->AnchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(box->AnchorMax(), glm::vec2(1, 1));
  EXPECT_EQ(box->SizeDelta(), glm::vec2(0, 0));
  EXPECT_EQ(box->AnchoredPosition(), glm::vec2(0, 0));
  EXPECT_TRUE(a->Visible);

  FixtureB* b = ui.PopUpWindow<FixtureB>();
  journal.clear();
  // Already visible: no OnShow and no reordering.
  EXPECT_EQ(ui.PopUpWindow<FixtureA>(), a);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ui.VisibleWindows(), (std::vector<WindowBase*>{a, b}));
  // B was made later and stays in front; asking for a visible window again leaves the sibling
  // order alone.
  EXPECT_LT(obj.SiblingIndex(), b->nodula->SiblingIndex());
}

TEST(UIModuleTest, HideAndShowAgainReordersAndRunsTheHooksOnce) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  FixtureB* b = ui.PopUpWindow<FixtureB>();
  journal.clear();
  ui.HideWindow<FixtureA>();
  // Hiding a hidden window, or a name that is not registered, does nothing: the journal below
  // holds one set of hooks for three calls.
  ui.HideWindow<FixtureA>();
  ui.HideWindow("NoSuchWindow");
  EXPECT_EQ(journal, (Journal{"FixtureA.SetVisible(false)", "FixtureA.OnHide"}));
  EXPECT_FALSE(a->Visible);
  EXPECT_TRUE(a->nodula->ActiveSelf());  // hidden by its canvas group, not deactivated
  // A hidden window is both transparent and closed to hits, so the active object does not catch
  // the pointer for windows under it.
  EXPECT_EQ(a->mCanvasGroup->Alpha(), 0);
  EXPECT_FALSE(a->mCanvasGroup->BlocksHits());

  journal.clear();
  EXPECT_EQ(ui.PopUpWindow<FixtureA>(), a);
  EXPECT_EQ(journal, (Journal{"FixtureA.SetVisible(true)", "FixtureA.OnShow"}));
  // The visible list is in the order of showing. A was first before it was hidden and now comes
  // last, and its object moves in front of B's to match.
  EXPECT_EQ(ui.VisibleWindows(), (std::vector<WindowBase*>{b, a}));
  EXPECT_GT(a->nodula->SiblingIndex(), b->nodula->SiblingIndex());
}

// Windows nest in one root canvas and draw in sibling order, so a window shown later goes in front of its
// own sorting order only: a title window shown again stays under a dialogue above it.
TEST(UIModuleTest, AShownWindowComesToTheFrontOfItsSortingOrderOnly) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 30}, {"FixtureC", 10}});
  auto& ui = WindowRig::Module();
  // Made in the order 30, 0, 10, so that the expected order 0, 10, 30 cannot come from the order
  // of the calls.
  FixtureB* dialogue = ui.PopUpWindow<FixtureB>();
  FixtureA* title = ui.PopUpWindow<FixtureA>();
  FixtureC* map = ui.PopUpWindow<FixtureC>();
  auto index = [](WindowBase* w) { return w->nodula->SiblingIndex(); };
  EXPECT_LT(index(title), index(map));
  EXPECT_LT(index(map), index(dialogue));
  ui.HideWindow<FixtureA>();
  ui.PopUpWindow<FixtureA>();
  // Shown last, yet still behind the map, whose sorting order is higher.
  EXPECT_LT(index(title), index(map));
  ui.HideWindow<FixtureB>();
  ui.PopUpWindow<FixtureB>();
  EXPECT_GT(index(dialogue), index(map));
}

TEST(UIModuleTest, GetWindowByTypeSeesOnlyVisibleOnesAndByNameAllRegistered) {
  WindowRig rig({{"FixtureA", 0}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  EXPECT_EQ(ui.GetWindow<FixtureA>(), a);
  ui.HideWindow<FixtureA>();
  LogCapture log;
  // The lookup by type treats a hidden window as missing: it returns null and logs an error.
  EXPECT_EQ(ui.GetWindow<FixtureA>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "该窗口没有获取到：FixtureA"));
  // Empties the capture, so that the final check covers the two lookups by name alone. Those log
  // nothing, even for a window that is not registered.
  log.Take();
  EXPECT_EQ(ui.GetWindow("FixtureA"), a);
  EXPECT_EQ(ui.GetWindow("FixtureB"), nullptr);
  EXPECT_TRUE(log.Take().empty());
}

TEST(UIModuleTest, DestroyingAHiddenWindowHidesItOnceMoreAndAFreshOneFollows) {
  WindowRig rig({{"FixtureA", 0}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  // A Ref can still be asked whether its object is gone, which a plain pointer could not tell once
  // the object is destroyed.
  engine::Ref<engine::SceneObject> old = a->nodula;
  ui.HideWindow<FixtureA>();
  journal.clear();
  ui.DestroyWindow<FixtureA>();
  ui.DestroyWindow("FixtureA");  // no longer registered: nothing
  // Unlike HideWindow, which skips a hidden window, destroying runs the hide hooks again whatever
  // the state, and OnDestroy after them. Cleanup in OnHide must therefore bear being run twice.
  EXPECT_EQ(journal, (Journal{"FixtureA.SetVisible(false)", "FixtureA.OnHide", "FixtureA.OnDestroy"}));
  EXPECT_EQ(ui.GetWindow("FixtureA"), nullptr);
  EXPECT_TRUE(ui.AllWindows().empty());
  // The window leaves the module's lists at once; its scene object is checked as gone after one
  // more frame.
  rig.Run(1.0 / 60);
  EXPECT_TRUE(old.IsEmpty());

  journal.clear();
  FixtureA* again = ui.PopUpWindow<FixtureA>();
  ASSERT_NE(again, nullptr);
  // OnAwake tells a fresh window from a reused one. Comparing pointers would not, since a new
  // object may get the old address.
  EXPECT_EQ(journal.front(), "FixtureA.OnAwake");
  EXPECT_FALSE(again->nodula.IsEmpty());
}

TEST(UIModuleTest, DestroyAllKeepsTheFilteredAndGoesFromTheLastMade) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}, {"FixtureC", 0}});
  auto& ui = WindowRig::Module();
  ui.PopUpWindow<FixtureA>();
  ui.PopUpWindow<FixtureB>();
  ui.PopUpWindow<FixtureC>();
  journal.clear();
  std::vector<std::string> keep{"FixtureB"};
  ui.DestroyAllWindow(&keep);
  // Windows go in the reverse of the order they were made, each finishing its three hooks before
  // the next begins. B is named in the filter and is passed over.
  EXPECT_EQ(journal, (Journal{"FixtureC.SetVisible(false)", "FixtureC.OnHide", "FixtureC.OnDestroy",
                              "FixtureA.SetVisible(false)", "FixtureA.OnHide", "FixtureA.OnDestroy"}));
  ASSERT_EQ(ui.AllWindows().size(), 1u);
  EXPECT_EQ(ui.AllWindows()[0]->Name, "FixtureB");
}

TEST(UIModuleTest, UpdateRunsVisibleWindowsOnly) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  FixtureB* b = ui.PopUpWindow<FixtureB>();
  ui.UpdateWindows();
  ui.HideWindow<FixtureB>();
  ui.UpdateWindows();
  // A ran in both passes, B in the one before it was hidden.
  EXPECT_EQ(a->updates, 2);
  EXPECT_EQ(b->updates, 1);
}

TEST(UIModuleTest, OnlyTheTopmostVisibleWindowShowsItsMask) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 100}, {"FixtureC", 100}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  FixtureB* b = ui.PopUpWindow<FixtureB>();
  FixtureC* c = ui.PopUpWindow<FixtureC>();
  // B and C share the highest order; C is later among its siblings.
  EXPECT_EQ(MaskAlpha(a), 0);
  EXPECT_EQ(MaskAlpha(b), 0);
  EXPECT_EQ(MaskAlpha(c), 1);
  // An open animation fades its mask in whatever the rule said, so let them end first.
  rig.Run(0.25);
  // B was not the topmost, so hiding it leaves C's mask as it was.
  ui.HideWindow<FixtureB>();
  EXPECT_EQ(MaskAlpha(a), 0);
  EXPECT_EQ(MaskAlpha(c), 1);
  // Shown again, B comes to the front of its siblings.
  ui.PopUpWindow<FixtureB>();
  // C gives up its mask as soon as B is shown, while B's own fades in and is checked after the
  // animation has had time to end.
  EXPECT_EQ(MaskAlpha(c), 0);
  rig.Run(0.25);
  EXPECT_EQ(MaskAlpha(b), 1);
  EXPECT_EQ(MaskAlpha(c), 0);
  ui.HideWindow<FixtureB>();
  ui.HideWindow<FixtureC>();
  // With both windows of order 100 hidden, the lower one is topmost and takes the mask over.
  EXPECT_EQ(MaskAlpha(a), 1);
}

TEST(UIModuleTest, WithTheSingleMaskRuleOffNoMaskIsTouched) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 50}}, /*singleMask=*/false);
  auto& ui = WindowRig::Module();
  EXPECT_FALSE(framework::UISetting::Instance().SINGMASK_SYSTEM);
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  // A value that is neither 0 nor 1, so that any write by the mask rule would be noticed when B is
  // shown.
  a->mUIMask->SetAlpha(0.25f);
  FixtureB* b = ui.PopUpWindow<FixtureB>();
  b->SetMaskVisible(false);
  EXPECT_EQ(MaskAlpha(a), 0.25f);
  // With the rule off, SetMaskVisible has no effect either, and the mask keeps its alpha of 1.
  EXPECT_EQ(MaskAlpha(b), 1);
}

TEST(UIModuleTest, AWindowThatCannotBeMadeIsNullAndUnregistered) {
  struct Case {
    // PopUpWindow is chosen by type at compile time, so a table of cases has to hold calls rather
    // than names.
    std::function<WindowBase*()> pop;
    std::vector<std::string> errors;
  };
  WindowRig rig({{"FixtureA", 0}});
  auto& ui = WindowRig::Module();
  const Case cases[] = {
      {[&] { return ui.PopUpWindow<windowtest::FixtureUnlisted>(); },
       {"FixtureUnlisted不存在在配置文件中，请检查预制体存放位置，或配置文件",
        "没有加载到对应的窗口 窗口名字：FixtureUnlisted"}},
      // Listed, but no template file in the package.
      {[&] { return ui.PopUpWindow<windowtest::FixtureGone>(); },
       {"没有加载到对应的窗口 窗口名字：FixtureGone"}},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that an error from one cannot satisfy the next.
    LogCapture log;
    EXPECT_EQ(c.pop(), nullptr);
    for (const std::string& e : c.errors) EXPECT_TRUE(log.Contains(LogLevel::Error, e)) << e;
  }
  EXPECT_TRUE(ui.AllWindows().empty());
  // A failed attempt leaves no half-built object under the UI root.
  EXPECT_EQ(rig.Engine().GetScene().Find("UIRoot")->ChildCount(), 0u);
}

TEST(UIModuleTest, PreLoadRegistersHiddenWithoutShowing) {
  WindowRig rig({{"FixtureA", 0}});
  auto& ui = WindowRig::Module();
  LogCapture log;
  ui.PreLoadWindow<FixtureA>();
  // A preloaded window is set invisible without OnHide, because it was not shown before. OnHide
  // thus does not follow from every SetVisible(false).
  EXPECT_EQ(journal, (Journal{"FixtureA.OnAwake", "FixtureA.SetVisible(false)"}));
  // The notice of a preload goes out at error level, although the window was made.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "预加载窗口 窗口名字：FixtureA"));
  EXPECT_TRUE(ui.VisibleWindows().empty());
  WindowBase* a = ui.GetWindow("FixtureA");
  ASSERT_NE(a, nullptr);
  journal.clear();
  // The preloaded window itself is shown, with no second OnAwake.
  EXPECT_EQ(ui.PopUpWindow<FixtureA>(), a);
  EXPECT_EQ(journal, (Journal{"FixtureA.SetVisible(true)", "FixtureA.OnShow"}));
}

TEST(UIModuleTest, QueuedWindowsShowOneAfterAnotherAndUnmakeableOnesAreSkipped) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}});
  auto& ui = WindowRig::Module();
  std::vector<std::string> heard;
  // Notes the window and whether it was flagged as queued at the moment its listener ran.
  auto listen = [&](WindowBase* w) { heard.push_back(w->Name + (w->PopStack ? " queued" : "")); };
  // Pushing only adds to the queue; nothing is shown until the run is started.
  ui.PushWindowToStack<FixtureA>(listen);
  ui.PushWindowToStack<windowtest::FixtureGone>(listen);
  ui.PushWindowToStack<FixtureB>(listen);
  EXPECT_TRUE(ui.VisibleWindows().empty());
  ui.StartPopFirstStackWindow();
  ui.StartPopFirstStackWindow();  // a run is in progress: nothing
  EXPECT_EQ(heard, (std::vector<std::string>{"FixtureA queued"}));
  EXPECT_TRUE(ui.PopStackRunning());
  WindowBase* a = ui.GetWindow("FixtureA");
  // The listener is dropped once it has run, so a later showing does not call it again.
  EXPECT_FALSE(a->PopStackListener);

  // Hiding the current queued window brings up the next within the same call. FixtureGone cannot
  // be made, so it is skipped without its listener being called, and B follows directly.
  ui.HideWindow(a);
  EXPECT_EQ(heard, (std::vector<std::string>{"FixtureA queued", "FixtureB queued"}));
  EXPECT_FALSE(a->PopStack);
  ui.HideWindow<FixtureB>();
  // Hiding the last queued window finds the queue empty and ends the run; asking for another then
  // returns false.
  EXPECT_FALSE(ui.PopStackRunning());
  EXPECT_FALSE(ui.PopStackWindow());
}

TEST(UIModuleTest, AQueuedWindowAlreadyRegisteredIsShownAgain) {
  WindowRig rig({{"FixtureA", 0}});
  auto& ui = WindowRig::Module();
  FixtureA* a = ui.PopUpWindow<FixtureA>();
  ui.HideWindow(a);
  WindowBase* shown = nullptr;
  // Queues the window and starts the run in one call. The registered, hidden window is shown
  // again, so the listener receives the same pointer as before.
  ui.PushAndPopStackWindow<FixtureA>([&](WindowBase* w) { shown = w; });
  EXPECT_EQ(shown, a);
  EXPECT_TRUE(a->Visible);
  ui.DestroyWindow<FixtureA>();  // destroying a queued window ends the run too
  EXPECT_FALSE(ui.PopStackRunning());
}

TEST(UIModuleTest, ShowTipGoesToTheGamesHandlerOrElseToTheLog) {
  WindowRig rig({});
  auto& ui = WindowRig::Module();
  LogCapture log;
  ui.ShowTip("金币不足");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "金币不足"));
  std::vector<std::string> toasts;
  ui.SetTipHandler([&](const std::string& s) { toasts.push_back(s); });
  // The first tip's warning is removed from the capture. With a handler set, the second tip goes
  // there instead of to the log.
  log.Take();
  ui.ShowTip("背包已满");
  EXPECT_EQ(toasts, (std::vector<std::string>{"背包已满"}));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "背包已满"));
}

// Windows that listen on the event bus, as the coin counter does.
struct Hearing : windowtest::RecordingWindow {
  // Writing to this after a handler makes the test depend on the window's memory outliving its own
  // destruction.
  std::vector<int> payload = std::vector<int>(64, 0);  // touched after every handler
  std::function<void()> onHeard;
  // Registration and removal pass the same object and method, so that the removal finds its entry.
  // The base hooks are called as well, because they write the journal.
  void OnAwake() override {
    RecordingWindow::OnAwake();
    framework::EventCenter::Get().AddEventListener(framework::E_EventType::E_Player_GetReward, this,
                                                   &Hearing::Heard);
  }
  void OnDestroy() override {
    framework::EventCenter::Get().RemoveEventListener(framework::E_EventType::E_Player_GetReward, this,
                                                      &Hearing::Heard);
    RecordingWindow::OnDestroy();
  }
  void Heard() {
    Note("Heard");
    // The callback may destroy this very window, yet the handler goes on to touch a member. The
    // window must therefore stay alive until the handler returns.
    if (onHeard) onHeard();
    ++payload.back();
  }
};
// Takes the name FixtureA, so it uses that entry of the rig and appears under that name in the
// journal.
struct HearingA : Hearing {
  STEW_WINDOW(FixtureA)
};
struct HearingB : Hearing {
  STEW_WINDOW(FixtureB)
};

TEST(UIModuleTest, AWindowDestroyedByAListenerOfTheSameEventIsNeverCalled) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}});
  auto& ui = WindowRig::Module();
  auto& bus = framework::EventCenter::Get();
  // The bus is shared by the whole process, so the event is cleared here and again at the end to
  // keep listeners from crossing between tests.
  bus.Claer(framework::E_EventType::E_Player_GetReward);
  HearingA* a = ui.PopUpWindow<HearingA>();
  HearingB* b = ui.PopUpWindow<HearingB>();
  ASSERT_TRUE(a && b);
  engine::Ref<WindowBase> refB(b);
  // A registered first and so hears the event first. It destroys B while the bus is still
  // delivering, before B's turn.
  a->onHeard = [&ui] { ui.DestroyWindow<HearingB>(); };
  journal.clear();
  bus.EventTrigger(framework::E_EventType::E_Player_GetReward);
  // B's hide and destroy hooks run inside A's handler, and no "FixtureB.Heard" follows.
  EXPECT_EQ(journal, (Journal{"FixtureA.Heard", "FixtureB.SetVisible(false)", "FixtureB.OnHide",
                              "FixtureB.OnDestroy"}));
  // A reference to the window reads empty at once, with no frame or update in between.
  EXPECT_TRUE(refB.IsEmpty());

  // A window that destroys itself from its own handler finishes it, and is not called again.
  a->onHeard = [&ui] { ui.DestroyWindow<HearingA>(); };
  // Cast to Hearing, the class that declares the method and registered it in OnAwake. With two
  // entries for A, a second "FixtureA.Heard" would show up if the bus called a window destroyed
  // during the first.
  bus.AddEventListener(framework::E_EventType::E_Player_GetReward, static_cast<Hearing*>(a),
                       &Hearing::Heard);  // twice
  engine::Ref<WindowBase> refA(a);
  journal.clear();
  bus.EventTrigger(framework::E_EventType::E_Player_GetReward);
  EXPECT_EQ(journal, (Journal{"FixtureA.Heard", "FixtureA.SetVisible(false)", "FixtureA.OnHide",
                              "FixtureA.OnDestroy"}));
  EXPECT_TRUE(refA.IsEmpty());
  EXPECT_TRUE(ui.AllWindows().empty());
  // The windows destroyed above are held until an update pass, which is what let A's handler
  // finish. The next trigger then shows that the bus kept no entry for either of them.
  ui.UpdateWindows();  // lets go of the destroyed windows
  journal.clear();
  bus.EventTrigger(framework::E_EventType::E_Player_GetReward);
  EXPECT_TRUE(journal.empty());
  bus.Claer(framework::E_EventType::E_Player_GetReward);
}

// Destroys FixtureB from within its own update, which changes the module's set of windows while
// the pass is going through it.
struct UpdatingA : windowtest::RecordingWindow {
  STEW_WINDOW(FixtureA)
  void OnUpdate() override {
    RecordingWindow::OnUpdate();
    WindowRig::Module().DestroyWindow<FixtureB>();
  }
};

TEST(UIModuleTest, AWindowDestroyedDuringTheUpdatePassIsNotUpdated) {
  WindowRig rig({{"FixtureA", 0}, {"FixtureB", 0}, {"FixtureC", 0}});
  auto& ui = WindowRig::Module();
  UpdatingA* a = ui.PopUpWindow<UpdatingA>();
  ui.PopUpWindow<FixtureB>();
  FixtureC* c = ui.PopUpWindow<FixtureC>();
  ASSERT_TRUE(a && c);
  ui.UpdateWindows();  // A destroys B before B's turn: B is skipped, C still updated
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(c->updates, 1);
  // B is gone from the visible list, and the two left keep their order.
  EXPECT_EQ(ui.VisibleWindows(), (std::vector<WindowBase*>{a, c}));
}

}  // namespace

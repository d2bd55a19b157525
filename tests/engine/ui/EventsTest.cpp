#include <functional>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::PointerEvent;
using engine::PointerKind;
using engine::SceneObject;

std::vector<std::string>* journal = nullptr;

// Notes every event it takes, with the object it went to.
struct Recorder : engine::Component, engine::PointerHandler {
  std::uint16_t kinds = 0xFFFF;
  std::uint16_t Kinds() const override { return kinds; }
  void Note(const char* what) { journal->push_back(Object().Name() + "." + what); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override { Note("click"); }
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  void OnDrag(PointerEvent&) override { Note("drag"); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }
  void OnDrop(PointerEvent& e) override {
    Note("drop");
    journal->push_back("dragged " + e.dragged->Name());
  }
  STEW_REFLECT(Recorder, engine::Component)
};

class EventsTest : public uitest::UiTest {
 protected:
  EventsTest() { journal = &lines; }
  ~EventsTest() override { journal = nullptr; }
  SceneObject& Widget(const char* name, glm::vec2 pos, glm::vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = Box(name, pos, size, parent);
    o.Add<engine::Image>();
    return o;
  }
  // Pixels from the top left for a point given from the bottom left of the 1920 x 1080 screen.
  static glm::vec2 At(float x, float y) { return {x, 1080 - y}; }
  void Move(glm::vec2 p) {
    input.PointerMoved(p);
    Frame();
  }
  void Down() {
    input.PointerDown(engine::PointerButton::Left);
    Frame();
  }
  void Up() {
    input.PointerUp(engine::PointerButton::Left);
    Frame();
  }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
  engine::EventSystem& events = engine.Get<engine::EventSystem>();
};

using Lines = std::vector<std::string>;

TEST_F(EventsTest, HitTestTakesTheTopmostAndRespectsGroupsAndCanvasOrder) {
  SceneObject& back = Widget("back", {500, 500}, {400, 400});
  SceneObject& front = Widget("front", {500, 500}, {100, 100});
  EXPECT_EQ(events.HitTest(At(500, 500)), &front);  // later in the tree draws on top
  EXPECT_EQ(events.HitTest(At(400, 400)), &back);
  EXPECT_EQ(events.HitTest(At(100, 100)), nullptr);

  front.Get<engine::Image>()->SetHitTarget(false);
  EXPECT_EQ(events.HitTest(At(500, 500)), &back);
  front.Get<engine::Image>()->SetHitTarget(true);

  auto& group = front.Add<engine::CanvasGroup>();
  group.SetBlocksHits(false);
  EXPECT_EQ(events.HitTest(At(500, 500)), &back);
  group.SetBlocksHits(true);
  group.SetInteractable(false);  // hit, but handlers below do not take events
  front.Add<Recorder>();
  EXPECT_EQ(events.HitTest(At(500, 500)), &front);
  EXPECT_FALSE(events.Handles(front, PointerKind::Click));

  // A canvas with a higher sorting order is above, whatever the tree order.
  SceneObject& popupRoot = scene.Create("popup");
  popupRoot.Add<engine::Canvas>().SetSortingOrder(5);
  SceneObject& popup = Widget("dialog", {500, 500}, {50, 50}, &popupRoot);
  canvas->SetSortingOrder(10);
  EXPECT_EQ(events.HitTest(At(500, 500)), &front);
  canvas->SetSortingOrder(0);
  EXPECT_EQ(events.HitTest(At(500, 500)), &popup);

  // World objects answer only where no widget is.
  SceneObject& tree = scene.Create("tree");
  events.AddWorldRaycaster([&](glm::vec2) { return &tree; });
  EXPECT_EQ(events.HitTest(At(100, 100)), &tree);
  EXPECT_EQ(events.HitTest(At(500, 500)), &popup);
}

TEST_F(EventsTest, ClickBubblesAndNeedsDownAndUpOnTheSameHandler) {
  SceneObject& panel = Widget("panel", {500, 500}, {400, 400});
  panel.Add<Recorder>();
  SceneObject& label = Widget("label", {200, 200}, {50, 50}, &panel);  // handles nothing: bubbles
  SceneObject& other = Widget("other", {1500, 500}, {100, 100});
  other.Add<Recorder>();
  Move(At(500, 500));
  EXPECT_EQ(Take(), (Lines{"panel.enter"}));
  Down();
  Up();
  EXPECT_EQ(Take(), (Lines{"panel.down", "panel.up", "panel.click"}));
  EXPECT_EQ(events.HandlerFor(&label, PointerKind::Click), &panel);
  EXPECT_FALSE(events.Handles(label, PointerKind::Click));
  EXPECT_TRUE(events.Tappable(panel, At(500, 500)));
  EXPECT_TRUE(events.Tappable(label, At(500, 500))) << "the tap reaches its parent's handler";

  // Down on one, up on another: no click. The jump is a drag, which ends on release.
  Down();
  Move(At(1500, 500));
  Up();
  EXPECT_EQ(Take(), (Lines{"panel.down", "panel.exit", "other.enter", "panel.begin", "panel.drag", "panel.up",
                           "other.drop", "dragged panel", "panel.end"}));
}

// Tappable: what is hit at the point is the object, a part of it or an ancestor, and the click or press
// handler reached from there takes taps now.
TEST_F(EventsTest, TappableMeansTheTapReachesAHandlerThatTakesIt) {
  SceneObject& card = Widget("card", {500, 500}, {400, 400});
  card.Add<Recorder>().kinds = PointerKind::Down | PointerKind::Up;
  SceneObject& icon = Widget("icon", {100, 100}, {80, 80}, &card);
  SceneObject& caption = Widget("caption", {300, 100}, {80, 80}, &card);
  caption.Get<engine::Image>()->SetHitTarget(false);
  SceneObject& cover = Widget("cover", {700, 600}, {100, 100});  // over the card's top right, later
  SceneObject& ok = Widget("ok", {1200, 500}, {200, 90});
  auto& button = ok.Add<engine::Button>();
  SceneObject& label = Widget("label", {100, 45}, {150, 60}, &ok);
  label.Get<engine::Image>()->SetHitTarget(false);
  SceneObject& sheet = Widget("sheet", {1600, 500}, {200, 200});
  sheet.Add<Recorder>().kinds = PointerKind::BeginDrag | PointerKind::Drag | PointerKind::Enter;
  struct Case {
    SceneObject* object;
    glm::vec2 at;
    bool tappable;
  } cases[] = {
      {&card, At(500, 500), true},   {&icon, At(400, 400), true},    {&caption, At(600, 400), true},
      {&cover, At(700, 600), false}, {&card, At(690, 590), false},   {&ok, At(1200, 500), true},
      {&label, At(1200, 500), true}, {&sheet, At(1600, 500), false},
  };
  for (auto& c : cases)
    EXPECT_EQ(events.Tappable(*c.object, c.at), c.tappable) << c.object->Name() << " " << c.at.x;
  button.SetInteractable(false);
  EXPECT_FALSE(events.Tappable(ok, At(1200, 500)));
  EXPECT_FALSE(events.Tappable(label, At(1200, 500)));
}

// Notes the selection events it takes.
struct Chooser : engine::Component, engine::PointerHandler {
  std::uint16_t Kinds() const override {
    return PointerKind::Select | PointerKind::Deselect | PointerKind::UpdateSelected;
  }
  void Note(const char* what) { journal->push_back(Object().Name() + "." + what); }
  void OnSelect(PointerEvent&) override { Note("select"); }
  void OnDeselect(PointerEvent&) override { Note("deselect"); }
  void OnUpdateSelected(PointerEvent&) override { Note("update"); }
  STEW_REFLECT(Chooser, engine::Component)
};

TEST_F(EventsTest, APressSelectsAndTheSelectedOneIsUpdatedEachFrame) {
  SceneObject& left = Widget("left", {500, 500}, {200, 200});
  left.Add<Chooser>();
  SceneObject& icon = Widget("icon", {50, 50}, {40, 40}, &left);  // selects its parent
  SceneObject& right = Widget("right", {1500, 500}, {200, 200});
  right.Add<Chooser>();
  Widget("plain", {1000, 900}, {100, 100});  // takes no selection

  Move(At(500, 500));
  Frame();
  EXPECT_EQ(Take(), Lines{}) << "nothing is selected before a press";
  Down();
  EXPECT_EQ(Take(), (Lines{"left.select"}));
  EXPECT_EQ(events.Selected(), &left);
  Up();
  Frame();
  EXPECT_EQ(Take(), (Lines{"left.update", "left.update"}));

  // Pressing its child keeps it selected; pressing another selectable moves the selection.
  Move(At(500 - 100 + 50, 500 - 100 + 50));
  Down();
  Up();
  EXPECT_EQ(events.HitTest(At(450, 450)), &icon);
  EXPECT_EQ(Take(), (Lines{"left.update", "left.update", "left.update"}));
  Move(At(1500, 500));
  Down();
  EXPECT_EQ(Take(), (Lines{"left.update", "left.update", "left.deselect", "right.select"}));
  Up();
  EXPECT_EQ(Take(), (Lines{"right.update"}));

  // A press on something that takes no selection, or on nothing, deselects.
  Move(At(1000, 900));
  Down();
  EXPECT_EQ(Take(), (Lines{"right.update", "right.update", "right.deselect"}));
  EXPECT_EQ(events.Selected(), nullptr);
  Up();
  Frame();
  EXPECT_EQ(Take(), Lines{});

  // A selected object that is destroyed is no longer updated.
  events.SetSelected(&left);
  EXPECT_EQ(Take(), (Lines{"left.select"}));
  left.Destroy();
  Frame();
  Frame();
  EXPECT_EQ(events.Selected(), nullptr);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(EventsTest, DragBeginsPastTheThreshold) {
  SceneObject& card = Widget("card", {500, 500}, {300, 300});
  card.Add<Recorder>().kinds = PointerKind::Down | PointerKind::Click | PointerKind::BeginDrag |
                               PointerKind::Drag | PointerKind::EndDrag;
  Move(At(500, 500));
  Down();
  Move(At(505, 500));  // within the threshold: still a tap
  Up();
  EXPECT_EQ(Take(), (Lines{"card.down", "card.click"}));
  Down();
  Move(At(520, 500));
  Move(At(540, 500));
  Up();
  EXPECT_EQ(Take(), (Lines{"card.down", "card.begin", "card.drag", "card.drag", "card.end"}));
}

TEST_F(EventsTest, ButtonTintsByStateAndClicksOnlyWhenInteractable) {
  SceneObject& o = Widget("ok", {500, 500}, {200, 90});
  auto& button = o.Add<engine::Button>();
  auto* image = o.Get<engine::Image>();
  int clicks = 0;
  button.OnClick().Connect([&] { ++clicks; });
  Move(At(500, 500));
  EXPECT_EQ(image->Tint(), button.HighlightedColour());
  Down();
  EXPECT_EQ(image->Tint(), button.PressedColour());
  Up();
  EXPECT_EQ(clicks, 1);
  image->Mesh();
  int builds = image->MeshBuilds();
  button.SetInteractable(false);
  EXPECT_EQ(image->Tint(), button.DisabledColour());
  Down();
  Up();
  EXPECT_EQ(clicks, 1);
  image->Mesh();
  EXPECT_EQ(image->MeshBuilds(), builds);  // tinting rebuilds nothing
}

TEST_F(EventsTest, ToggleGroupKeepsOneOn) {
  auto& group = scene.Create("group", &canvasObject).Add<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    SceneObject& o = Widget(i == 0 ? "a" : i == 1 ? "b" : "c", {200.0f + 300 * i, 500}, {100, 100});
    auto& t = o.Add<engine::Toggle>();
    t.SetGroup(&group);
    t.OnValueChanged().Connect(
        [&, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
    toggles.push_back(&t);
  }
  auto tap = [&](float x) {
    Move(At(x, 500));
    Down();
    Up();
  };
  tap(200);
  tap(500);
  tap(500);  // switching off is not allowed in the group
  EXPECT_EQ(changes, (Lines{"0on", "0off", "1on"}));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  group.SetAllowSwitchOff(true);
  tap(500);
  EXPECT_FALSE(toggles[1]->IsOn());
}

}  // namespace

// The walk of the canvases is kept from frame to frame while nothing changes; each kind of change below
// walks again, and the hover under a still pointer follows it at once.
TEST_F(EventsTest, TheKeptWalkGoesWithEveryChangeUnderAStillPointer) {
  SceneObject& back = Widget("back", {500, 500}, {400, 400});
  back.Add<Recorder>();
  SceneObject& card = Widget("card", {500, 500}, {100, 100});
  card.Add<Recorder>();
  Move(At(500, 500));
  EXPECT_EQ(Take(), (Lines{"card.enter"}));
  Frame();
  std::uint64_t walks = canvases.Walks();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(canvases.Walks(), walks) << "still frames keep the walk";

  auto* box = card.Get<engine::RectBox>();
  auto* image = card.Get<engine::Image>();
  SceneObject* cover = nullptr;
  const Lines toBack{"card.exit", "back.enter"}, toCard{"back.exit", "card.enter"};
  struct Case {
    const char* change;
    std::function<void()> away, back;
    Lines awayLines, backLines;
    bool walks = true;  // a move with nothing clipped keeps the walk: the hit test reads transforms
  } cases[] = {
      {"layout",
       [&] {
         box->SetAnchoredPosition({1500, 900});
       },
       [&] {
         box->SetAnchoredPosition({500, 500});
       },
       toBack, toCard},
      {"transform", [&] { card.SetLocalPosition(card.LocalPosition() + glm::vec3(300, 0, 0)); },
       [&] { card.SetLocalPosition(card.LocalPosition() - glm::vec3(300, 0, 0)); }, toBack, toCard, false},
      // A hidden handler hears no exit.
      {"hidden", [&] { card.SetActive(false); }, [&] { card.SetActive(true); }, {"back.enter"}, toCard},
      {"graphic off", [&] { image->SetEnabled(false); }, [&] { image->SetEnabled(true); }, toBack, toCard},
      {"hit target", [&] { image->SetHitTarget(false); }, [&] { image->SetHitTarget(true); }, toBack, toCard},
      {"group", [&] { card.Add<engine::CanvasGroup>().SetBlocksHits(false); },
       [&] { card.Get<engine::CanvasGroup>()->SetBlocksHits(true); }, toBack, toCard},
      {"reordered", [&] { card.SetAsFirstSibling(); }, [&] { card.SetAsLastSibling(); }, toBack, toCard},
      // A cover that takes no hover hides both; once destroyed (and freed), the card is found again.
      {"covered, then the cover destroyed",
       [&] {
         cover = &Widget("cover", {500, 500}, {50, 50});
         cover->Add<Recorder>().kinds = static_cast<std::uint16_t>(PointerKind::Click);
       },
       [&] { cover->Destroy(); },
       {"card.exit"},
       {"card.enter"}},
      // On a smaller screen the still pointer is below the scaled canvas.
      {"screen",
       [&] {
         input.SetScreenSize({960, 540});
       },
       [&] {
         input.SetScreenSize({1920, 1080});
       },
       {"card.exit"},
       {"card.enter"}},
  };
  for (auto& c : cases) {
    c.away();
    Frame();
    EXPECT_EQ(Take(), c.awayLines) << c.change;
    EXPECT_EQ(canvases.Walks() > walks, c.walks) << c.change;
    c.back();
    Frame();
    EXPECT_EQ(Take(), c.backLines) << c.change;
    Frame();
    walks = canvases.Walks();
    Frame();
    EXPECT_EQ(canvases.Walks(), walks) << c.change << ": settled again";
    EXPECT_EQ(events.HitTest(At(500, 500)), &card) << c.change;
  }
  // The pointer moved with nothing else: the kept walk still finds what is under it.
  Move(At(400, 400));
  EXPECT_EQ(Take(), (Lines{"card.exit", "back.enter"}));
  EXPECT_EQ(canvases.Walks(), walks);

  // Under a clip a move works the clips out again (a clip is a world rectangle), with no walk. The window
  // moves its clip off the pointer while its wide sheet stays under it.
  SceneObject& window = Box("window", {1500, 500}, {100, 100});
  window.Add<engine::ClipBox>();
  SceneObject& sheet = Widget("sheet", {50, 50}, {400, 400}, &window);
  sheet.Add<Recorder>();
  Move(At(1540, 500));
  EXPECT_EQ(Take(), (Lines{"back.exit", "sheet.enter"}));
  Frame();
  walks = canvases.Walks();
  glm::vec3 at = window.LocalPosition();
  window.SetLocalPosition(at + glm::vec3(200, 0, 0));
  Frame();
  EXPECT_EQ(Take(), (Lines{"sheet.exit"}));
  EXPECT_EQ(canvases.Walks(), walks);
  window.SetLocalPosition(at);
  Frame();
  EXPECT_EQ(Take(), (Lines{"sheet.enter"}));
}

/*
 * Runs the shop room: button clicks and story calls become walks, clips, fades and dialogues.
 * OnAwake finds the widget component and lets it bind the buttons back to the window; later
 * methods reach the widgets through dataCompt. The saved story step, read through JqIndex and
 * written by PlayJQ, decides what a click does. Longer scenes are chains in which the end of a
 * walk or clip starts the next part, so the helpers run their callback even when a figure is
 * absent. Targets are worked out from the props' current positions by Beside, and draw order is
 * adjusted around the walks.
 */
#include "game/UI/UIMazeStart.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectBox.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Frame/FrameList.h"
#include "framework/Tool/UIAnim/XQ_Canvas.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Dialogue/UIDialogue.h"
#include "game/Manager/StartupHooks.h"
#include "game/MapScripts/IslandView.h"
#include "game/Maze/MazeFightManager.h"

namespace game {
namespace {

// Without save data the step reads as 0, the same as a new story, so the house, door and pot stay
// closed.
int JqIndex() { return DataMgr::data ? DataMgr::data->jqIndex : 0; }

// The clips sit on the same object as the image. Null covers both a missing figure and a figure
// without clips.
framework::FrameList* Clips(engine::Image* figure) {
  return figure ? figure->Object().Get<framework::FrameList>() : nullptr;
}

// Plays a clip when the figure has it; the guest's clip set may still be a single still frame.
void Play(engine::Image* figure, const std::string& clip, framework::FrameList::Callback done = {}) {
  framework::FrameList* clips = Clips(figure);
  if (clips && clips->anDic.Contains(clip)) {
    clips->Play(clip, std::move(done));
    return;
  }
  // A missing figure or clip counts as finished, so whatever waits on it still runs, such as the
  // dialogue after HeroCook.
  if (done) done();
}

engine::Tweens& TweenModule() { return engine::Engine::Current().Get<engine::Tweens>(); }

// Walks a figure to a point given in its parent's layout units (y up, as the template places the props);
// `arrived` runs when it gets there.
engine::Tween MoveTo(engine::Component* figure, glm::vec2 to, float duration,
                     std::function<void()> arrived = {}) {
  // With no figure the walk counts as done at once and an empty tween is returned, which keeps a
  // chain of steps moving.
  if (!figure) {
    if (arrived) arrived();
    return {};
  }
  auto tween = TweenModule().MoveLocal(figure->Object(), to, duration);
  if (arrived) tween.OnComplete(std::move(arrived));
  return tween;
}

// Where `offset` from the prop's position falls in the figure's parent's layout units. The room's props
// and figures share one parent, so offsets read as the template's: x right, y up.
glm::vec2 Beside(engine::Component* prop, engine::Component* figure, glm::vec2 offset) {
  // With either one missing the offset alone is returned, as if the prop stood at the parent's
  // origin.
  if (!prop || !figure) return offset;
  engine::SceneObject* parent = figure->Object().Parent();
  glm::vec3 at = prop->Object().Position();
  // The prop's world position is turned into the figure's parent space because MoveLocal and
  // PlaceAt work there. A prop at (300, 100) with kHeroAtDoor (140, -190) gives (440, -90).
  if (parent) at = parent->InverseTransformPoint(at);
  return glm::vec2(at) + offset;
}

// Lays the widget out now: before the window's first layout its position is not yet its box's.
void LaidOut(engine::Component* widget) {
  // Rect is called for the layout it triggers; its result is not needed.
  if (auto* box = widget ? widget->Object().Get<engine::RectBox>() : nullptr) box->Rect();
}

// Sets a figure at once at `to` in its parent's layout units; its anchored box is moved with it, so the
// window's layout keeps it there.
void PlaceAt(engine::Component* figure, glm::vec2 to) {
  if (!figure) return;
  engine::SceneObject& o = figure->Object();
  if (auto* box = o.Get<engine::RectBox>()) {
    box->Rect();
    // The anchored position is shifted by the distance still to go, because it is measured from
    // the anchor and not from the parent's origin. From local (100, 50) to (-35, 42) the shift is
    // (-135, -8), so an anchored (20, 10) becomes (-115, 2). The Rect call before it makes the
    // local position current; the one after it applies the new anchor.
    box->SetAnchoredPosition(box->AnchoredPosition() + to - glm::vec2(o.LocalPosition()));
    box->Rect();
  }
  // Also covers a figure without a box, and keeps its depth.
  o.SetLocalPosition({to, o.LocalPosition().z});
}

void Hide(engine::Component* widget) {
  if (widget) widget->Object().SetActive(false);
}

// Null comes back when the button has no child or its first child has no image, and ColourTo then
// skips the house. The lit image must stay the first child.
engine::Image* HouseLit(engine::Button* house) {
  if (!house || house->Object().ChildCount() == 0) return nullptr;
  return house->Object().Child(0)->Get<engine::Image>();
}

// Tweens the graphic's colour (to its alpha when `to` has no rgb change) or sets it at once.
void ColourTo(engine::Graphic* g, glm::vec4 to, float duration, std::function<void()> done = {}) {
  if (!g) {
    if (done) done();
    return;
  }
  // No tween is made here, so the colour is set and `done` has run before the call returns.
  if (duration <= 0) {
    g->SetColour(to);
    if (done) done();
    return;
  }
  // The tween outlives this call, so its callbacks hold a Ref and test it instead of keeping the
  // bare pointer.
  engine::Ref<engine::Graphic> ref(g);
  auto tween = engine::Engine::Current().Get<engine::Tweens>().Colour(
      [ref] { return ref ? ref->Colour() : glm::vec4(0); },
      [ref](glm::vec4 c) {
        if (ref) ref->SetColour(c);
      },
      to, duration, engine::TweenTarget(*g));
  if (done) tween.OnComplete(std::move(done));
}

// Keeps the graphic's own tint and changes only its opacity. The white used for a missing graphic
// has no effect, since ColourTo ignores null.
glm::vec4 WithAlpha(engine::Graphic* g, float a) {
  glm::vec4 c = g ? g->Colour() : glm::vec4(1);
  c.a = a;
  return c;
}

// Draw order: a figure that stops behind a prop (higher up the floor) is drawn under it, so the prop's
// front covers its feet; any walk first brings it back in front of every prop, just before the guest.
void DrawBehind(engine::Component* figure, engine::Component* prop) {
  if (!figure || !prop) return;
  int at = prop->Object().SiblingIndex();
  // Moving the figure out from below the prop lowers the prop by one. With the prop at 5, a figure
  // from 2 goes to 4 and the prop stays at 5; a figure from 8 takes 5 and pushes the prop to 6.
  if (figure->Object().SiblingIndex() < at) --at;
  figure->Object().SetSiblingIndex(at);
}
void DrawInFront(engine::Component* figure, engine::Component* guest) {
  if (!figure || !guest) return;
  int at = guest->Object().SiblingIndex();
  // The figure ends directly after the guest in sibling order. With the guest at 9, a figure from
  // 3 takes 9 while the guest slips to 8, and a figure from 12 takes 10.
  if (figure->Object().SiblingIndex() > at) ++at;
  figure->Object().SetSiblingIndex(at);
}

}  // namespace

// The listeners capture the window by reference, so they must not be called after it is destroyed.
void HYUIFrameWork_Wire(UIMazeStart& w, HYUIFrameWork::UIMazeStartDataComponent& d) {
  w.AddButtonClickListener(d.MazeDoorButton.GetOrNull(), [&w] { w.OnMazeDoorButtonClick(); });
  w.AddButtonClickListener(d.HouseButton.GetOrNull(), [&w] { w.OnHouseButtonClick(); });
  w.AddButtonClickListener(d.PotButton.GetOrNull(), [&w] { w.OnPotButtonClick(); });
  w.AddButtonClickListener(d.StartGameButton.GetOrNull(), [&w] { w.OnStartGameButtonClick(); });
}

void UIMazeStart::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIMazeStartDataComponent>();
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIMazeStart 缺少数据组件");
    return;
  }
  dataCompt->InitComponent(this);
  if (auto* hero = Clips(dataCompt->playerSpriteRenderer.GetOrNull())) hero->Play("HeroIdle");
  if (auto* slime = Clips(dataCompt->SlimeSpriteRenderer.GetOrNull())) slime->Play("SlimeIdle");
}

void UIMazeStart::OnShow() {
  WindowBase::OnShow();
  // Before step 3 the room stays dark until the start button lights it.
  if (!dataCompt || JqIndex() < 3) return;
  LightUp(0);
  auto* hero = dataCompt->playerSpriteRenderer.GetOrNull();
  auto* slime = dataCompt->SlimeSpriteRenderer.GetOrNull();
  // In layout units beside the hero, where event 1 brings the slime.
  LaidOut(hero);
  if (hero && slime) PlaceAt(slime, Beside(hero, slime, Stands::kSlimeByHero));
}

void UIMazeStart::OnHide() { WindowBase::OnHide(); }

// Uses dataCompt without a check, so callers make sure it is set first.
void UIMazeStart::LightUp(float duration, std::function<void()> done) {
  auto& d = *dataCompt;
  for (engine::Graphic* lit : {static_cast<engine::Graphic*>(d.lightOnSpriteRenderer.GetOrNull()),
                               static_cast<engine::Graphic*>(d.MazeDoorLSpriteRenderer.GetOrNull()),
                               static_cast<engine::Graphic*>(HouseLit(d.HouseButton.GetOrNull())),
                               static_cast<engine::Graphic*>(d.DeskLSpriteRenderer.GetOrNull()),
                               static_cast<engine::Graphic*>(d.PotLSpriteRenderer.GetOrNull())})
    ColourTo(lit, WithAlpha(lit, 1), duration);
  ColourTo(d.playerSpriteRenderer.GetOrNull(), glm::vec4(1), duration);
  // Only the veil carries `done`; the other fades share its duration and end with it. If the veil
  // image is missing, `done` runs at once.
  ColourTo(d.bg5Image.GetOrNull(), WithAlpha(d.bg5Image.GetOrNull(), 0), duration, std::move(done));
}

void UIMazeStart::OnStartGameButtonClick() {
  if (!dataCompt) return;
  framework::AudioController::GetInstance().PlaySoundByName("按钮", 0);
  Hide(dataCompt->StartGameText.GetOrNull());
  Hide(dataCompt->TitleText.GetOrNull());
  Hide(dataCompt->StartGameButton.GetOrNull());
  Hide(dataCompt->bgImage.GetOrNull());  // the title's plate goes with the title
  LightUp(kLightUpTime, [] {
    // The step is read when the fade ends, not when the button is clicked.
    if (JqIndex() == 0) OpenDialogue(kFirstDialogue);
  });
}

void UIMazeStart::OnHouseButtonClick() {
  if (JqIndex() < 3) return;
  framework::AudioController::GetInstance().PlaySoundByName("按钮", 0);
  IslandView::Show();
}

void UIMazeStart::OnMazeDoorButtonClick() {
  if (!dataCompt) return;
  const int step = JqIndex();
  if (step == 2) {
    OpenDialogue(kGuestDialogue);
    return;
  }
  if (step < 3 || doorWalk_.IsActive()) return;
  auto* hero = dataCompt->playerSpriteRenderer.GetOrNull();
  // PlayerExitMaze leaves the hero drawn under the desk, so he is brought forward before he walks
  // again.
  DrawInFront(hero, dataCompt->customerSpriteRenderer.GetOrNull());
  Play(hero, "HeroWalk");
  // Kept so the next click can tell whether the walk is still running. Without a hero MoveTo calls
  // back immediately, and the maze is entered with no walk.
  doorWalk_ =
      MoveTo(hero, Beside(dataCompt->MazeDoorButton.GetOrNull(), hero, Stands::kHeroInDoorway), 2.0f, [hero] {
        Play(hero, "HeroIdle");
        if (MazeFightManager* manager = MazeFightManager::This)
          manager->EnterMaze();
        else
          framework::DebuggerXQ::LogError(nullptr, "场景里没有 MazeFightManager，无法进入迷宫");
      });
}

void UIMazeStart::OnPotButtonClick() {
  if (!dataCompt) return;
  const int step = JqIndex();
  if (step < 3) return;
  auto* hero = dataCompt->playerSpriteRenderer.GetOrNull();
  // Fixed at the click and captured below, so a change of step during the walk or the cooking does
  // not alter how this visit ends.
  const bool story = step == 3;
  if (story) Hide(dataCompt->JqTipText.GetOrNull());
  Play(hero, "HeroWalk");
  MoveTo(hero, Beside(dataCompt->PotButton.GetOrNull(), hero, Stands::kHeroAtPot), story ? 1.5f : 2.0f,
         [hero, story] {
           Play(hero, "HeroCook", [hero, story] {
             if (story) framework::AudioController::GetInstance().PlaySoundByName("完成食物", 0);
             Play(hero, "HeroIdle");
             if (story) OpenDialogue(kCookedDialogue);
           });
         });
}

void UIMazeStart::PlayJQ(int jqIndex, std::function<void()> callback) {
  // Stored before the widget check, so the story advances even when nothing can be shown. Beats
  // without a case below, such as 4, are saved too.
  if (DataMgr::data) DataMgr::data->jqIndex = jqIndex;
  if (!dataCompt) {
    if (callback) callback();
    return;
  }
  auto& d = *dataCompt;
  auto* hero = d.playerSpriteRenderer.GetOrNull();
  auto* slime = d.SlimeSpriteRenderer.GetOrNull();
  auto* guest = d.customerSpriteRenderer.GetOrNull();
  switch (jqIndex) {
    case 1:
      MoveTo(slime, Beside(hero, slime, Stands::kSlimeHopsToHero), 0.75f, [hero, callback] {
        // The story goes on as soon as the slime lands; the hero's shake plays alongside it.
        if (callback) callback();
        if (!hero) return;
        auto& tweens = TweenModule();
        auto shake = tweens.NewSequence(engine::TweenTarget(hero->Object()));
        // Read on arrival, so the shake returns the hero to where he stands now: 6 units right and
        // back, 0.1 seconds each way.
        const glm::vec2 at(hero->Object().LocalPosition());
        shake.Append(tweens.MoveLocal(hero->Object(), at + glm::vec2(6, 0), 0.1f))
            .Append(tweens.MoveLocal(hero->Object(), at, 0.1f));
      });
      // Returns instead of breaking because the arrival already owns the callback; the call after
      // the switch would run it twice.
      return;
    // Only sets a flag on the dialogue window, which therefore has to be open already.
    case 2:
      if (auto* dialogue = dynamic_cast<UIDialogue*>(
              framework::UIModule::Instance().GetWindow(std::string(UIDialogue::kWindowName))))
        dialogue->needOpenLetter = true;
      else
        framework::DebuggerXQ::LogError(this, "信件要在对话窗口里打开，但它还没有打开");
      break;
    case 3: {
      Hide(d.JqTipText.GetOrNull());
      DrawInFront(hero, guest);
      Play(hero, "HeroWalk");
      Play(slime, "SlimeWalk");
      engine::Button* door = d.MazeDoorButton.GetOrNull();
      MoveTo(slime, Beside(door, slime, Stands::kSlimeAtDoor), 1.0f);
      // The slime's walk takes the same second, so the hero's arrival ends both walks.
      MoveTo(hero, Beside(door, hero, Stands::kHeroAtDoor), 1.0f, [hero, slime, guest, callback] {
        Play(slime, "SlimeIdle");
        Play(hero, "HeroIdle");
        if (guest) {
          // The guest comes in through the door, so it shows as it starts to walk.
          ColourTo(guest, WithAlpha(guest, 1), 0.2f);
          Play(guest, "CustomerWalk");
        }
        // Measured only now because it depends on where the hero stopped. He stands at the door
        // plus (140, -190), so the guest goes to the door plus (-10, -190), with the slime on the
        // other side at plus (280, -200).
        MoveTo(guest, Beside(hero, guest, Stands::kGuestByHero), 0.75f, [guest, callback] {
          Play(guest, "CustomerIdle");
          if (callback) callback();
        });
      });
      return;
    }
    case 5:
      if (guest) {
        Play(guest, "CustomerWalk");
        engine::Ref<engine::Image> ref(guest);
        // A fixed point in the parent's units, not one beside a prop. The callback after the
        // switch does not wait for these two seconds.
        TweenModule().MoveLocal(guest->Object(), {-400, -234}, 2.0f).OnComplete([ref] {
          if (ref) ref->Object().SetActive(false);
        });
      }
      break;
    default:
      break;
  }
  // Reached by beats that do not hold the story up; beats 1 and 3 call back from their walks
  // instead.
  if (callback) callback();
}

// Unlike PlayJQ, this stores no step and reports no end.
void UIMazeStart::PlayEvent(int eventId) {
  if (!dataCompt) return;
  auto& d = *dataCompt;
  switch (eventId) {
    case 1: {
      auto* slime = d.SlimeSpriteRenderer.GetOrNull();
      Play(slime, "SlimeWalk");
      MoveTo(slime, Beside(d.playerSpriteRenderer.GetOrNull(), slime, Stands::kSlimeByHero), 0.5f,
             [slime] { Play(slime, "SlimeIdle"); });
      break;
    }
    case 2:
      ShowHint(d.MazeDoorButton.GetOrNull());
      break;
    case 3:
      ShowHint(d.PotButton.GetOrNull());
      break;
    default:
      break;
  }
}

void UIMazeStart::ShowHint(engine::Button* over) {
  engine::Text* hint = dataCompt->JqTipText.GetOrNull();
  if (!hint || !over) return;
  // Both hints share one text, so an earlier pulse is stopped before the next begins. It may have
  // stopped in mid-pulse, hence the scale reset.
  TweenModule().KillTarget(hint->Object());
  hint->Object().SetLocalScale(glm::vec3(1));
  // Just above the prop, so it points at it without hiding it.
  glm::vec3 at = over->Object().Position();
  if (auto* box = over->Object().Get<engine::RectBox>()) {
    engine::UiRect r = box->Rect();
    // Takes the top centre of the button in its own space, then converts it to world space. A box
    // from x -80 to 80 with its top at 60 gives (0, 116). A button without a box uses its plain
    // position, with no rise.
    at = over->Object().TransformPoint({(r.min.x + r.max.x) / 2, r.max.y + kHintRise, 0});
  }
  hint->Object().SetPosition(at);
  hint->Object().SetActive(true);
  hint->SetColour(WithAlpha(hint, 1));
  framework::XQ_Canvas::BreatheEffect(hint->Object(), 1.0f, 1.2f, engine::Ease::Linear,
                                      engine::LoopType::Yoyo);
}

void UIMazeStart::PlayerExitMaze() {
  // Comes before the widget check, so the dialogue opens even if the walk cannot be shown.
  OpenDialogue(kHomeDialogue);
  if (!dataCompt) return;
  auto* hero = dataCompt->playerSpriteRenderer.GetOrNull();
  DrawInFront(hero, dataCompt->customerSpriteRenderer.GetOrNull());
  Play(hero, "HeroWalk");
  engine::Image* desk = dataCompt->DeskOffSpriteRenderer.GetOrNull();
  MoveTo(hero, Beside(dataCompt->DeskLSpriteRenderer.GetOrNull(), hero, Stands::kHeroBehindDesk), 1.5f,
         [hero, desk] {
           // Done on arrival, so he stays in front of the props while walking. The unlit desk's
           // place in the order is used, although the target is measured from the lit one.
           DrawBehind(hero, desk);
           Play(hero, "HeroIdle");
         });
}

void UIMazeStart::OpenDialogue(int id) {
  if (!dialogueOpener) {
    StartupHooks::ReportMissing(kDialogueWindow);
    return;
  }
  dialogueOpener(id);
}

void UIMazeStart::RegisterStartupWindow() {
  // Stores only a function; the window is created when the start-up calls it.
  StartupHooks::SetWindow(std::string(kMazeStartWindow),
                          [] { return framework::UIModule::Instance().PopUpWindow<UIMazeStart>(); });
}

void RegisterUITypes() {
  engine::ComponentTypes::Register<HYUIFrameWork::UIMazeStartDataComponent>();
  UIMazeStart::RegisterStartupWindow();
}

}  // namespace game

// A window of another type is left without listeners, and no error is raised.
void HYUIFrameWork::UIMazeStartDataComponent::InitComponent(framework::WindowBase* window) {
  if (auto* w = dynamic_cast<game::UIMazeStart*>(window)) game::HYUIFrameWork_Wire(*w, *this);
}

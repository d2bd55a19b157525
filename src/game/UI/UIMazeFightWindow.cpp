/*
 * Drives the maze fight screen: the two fighters, the ingredient grid, the loose drops, the pet's
 * dish slots, the equip panel and the tutorial. OnAwake gathers the widgets, then InitWin takes a
 * fight, builds the fighters' views, loads the grid and starts the fight. Clicks go through
 * HYUIFrameWork_Wire to the On...Click methods, which call the fight, the pet or the grid, while
 * the Update... and Show... methods write state back to the widgets. Delayed callbacks that touch
 * the window test the shared alive_ flag, since they can outlast it.
 */
#include "game/UI/UIMazeFightWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/Template.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Frame/FrameAnimator.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Item/BackpackGrid.h"
#include "game/Item/InventorySlot.h"
#include "game/Item/MazeItemRender.h"
#include "game/LogicLayer/HeroLogic.h"
#include "game/Maze/MazeFight.h"
#include "game/RenderLayer/HeroRender.h"
#include "game/UI/TextOutline.h"

namespace game {

const std::array<std::string_view, 6> UIMazeFightWindow::kXinShouPages = {
    "1. "
    "战斗基础\r\n欢迎来到战斗环节！在战斗中，你的目标是指挥宠物小蓝击败魔物。请注意每个回合，你可以通过消耗体"
    "力值来指挥小蓝进行攻击。\r\n提示：体力值每回合会恢复，合理利用它来完成你的策略！",
    "让我们从基本的攻击开始！点击‘攻击’会让小蓝对敌人进行一次基础攻击，这将消耗1点体力值。 \n "
    "魔物受到攻击后会掉落食材！(背包的左边为食材，料理生成区域)食材可以通过拖动拖入背包中 "
    "\n当前拖入背包的食材会掉落到最底部",
    "战斗中可以通过装备料理和食用料理来增强小蓝的攻击力或触发特殊效果。装备/吃下 "
    "料理后，小蓝的攻击将附带额外效果。\n料理与料理之间还可能产生羁绊效果哦！",
    "左上角的UI为小蓝的料理格以及玩家可以执行的行动，玩家在背包通过点击食材选择食材后 通过点击 烹饪 "
    "即可制作出料理\n可以通过点击料理打开 装备料理界面 \n 烹饪并不会消耗体力值",
    "不同的食材可以做出不同的料理，最多允许选择三种食材进行烹饪！ 多多进行尝试吧!",
    "当前回合的行动完成后，点击回合结束就会进入魔物的回合！",
};

namespace {

engine::Tweens& Tweens() { return engine::Engine::Current().Get<engine::Tweens>(); }

void Green(const void* who, const std::string& text) {
  framework::DebuggerXQ::LogColor(who, text, framework::LogColor::Green);
}

std::string_view TurnStateName(TurnState state) {
  // There is no default case, so a compiler can warn when a new TurnState lacks a name; a value
  // outside the enum gives an empty string.
  switch (state) {
    case TurnState::PlayerTurn:
      return "PlayerTurn";
    case TurnState::EnemyTurn:
      return "EnemyTurn";
    case TurnState::EndTurn:
      return "EndTurn";
    case TurnState::FightEnd:
      return "FightEnd";
  }
  return "";
}

/// A dish's record: from the dishes held in memory, else from the catalogue.
std::shared_ptr<const FoodConfig> FoodRecord(int id) {
  if (auto it = ConfigConter::foodCfg.find(id); it != ConfigConter::foodCfg.end()) return it->second;
  return ConfigConter::LoadFoodConfig(id);
}

engine::Image* FirstChildImage(engine::Component* widget) {
  if (!widget || widget->Object().ChildCount() == 0) return nullptr;
  return widget->Object().Child(0)->Get<engine::Image>();
}

engine::Text* FirstChildText(engine::Component* widget) {
  if (!widget || widget->Object().ChildCount() == 0) return nullptr;
  return widget->Object().Child(0)->Get<engine::Text>();
}

void SetShown(engine::Component* widget, bool shown) {
  if (widget) widget->Object().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (auto* t = text.GetOrNull()) t->SetString(std::move(value));
}

/// The box takes its sprite's own size (its anchors meet in a point).
void SetNativeSize(engine::Image& image) {
  const auto& sprite = image.Sprite();
  if (!sprite) return;
  // A sprite of size 200 by 100 with pixelsPerUnit 2 gives a box of 100 by 50. A value of 0 or
  // less counts as 1, which avoids a division by zero.
  image.Box().SetSizeDelta(sprite->size / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1));
}

// Gives a dish of its own to the caller, so the view's item can be destroyed afterwards. A
// MazeFood is copied together with its extra ingredients; a plain MazeItem becomes a MazeFood
// without extras.
std::shared_ptr<MazeFood> DishOf(const MazeItem& item) {
  if (auto* food = dynamic_cast<const MazeFood*>(&item)) return std::make_shared<MazeFood>(*food);
  return std::make_shared<MazeFood>(item, std::nullopt);
}

}  // namespace

// Connects the buttons to the window's click methods. The handlers hold the window by reference,
// so they are valid only as long as it lives.
void HYUIFrameWork_Wire(UIMazeFightWindow& w, HYUIFrameWork::UIMazeFightWindowDataComponent& d) {
  w.AddButtonClickListener(d.StomachFButton.GetOrNull(), [&w] { w.OnStomachFButtonClick(); });
  w.AddButtonClickListener(d.StomachSButton.GetOrNull(), [&w] { w.OnStomachSButtonClick(); });
  w.AddButtonClickListener(d.StomachTButton.GetOrNull(), [&w] { w.OnStomachTButtonClick(); });
  w.AddButtonClickListener(d.PlayerAtkButton.GetOrNull(), [&w] { w.OnPlayerAtkButtonClick(); });
  w.AddButtonClickListener(d.CookButton.GetOrNull(), [&w] { w.OnCookButtonClick(); });
  w.AddButtonClickListener(d.EndRoundButton.GetOrNull(), [&w] { w.OnEndRoundButtonClick(); });
  w.AddButtonClickListener(d.OpenXinShouButton.GetOrNull(), [&w] { w.OnOpenXinShouButtonClick(); });
  w.AddButtonClickListener(d.OpenCookInfoButton.GetOrNull(), [&w] { w.OnOpenCookInfoButtonClick(); });
  w.AddButtonClickListener(d.EquipStomachFButton.GetOrNull(), [&w] { w.OnEquipStomachFButtonClick(); });
  w.AddButtonClickListener(d.EquipStomachSButton.GetOrNull(), [&w] { w.OnEquipStomachSButtonClick(); });
  w.AddButtonClickListener(d.EquipStomachTButton.GetOrNull(), [&w] { w.OnEquipStomachTButtonClick(); });
  w.AddButtonClickListener(d.EatFoodGridButton.GetOrNull(), [&w] { w.OnEatFoodGridButtonClick(); });
  w.AddButtonClickListener(d.PutButton.GetOrNull(), [&w] { w.OnPutButtonClick(); });
  w.AddButtonClickListener(d.OpenTipButton.GetOrNull(), [&w] { w.OnOpenTipButtonClick(); });
  w.AddButtonClickListener(d.CloseButton.GetOrNull(), [&w] { w.OnCloseButtonClick(); });
  w.AddButtonClickListener(d.XinShouButton.GetOrNull(), [&w] { w.OnXinShouButtonClick(); });
  w.AddButtonClickListener(d.CookInfoButton.GetOrNull(), [&w] { w.OnCookInfoButtonClick(); });
}

void UIMazeFightWindow::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = nodula->Get<HYUIFrameWork::UIMazeFightWindowDataComponent>();
  if (!dataCompt) {
    framework::DebuggerXQ::LogError(this, "UIMazeFightWindow 缺少数据组件");
    return;
  }
  auto& d = *dataCompt;
  d.InitComponent(this);
  // The grid component may sit on the grid parent itself or somewhere below it; the parent is
  // tried first.
  if (auto* grid = d.GridParentTransform.GetOrNull())
    bag = grid->Object().Get<BackpackGrid>() ? grid->Object().Get<BackpackGrid>()
                                             : grid->Object().GetInChildren<BackpackGrid>(true);
  if (bag)
    bag->window = this;
  else
    framework::DebuggerXQ::LogError(this, "战斗窗口没有食材格子");
  playersPos = {d.Player1Transform.GetOrNull(), d.Player2Transform.GetOrNull(),
                d.Player3Transform.GetOrNull(), d.Player4Transform.GetOrNull(),
                d.Player5Transform.GetOrNull()};
  enemysPos = {d.Enemy1Transform.GetOrNull(), d.Enemy2Transform.GetOrNull(), d.Enemy3Transform.GetOrNull(),
               d.Enemy4Transform.GetOrNull(), d.Enemy5Transform.GetOrNull()};
  // The order first, second, third is the slot index used throughout: entry i belongs to the pet's
  // equipFoods[i]. Entries can be null when a button is missing, so users of these lists test for
  // it.
  stomachBtns = {d.StomachFButton.GetOrNull(), d.StomachSButton.GetOrNull(), d.StomachTButton.GetOrNull()};
  equipStomachBtns = {d.EquipStomachFButton.GetOrNull(), d.EquipStomachSButton.GetOrNull(),
                      d.EquipStomachTButton.GetOrNull()};
}

void UIMazeFightWindow::OnShow() {
  WindowBase::OnShow();
  if (!dataCompt || !DataMgr::data) return;
  ShowTipState(DataMgr::data->bagTipShow);
  // fightXinShou means the tutorial has been seen. It is set before the pages open, so they open
  // by themselves once per save and afterwards only by the button.
  if (!DataMgr::data->fightXinShou) {
    DataMgr::data->fightXinShou = true;
    OnOpenXinShouButtonClick();
  }
}

void UIMazeFightWindow::OnUpdate() {
  WindowBase::OnUpdate();
  if (!dataCompt) return;
  if (DishInfoShown()) {
    // A press anywhere but on the label or a stomach slot puts the label away.
    const auto& input = engine::Engine::Current().Get<engine::Input>();
    if (input.ButtonPressed(engine::PointerButton::Left)) {
      const glm::vec2 at = input.PointerPosition();
      // Tells whether the pointer is over a widget. The rectangle holds x, y, width and height,
      // with its borders included; a null, hidden or boxless widget counts as not hit.
      auto under = [at](engine::Component* widget) {
        auto* box = widget ? widget->Object().Get<engine::RectBox>() : nullptr;
        auto r = box && widget->Object().ActiveInHierarchy() ? engine::ScreenRectOf(*box) : std::nullopt;
        return r && at.x >= r->x && at.x <= r->x + r->z && at.y >= r->y && at.y <= r->y + r->w;
      };
      engine::SceneObject* plate = dataCompt->FoodInfoText->Object().Parent();
      bool keep = under(dataCompt->FoodInfoText.GetOrNull()) || (plate && under(plate->Get<engine::Image>()));
      for (engine::Button* slot : stomachBtns) keep = keep || under(slot);
      if (!keep) ShowDishInfo(false);
    }
  }
  auto* backdrop = dataCompt->GrassMapTransform.GetOrNull();
  auto* screen = nodula ? nodula->Get<engine::RectBox>() : nullptr;
  if (!backdrop || !screen) return;
  // Scaled about the stage line, so the fighters keep standing on it.
  glm::vec2 size = screen->Rect().Size();
  glm::vec2 art = backdrop->SizeDelta();
  // Picks the smallest scale of at least 1 at which the art covers the screen both ways. A 1920 by
  // 1080 screen over 1600 by 1000 art needs 1.2 and 1.08, so 1.2 is taken. An art size of 0 counts
  // as ratio 1.
  float cover = std::max({1.0f, art.x > 0 ? size.x / art.x : 1, art.y > 0 ? size.y / art.y : 1});
  // The scale is written only when it differs, so a steady screen size causes no change each
  // frame.
  if (backdrop->Object().LocalScale().x != cover) backdrop->Object().SetLocalScale({cover, cover, 1});
}

void UIMazeFightWindow::SetBackdrop(const std::string& sprite) {
  if (!dataCompt) return;
  if (auto* sky = dataCompt->SkyRectTransform.GetOrNull())
    if (auto* image = sky->Object().Get<engine::Image>()) image->SetSpriteAddress(sprite);
}

void UIMazeFightWindow::OnHide() { WindowBase::OnHide(); }

// Clearing the flag first turns the pending delay and fade callbacks into no-ops. The grid may
// live on for a moment, so its pointer to this window is cleared as well.
void UIMazeFightWindow::OnDestroy() {
  *alive_ = false;
  if (bag) bag->window = nullptr;
  WindowBase::OnDestroy();
}

// The player's fighter, or null before InitWin has been given a fight; the callers test for that.
HeroLogic* UIMazeFightWindow::Pet() const { return mazeFight ? mazeFight->player.get() : nullptr; }

// Takes over the fight and brings the whole window in line with it. StartFight comes last, because
// the fight can then report to fighters' views, slots and a grid that exist already.
void UIMazeFightWindow::InitWin(std::shared_ptr<MazeFight> fight) {
  mazeFight = std::move(fight);
  if (!dataCompt || !mazeFight) {
    framework::DebuggerXQ::LogError(this, "战斗窗口没有可显示的战斗");
    return;
  }
  // The delay can end after the window is destroyed. The lambda holds its own share of the flag,
  // so it can read it without touching the window.
  auto alive = alive_;
  framework::XQ_Tool::DelayTime(0.3f, [this, alive] {
    if (*alive) PlayIntro();
  });
  CreateRoleViews(mazeFight->player, dataCompt->RoleImage.GetOrNull(), playersPos, false);
  CreateRoleViews(mazeFight->enemy, dataCompt->EnemyImage.GetOrNull(), enemysPos, true);
  if (HeroLogic* pet = Pet()) {
    // A copy is taken because the loop calls UpdateEquipFood on the pet that owns the list. All
    // three slots are set, those past the end of the list to null, so no icon of the template
    // stays behind.
    const auto dishes = pet->equipFoods;
    for (int i = 0; i < 3; ++i)
      pet->UpdateEquipFood(i, i < static_cast<int>(dishes.size()) ? dishes[i] : nullptr);
    for (int i = 0; i < static_cast<int>(stomachBtns.size()); ++i)
      SetSlotSprite(stomachBtns[i], i == pet->curFoodIndex);
    if (bag && pet->RoleData) bag->LoadBagData(pet->RoleData->inMazeBagDic);
  }
  // The slots' item marks start hidden here, and PlayIntro turns them on one by one as the items
  // grow in.
  if (bag)
    for (const auto& [key, slot] : bag->gridSlots)
      if (auto* s = slot.GetOrNull()) s->HideHasItem();
  mazeFight->StartFight();
}

// Makes one fighter's view from its template, links it with its logic and puts the hit-point bar
// over it. Of the five positions only the first is used. Missing data, template or position is
// logged and leaves that side without a view.
void UIMazeFightWindow::CreateRoleViews(const std::shared_ptr<HeroLogic>& logic, engine::Image* prototype,
                                        const std::vector<engine::RectBox*>& slots, bool enemy) {
  if (!logic || !logic->RoleData) {
    framework::DebuggerXQ::LogError(this, enemy ? "战斗没有敌人" : "战斗没有宠物");
    return;
  }
  engine::RectBox* slot = slots.empty() ? nullptr : slots.front();
  if (!prototype || !slot) {
    framework::DebuggerXQ::LogError(this, "战斗窗口缺少角色模板或站位");
    return;
  }
  const auto& data = *logic->RoleData;
  engine::SceneObject& view = engine::Instantiate(prototype->Object(), &slot->Object());
  view.SetName(enemy ? "EnemyView" : "RoleView");
  auto* image = view.Get<engine::Image>();
  if (auto* box = view.Get<engine::RectBox>()) box->SetAnchoredPosition({0, 0});
  // The figure's rest frame stands in until its clips show; the box takes the figure's size and feet.
  if (image && !data.castenName.empty()) {
    image->SetSpriteAddress("figures/" + data.castenName);
    if (const auto& sprite = image->Sprite()) {
      // The sprite's pivot becomes the box's, so the figure stands on its slot by the same point
      // that its art marks.
      image->Box().SetPivot(sprite->pivot);
      SetNativeSize(*image);
    }
  }
  const glm::vec3 scale(data.scale, data.scale, 1);
  auto* render = view.Get<HeroRender>();
  if (enemy) view.SetLocalScale(scale);
  if (render) render->SetFrameList(data.castenName, false);
  view.SetActive(true);
  if (render) {
    render->PlayAnimator(AnName::待机, enemy ? Direction::Left : Direction::Right);
    // The link goes both ways: the view finds its fighter, and the fighter its view. It has to
    // exist before InitWin calls StartFight.
    render->HeroLogic = logic;
    logic->render = render;
  } else {
    framework::DebuggerXQ::LogError(this, "角色模板上没有 HeroRender");
  }
  // The scale must be set on both sides by now, because TransformPoint below includes it when it
  // finds the top of the figure.
  if (!enemy) view.SetLocalScale(scale);
  // The hit-point bar floats just above the figure's head.
  engine::Image* fill = enemy ? dataCompt->EnemyHPImage.GetOrNull() : dataCompt->PlayerHPImage.GetOrNull();
  engine::SceneObject* bar = fill ? fill->Object().Parent() : nullptr;
  auto* viewBox = view.Get<engine::RectBox>();
  if (bar && bar->Parent() && viewBox && bar->Get<engine::RectBox>()) {
    const float top = viewBox->Rect().max.y;
    // The result is dropped on purpose; the call lays out the holder before its transform is used,
    // as PlaceInDropArea does for its boxes.
    if (auto* holder = bar->Parent()->Get<engine::RectBox>()) holder->Rect();
    // The top of the figure goes from the view's space to world space and then into the space of
    // the bar's holder. Just the height is taken from it; the bar keeps its own x.
    glm::vec3 head = bar->Parent()->InverseTransformPoint(view.TransformPoint({0, top, 0}));
    auto* barBox = bar->Get<engine::RectBox>();
    barBox->SetAnchoredPosition({barBox->AnchoredPosition().x, head.y + kBarAboveHead});
  }
}

// Plays the opening in one sequence: three props bounce in turn, then the grid slots fade in, then
// the items already in the grid grow. It runs 0.3 s after InitWin, by which time the grid has been
// loaded.
void UIMazeFightWindow::PlayIntro() {
  auto& d = *dataCompt;
  auto& tweens = Tweens();
  engine::Sequence seq = tweens.NewSequence(engine::TweenTarget(*nodula));
  float at = 0;
  for (engine::Image* prop :
       {d.CaiDaoImage.GetOrNull(), d.CaiDaoTaoImage.GetOrNull(), d.DaiziImage.GetOrNull()}) {
    if (prop) {
      engine::Ref<engine::RectBox> box(prop->Box());
      // The resting place is read once, so both moves are fixed to it and the prop ends where it
      // began.
      const glm::vec2 rest = box->AnchoredPosition();
      auto moveTo = [box](glm::vec2 from, glm::vec2 to) {
        return Tweens()
            .Value(
                from, to,
                [box](glm::vec2 p) {
                  if (box) box->SetAnchoredPosition(p);
                },
                0.12f, engine::TweenTarget(*box))
            .SetEase(engine::Ease::OutBack);
      };
      // Each prop takes 0.24 s: it grows to full size while it dips by 25 units in the first 0.12
      // s, then returns in the second. The props start at 0, 0.24 and 0.48 s, so the part appended
      // below begins at 0.72 s when all are present.
      seq.Insert(at, tweens.Scale(prop->Object(), 1, 0.12f).SetEase(engine::Ease::OutBack));
      seq.Insert(at, moveTo(rest, rest - glm::vec2(0, 25)));
      seq.Insert(at + 0.12f, moveTo(rest - glm::vec2(0, 25), rest));
    }
    // The time moves on for a missing prop too, so the others keep their beats.
    at += 0.24f;
  }
  if (bag) {
    for (const auto& [key, slot] : bag->gridSlots) {
      engine::Image* bg = slot ? slot->bgImg.GetOrNull() : nullptr;
      if (!bg) continue;
      engine::Ref<engine::Image> ref(bg);
      // Append makes the slots fade one after another, 0.1 s each, up to an alpha of 0.62; twenty
      // slots would take 2 s.
      seq.Append(tweens.Fade([ref] { return ref ? ref->Colour().a : 0.0f; },
                             [ref](float a) {
                               if (!ref) return;
                               glm::vec4 c = ref->Colour();
                               c.a = a;
                               ref->SetColour(c);
                             },
                             0.62f, 0.1f, engine::TweenTarget(*bg)));
    }
    for (const auto& [key, view] : bag->gridItemDic) {
      MazeItemRender* item = view.GetOrNull();
      if (!item) continue;
      // The callback runs much later than this loop, so it holds a Ref to the grid and looks the
      // slot up again by row and column.
      engine::Ref<BackpackGrid> grid(bag);
      const int row = static_cast<int>(key.x), col = static_cast<int>(key.y);
      // Views from MakeItemView start at scale 0, so this is what brings them into sight; the slot
      // is marked once its item has grown.
      seq.Append(tweens.Scale(item->Object(), 1, 0.06f));
      seq.AppendCallback([grid, row, col] {
        if (grid)
          if (auto* s = grid->Slot(row, col)) s->ShowHasItem();
      });
    }
  }
}

// Moves a bar to its new share over 0.15 s while the numbers change at once. With 30 of 120 hit
// points the fill goes to 0.25; a maximum of 0 gives an empty bar instead of a division by zero.
void UIMazeFightWindow::ShowHp(engine::Image* bar, const engine::Ref<engine::Text>& label, int hp,
                               int maxhp) {
  if (bar) {
    engine::Ref<engine::Image> ref(bar);
    Tweens().Fill([ref] { return ref ? ref->FillAmount() : 0.0f; },
                  [ref](float a) {
                    if (ref) ref->SetFillAmount(a);
                  },
                  maxhp != 0 ? static_cast<float>(hp) / static_cast<float>(maxhp) : 0.0f, 0.15f,
                  engine::TweenTarget(*bar));
  }
  SetText(label, std::to_string(hp) + "/" + std::to_string(maxhp));
}

void UIMazeFightWindow::UpdatePlayerAllHP(int hp, int maxhp) {
  if (dataCompt) ShowHp(dataCompt->PlayerHPImage.GetOrNull(), dataCompt->PlayerHpText, hp, maxhp);
}

void UIMazeFightWindow::UpdateEnemyAllHP(int hp, int maxhp) {
  if (dataCompt) ShowHp(dataCompt->EnemyHPImage.GetOrNull(), dataCompt->EnemyHpText, hp, maxhp);
}

void UIMazeFightWindow::UpdateInfo(int round, TurnState state, const HeroLogic& player) {
  if (!dataCompt) return;
  auto& d = *dataCompt;
  // The label of a stomach slot belongs to the player's turn it was opened in.
  if (state != TurnState::PlayerTurn || round != infoRound_) ShowDishInfo(false);
  infoRound_ = round;
  SetText(d.RoundText, "第" + std::to_string(round) + "回合");
  SetText(d.TurnText, std::string(TurnStateName(state)));
  SetText(d.HungerText, "饱腹度" + std::to_string(player.hunger));
  // Same guard as in ShowHp: a maximum of 0 shows an empty bar.
  if (auto* hunger = d.HungerImage.GetOrNull())
    hunger->SetFillAmount(player.maxHunger != 0
                              ? static_cast<float>(player.hunger) / static_cast<float>(player.maxHunger)
                              : 0.0f);
  if (auto* bar = d.PlayerPhstrImage.GetOrNull()) {
    engine::RectBox& box = bar->Box();
    // Energy is shown by width, one kEnergyWidth per point, and the height is kept. The bar behind
    // gets the width of maxEnergy, so with 2 of 3 points one width of it stays visible.
    box.SetSizeDelta({static_cast<float>(player.energy) * kEnergyWidth, box.SizeDelta().y});
    // The spent points show greyed behind the bar.
    if (engine::SceneObject* spent = nodula->FindDeep("PlayerPhstrBackImage"))
      if (auto* back = spent->Get<engine::RectBox>())
        back->SetSizeDelta({static_cast<float>(player.maxEnergy) * kEnergyWidth, back->SizeDelta().y});
  }
}

// Copies the grid's item template beside the grid and gives it its data. The view comes back at
// scale 0 and is not activated here; the caller does that and decides how it grows. item must not
// be null, as its id is read for the name.
MazeItemRender* UIMazeFightWindow::MakeItemView(const ItemConfig& record, std::shared_ptr<MazeItem> item) {
  engine::SceneObject* prototype = bag ? bag->itemCasten.GetOrNull() : nullptr;
  engine::SceneObject* parent = bag ? bag->Object().Parent() : nullptr;
  if (!prototype || !parent) {
    framework::DebuggerXQ::LogError(this, "食材格子缺少物品模板");
    return nullptr;
  }
  engine::SceneObject& made = engine::Instantiate(*prototype, parent);
  made.SetName("MazeItem" + std::to_string(item->itemID));
  auto* view = made.Get<MazeItemRender>();
  if (!view) {
    framework::DebuggerXQ::LogError(this, "物品模板上没有 MazeItemRender");
    // Without its component the copy is of no use, so it is removed rather than left in the scene.
    made.Destroy();
    return nullptr;
  }
  view->Init(record);
  view->OnStart();
  view->itemData = std::move(item);
  // Only x and y are 0; z stays 1, as the growth is a flat one.
  made.SetLocalScale({0, 0, 1});
  return view;
}

// Makes a loose item: a view with its own copy of the data, which pops up in 0.4 s at a spot in
// the drop area. A null item, a missing config record or a missing template gives null.
MazeItemRender* UIMazeFightWindow::CreateItemRender(std::shared_ptr<MazeItem> itemData) {
  if (!itemData || !dataCompt) return nullptr;
  std::shared_ptr<const ItemConfig> record;
  std::shared_ptr<MazeItem> item;
  if (itemData->isFood) {
    record = FoodRecord(itemData->itemID);
    std::optional<std::vector<int>> extras;
    // The extras exist only on a MazeFood, so a plain MazeItem flagged as food gets none. They are
    // copied, so the view shares no list with the caller's item.
    if (auto* source = dynamic_cast<const MazeFood*>(itemData.get()); source && source->extraFood) {
      extras = *source->extraFood;
      for (int id : *extras) Green(this, "额外加成食材id " + std::to_string(id));
    }
    item = std::make_shared<MazeFood>(itemData->itemID, std::move(extras));
  } else {
    record = ConfigConter::LoadItemConfig(itemData->itemID);
    item = std::make_shared<MazeItem>(itemData->itemID, itemData->isFood);
  }
  if (!record) {
    framework::DebuggerXQ::LogError(this, "物品 " + std::to_string(itemData->itemID) + " 没有配置，不显示");
    return nullptr;
  }
  MazeItemRender* view = MakeItemView(*record, std::move(item));
  if (!view) return nullptr;
  view->Object().SetActive(true);
  Tweens().Scale(view->Object(), 1, 0.4f).SetEase(engine::Ease::OutBack);
  // The item is still at scale 0 or close to it here, which is why PlaceInDropArea measures it by
  // its parent's scale.
  PlaceInDropArea(*view);
  return view;
}

// Finds a spot for a loose item in the drop area. It lists spots one item size apart and takes a
// free one at random; when none is free it tries random points and keeps the clearest. The view
// must already be under its final parent, because sizes and positions are worked out in that
// parent's space.
void UIMazeFightWindow::PlaceInDropArea(MazeItemRender& view) {
  auto* area = dataCompt ? dataCompt->DropItemAreaTransform.GetOrNull() : nullptr;
  engine::SceneObject* parent = view.Object().Parent();
  auto* box = view.Object().Get<engine::RectBox>();
  if (!area || !parent || !box) return;
  // Lays out both chains first: a window made this frame has not been laid out yet.
  if (auto* parentBox = parent->Get<engine::RectBox>()) parentBox->Rect();
  const engine::UiRect r = area->Rect();
  // The item's size in the area's units; it may still be at scale 0, so its parent's scale is taken.
  const glm::vec2 scale = glm::abs(glm::vec2(parent->LossyScale())) /
                          glm::max(glm::abs(glm::vec2(area->Object().LossyScale())), 1e-6f);
  const glm::vec2 size = box->Rect().Size() * scale;
  // Its centre keeps half its size inside the border, so no part of it lies outside.
  const glm::vec2 lo = glm::min(r.min + size * 0.5f, r.Center());
  const glm::vec2 hi = glm::max(r.max - size * 0.5f, r.Center());

  std::vector<glm::vec2> taken;  // the loose items' anchored positions
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::SceneObject* other = parent->Child(i);
    auto* loose = other->Get<MazeItemRender>();
    // Only items lying loose count as obstacles: the view itself, items in the bag, clones, and
    // hidden or destroyed ones are passed over.
    if (other == &view.Object() || !loose || loose->inBag || loose->isClone || !other->ActiveSelf() ||
        other->IsDestroyed())
      continue;
    // Where it was put, not where it was last laid out: drops of one frame are all placed before it.
    if (auto* otherBox = other->Get<engine::RectBox>()) taken.push_back(otherBox->AnchoredPosition());
  }
  // A spot of the area as the item's anchored position.
  auto anchored = [&](glm::vec2 spot) {
    // Goes from the area's space through world space to the parent's, so the area may be scaled or
    // placed differently from the items' parent.
    return glm::vec2(parent->InverseTransformPoint(area->Object().TransformPoint({spot, 0})));
  };
  // How clear a spot is: the gap to the nearest loose item in item sizes; 1 or more means no overlap.
  const glm::vec2 ownSize = glm::max(box->Rect().Size(), 1e-6f);
  auto clearance = [&](glm::vec2 spot) {
    const glm::vec2 p = anchored(spot);
    float gap = std::numeric_limits<float>::max();
    for (glm::vec2 t : taken) {
      // The distance per axis in item sizes, of which the larger counts, because two boxes are
      // apart as soon as one axis separates them. Items of 100 by 100 that lie 80 and 50 apart
      // give 0.8, an overlap; 100 and 0 give 1, just touching. With nothing lying there the gap is
      // the largest float.
      glm::vec2 d = glm::abs(p - t) / ownSize;
      gap = std::min(gap, std::max(d.x, d.y));
    }
    return gap;
  };
  // The spots a whole item apart that fit in the area: a free one is taken at random while any is left.
  const glm::ivec2 cells = glm::ivec2((hi - lo) / glm::max(size, 1e-6f)) + 1;
  std::vector<glm::vec2> free;
  for (int y = 0; y < cells.y; ++y)
    for (int x = 0; x < cells.x; ++x) {
      // Spreads the spots evenly from lo to hi, ends included: four columns stand at 0, 1/3, 2/3
      // and 1. A single column or row goes to the middle, which also avoids dividing by 0.
      glm::vec2 t{cells.x > 1 ? static_cast<float>(x) / static_cast<float>(cells.x - 1) : 0.5f,
                  cells.y > 1 ? static_cast<float>(y) / static_cast<float>(cells.y - 1) : 0.5f};
      glm::vec2 spot = lo + (hi - lo) * t;
      if (clearance(spot) >= 1) free.push_back(spot);
    }
  glm::vec2 best{0};
  // Starts below any possible gap, so the first random try replaces the placeholder spot.
  float bestGap = -1;
  if (!free.empty()) {
    // The index needs Range to leave out its upper bound, as free.size() itself would lie past the
    // end. Setting bestGap to 1 then skips the random tries.
    best = free[static_cast<std::size_t>(framework::XQ_Tool::Range(0, static_cast<int>(free.size())))];
    bestGap = 1;
  }
  // Once they are taken, the clearest of a few random spots: the pile grows evenly.
  for (int i = 0; i < kDropTries && bestGap < 1; ++i) {
    glm::vec2 p{framework::XQ_Tool::Range(lo.x, hi.x), framework::XQ_Tool::Range(lo.y, hi.y)};
    if (float gap = clearance(p); gap > bestGap) {
      best = p;
      bestGap = gap;
    }
  }
  box->SetAnchoredPosition(anchored(best));
}

// Makes the view for an item inside the grid. It is activated but not scaled up here, unlike a
// loose item.
MazeItemRender* UIMazeFightWindow::GridCreateItem(std::shared_ptr<MazeItem> itemData, glm::vec2 gridPos) {
  if (!itemData || !dataCompt) return nullptr;
  std::shared_ptr<const ItemConfig> record =
      itemData->isFood ? FoodRecord(itemData->itemID) : ConfigConter::LoadItemConfig(itemData->itemID);
  if (!record) {
    framework::DebuggerXQ::LogError(this,
                                    "物品 " + std::to_string(itemData->itemID) + " 没有配置，不放入格子");
    return nullptr;
  }
  MazeItemRender* view =
      MakeItemView(*record, std::make_shared<MazeItem>(itemData->itemID, itemData->isFood));
  if (!view) return nullptr;
  // The parts of gridPos are passed y first, then x: a gridPos of (2, 4) goes in as 4, 2.
  view->SetToTargetPos(static_cast<int>(gridPos.y), static_cast<int>(gridPos.x));
  view->Object().SetActive(true);
  return view;
}

glm::vec2 UIMazeFightWindow::GetRandomPositionInRect(engine::RectBox& rect) {
  // The point is relative to the centre: for a size of 200 by 100, x lies between -100 and 100 and
  // y between -50 and 50.
  glm::vec2 size = rect.Rect().Size();
  return {framework::XQ_Tool::Range(0.0f, size.x) - size.x / 2,
          framework::XQ_Tool::Range(0.0f, size.y) - size.y / 2};
}

void UIMazeFightWindow::Fade(engine::Graphic* graphic, float to, float duration, std::function<void()> done) {
  if (!graphic) {
    // Nothing to fade counts as finished, so a chain of steps such as CookEnd still reaches its
    // callback when an image is missing.
    if (done) done();
    return;
  }
  engine::Ref<engine::Graphic> ref(graphic);
  auto tween = Tweens().Fade([ref] { return ref ? ref->Colour().a : 0.0f; },
                             [ref](float a) {
                               if (!ref) return;
                               glm::vec4 c = ref->Colour();
                               c.a = a;
                               ref->SetColour(c);
                             },
                             to, duration, engine::TweenTarget(*graphic));
  if (done) tween.OnComplete(std::move(done));
}

void UIMazeFightWindow::CookAn() {
  if (!dataCompt) return;
  Fade(dataCompt->BagGuoImage.GetOrNull(), 0, 0.3f);
  Fade(dataCompt->UseGuoImage.GetOrNull(), 1, 0.3f);
}

// Waits for the boil to finish, swaps the pots back and then runs the callback. The callback is
// tied to the second fade, so it comes when the bag's pot is fully back. If the window is
// destroyed in between, the callback is dropped.
void UIMazeFightWindow::CookEnd(std::function<void()> callback) {
  auto alive = alive_;
  auto back = [this, alive, callback] {
    if (!*alive) return;
    Fade(dataCompt->UseGuoImage.GetOrNull(), 0, 0.3f);
    Fade(dataCompt->BagGuoImage.GetOrNull(), 1, 0.3f, [alive, callback] {
      if (*alive && callback) callback();
    });
  };
  engine::Image* pot = dataCompt ? dataCompt->UseGuoImage.GetOrNull() : nullptr;
  auto* boil = pot ? pot->Object().Get<framework::FrameAnimator>() : nullptr;
  // The boil follows the logic clock; without a controller stepping it, the pot is done at once.
  const bool unstepped = !boil || boil->frameSprites.empty() || !framework::FrameController::This ||
                         (boil->自动剔除 && !boil->sp);  // culled without a renderer to be seen by
  if (unstepped) {
    // Even without widgets the callback runs, so the cooking that waits for it isn't left hanging.
    if (dataCompt)
      back();
    else if (callback)
      callback();
    return;
  }
  engine::Ref<framework::FrameAnimator> ref(boil);
  boil->OnComplete([ref, back] {
    if (ref) ref->OnComplete({});
    back();
  });
  boil->Play();
}

// The two looks are taken from a pair of images in the layout that serve as samples. The button is
// resized afterwards, since the selected and the plain sprite may differ in size.
void UIMazeFightWindow::SetSlotSprite(engine::Button* button, bool selected) {
  if (!button || !dataCompt) return;
  engine::Image* source =
      selected ? dataCompt->SelSpriteRenderer.GetOrNull() : dataCompt->UnSelSpriteRenderer.GetOrNull();
  auto* image = button->Object().Get<engine::Image>();
  if (!source || !image) return;
  image->SetSprite(source->Sprite());
  SetNativeSize(*image);
}

// Shows a dish's icon on a slot. A null dish empties the slot by hiding the icon, and a dish
// without a record does the same but leaves a log line.
void UIMazeFightWindow::SetSlotIcon(engine::Button* button, const MazeItem* dish) {
  engine::Image* icon = FirstChildImage(button);
  if (!icon) return;
  auto record = dish ? FoodRecord(dish->itemID) : nullptr;
  if (dish && !record)
    framework::DebuggerXQ::LogError(this, "料理 " + std::to_string(dish->itemID) + " 没有配置，不显示");
  if (record) icon->SetSpriteAddress(record->ICon);
  SetShown(icon, record != nullptr);
}

void UIMazeFightWindow::UpdateStomachEquip(int index, std::shared_ptr<MazeFood> newFood) {
  if (index < 0 || index >= static_cast<int>(stomachBtns.size())) return;
  SetSlotIcon(stomachBtns[index], newFood.get());
}

// Marks one stomach slot as current, stores it in the pet and shows what its dish does. An empty
// slot is selected too; its description is empty, so the label is put away.
void UIMazeFightWindow::SelectStomach(int index) {
  // The whole row is repainted, which clears the earlier mark without having to know where it was.
  for (int i = 0; i < static_cast<int>(stomachBtns.size()); ++i) SetSlotSprite(stomachBtns[i], i == index);
  HeroLogic* pet = Pet();
  if (!pet || !dataCompt) return;
  pet->curFoodIndex = index;
  std::string des;
  if (index >= 0 && index < static_cast<int>(pet->equipFoods.size()) && pet->equipFoods[index])
    if (auto record = FoodRecord(pet->equipFoods[index]->itemID)) des = record->des;
  SetText(dataCompt->FoodInfoText, EffectLines(des));
  ShowDishInfo(!des.empty());
}

std::string UIMazeFightWindow::EffectLines(std::string_view des) {
  std::string lines;
  for (char c : des) {
    lines += c;
    // Breaks the line after each comma and keeps the comma, so "a,b" becomes "a," and "b" on two
    // lines. Only the ASCII comma counts; in UTF-8 its byte is not part of any longer character,
    // so going byte by byte splits none.
    if (c == ',') lines += '\n';
  }
  return lines;
}

void UIMazeFightWindow::ShowDishInfo(bool shown) {
  engine::Text* text = dataCompt ? dataCompt->FoodInfoText.GetOrNull() : nullptr;
  if (!text) return;
  // The label's plate is the text's parent; a text without one shows alone.
  engine::SceneObject* plate = text->Object().Parent();
  // The parent is switched only when it has an Image. Otherwise it may be a container of other
  // widgets, which would vanish with the label.
  if (plate && plate->Get<engine::Image>()) plate->SetActive(shown);
  text->Object().SetActive(shown);
}

bool UIMazeFightWindow::DishInfoShown() const {
  engine::Text* text = dataCompt ? dataCompt->FoodInfoText.GetOrNull() : nullptr;
  return text && text->Object().ActiveInHierarchy();
}

// Opens the equip panel for one dish and moves the dish's view onto it. From then on equipMazeItem
// is the dish in hand until it is equipped, eaten or sent back by ReturnDishToDropArea.
void UIMazeFightWindow::OpenEquipUI(MazeItemRender* item) {
  if (!item || !dataCompt) return;
  auto* panel = dataCompt->FoodBagTransform.GetOrNull();
  if (!panel) return;
  // Only one dish can be in hand, so an earlier one goes back first; once equipMazeItem was
  // overwritten, nothing here would return it.
  if (equipMazeItem && equipMazeItem != item) ReturnDishToDropArea();
  // A dish taken from the grid leaves its cell, and what lay above falls.
  if (item->inBag && bag) {
    // RemoveItem needs the old row and column, so they are reset only after it. The positions are
    // refreshed before the preview, which then shows the grid as it has settled.
    bag->RemoveItem(*item, item->curRow, item->curCol);
    item->curRow = item->curCol = MazeItemRender::kOffGrid;
    bag->RefreshItemPos();
    bag->RefreshGridPreview();
  }
  // The panel works on its own list of three, so trying out slots doesn't change the pet. The
  // pointers are shared with the pet: replace entries here, don't edit the dishes behind them.
  tempEquip.assign(3, nullptr);
  if (HeroLogic* pet = Pet())
    for (size_t i = 0; i < 3 && i < pet->equipFoods.size(); ++i) tempEquip[i] = pet->equipFoods[i];
  lastClickIndex = -1;
  for (size_t i = 0; i < equipStomachBtns.size(); ++i) {
    SetSlotIcon(equipStomachBtns[i], tempEquip[i].get());
    SetSlotSprite(equipStomachBtns[i], false);
  }
  SetShown(FirstChildImage(dataCompt->EatFoodGridButton.GetOrNull()), false);
  SetSlotSprite(dataCompt->EatFoodGridButton.GetOrNull(), false);
  // The panel names the dish and says what it does.
  if (auto record = item->itemData ? FoodRecord(item->itemData->itemID) : nullptr) {
    if (engine::SceneObject* title = panel->Object().FindDeep("Title"))
      if (auto* text = title->Get<engine::Text>()) text->SetString(record->Name);
    if (engine::SceneObject* effect = panel->Object().FindDeep("DishEffectText"))
      if (auto* text = effect->Get<engine::Text>()) text->SetString(record->des);
  }
  SetShown(panel, true);
  // The item is moved after the panel is shown. Its world position is kept by the move and then
  // replaced by that of DishSpot, or by (0, 0) without such a spot.
  item->Object().SetParent(&panel->Object(), true);
  if (auto* box = item->Object().Get<engine::RectBox>()) {
    engine::SceneObject* spot = panel->Object().Find("DishSpot");
    auto* spotBox = spot ? spot->Get<engine::RectBox>() : nullptr;
    box->SetAnchoredPosition(spotBox ? spotBox->AnchoredPosition() : glm::vec2(0));
  }
  equipMazeItem = item;
  // Slot 0 is the default target, so Put without picking a slot equips there, though no slot is
  // marked yet.
  equipIndex = 0;
}

// Takes back the trial dish that SelectEquipSlot put into an empty slot. lastClickIndex is -1
// while there is none, so dishes the pet really wears are left alone.
void UIMazeFightWindow::RemovePreview() {
  if (lastClickIndex < 0 || lastClickIndex >= static_cast<int>(tempEquip.size())) return;
  tempEquip[lastClickIndex] = nullptr;
  SetSlotIcon(equipStomachBtns[lastClickIndex], nullptr);
  lastClickIndex = -1;
}

void UIMazeFightWindow::SelectEquipSlot(int index) {
  if (!dataCompt || index < 0 || index >= static_cast<int>(equipStomachBtns.size())) return;
  // The old preview goes before the new slot is looked at. Picking empty slot 0 and then slot 2
  // thus clears 0 again, and picking the same slot twice finds it empty and previews anew.
  RemovePreview();
  // Eating and equipping exclude each other, so the mark and icon on the eat button are cleared
  // when a slot is chosen.
  if (equipIndex == kEatIndex) {
    SetSlotSprite(dataCompt->EatFoodGridButton.GetOrNull(), false);
    SetShown(FirstChildImage(dataCompt->EatFoodGridButton.GetOrNull()), false);
  }
  equipIndex = index;
  for (int i = 0; i < static_cast<int>(equipStomachBtns.size()); ++i)
    SetSlotSprite(equipStomachBtns[i], i == index);
  if (tempEquip.size() < 3) tempEquip.resize(3);
  if (tempEquip[index]) return;  // the dish put in later replaces it
  if (!equipMazeItem || !equipMazeItem->itemData) return;
  // Remembered only for a slot that was empty; for an occupied one the return above keeps it at
  // -1, so RemovePreview won't clear the worn dish.
  lastClickIndex = index;
  tempEquip[index] = DishOf(*equipMazeItem->itemData);
  SetSlotIcon(equipStomachBtns[index], tempEquip[index].get());
}

void UIMazeFightWindow::OnEatFoodGridButtonClick() {
  if (!dataCompt) return;
  RemovePreview();
  // kEatIndex stands in equipIndex in place of a slot number, and OnPutButtonClick reads it to
  // choose between eating and equipping.
  equipIndex = kEatIndex;
  for (engine::Button* slot : equipStomachBtns) SetSlotSprite(slot, false);
  engine::Button* eat = dataCompt->EatFoodGridButton.GetOrNull();
  SetSlotIcon(eat, equipMazeItem ? equipMazeItem->itemData.get() : nullptr);
  SetSlotSprite(eat, true);
}

// Carries out the choice made on the panel. Each way out leaves equipMazeItem null: the view is
// destroyed after equipping or eating, or returned to the drop area if there is no pet or it can't
// eat more.
void UIMazeFightWindow::OnPutButtonClick() {
  if (!dataCompt) return;
  SetShown(dataCompt->FoodBagTransform.GetOrNull(), false);
  if (!equipMazeItem || !equipMazeItem->itemData) return;
  HeroLogic* pet = Pet();
  if (!pet) {
    framework::DebuggerXQ::LogError(this, "没有宠物可以装备料理");
    ReturnDishToDropArea();
    return;
  }
  // Copied before the view is destroyed, because the pet keeps the dish after its view is gone.
  auto copy = DishOf(*equipMazeItem->itemData);
  if (equipIndex != kEatIndex) {
    pet->UpdateEquipFood(equipIndex, copy);
    equipMazeItem->Object().Destroy();
    equipMazeItem = nullptr;
  } else if (pet->CanEat()) {
    equipMazeItem->Object().Destroy();
    // Cleared before EatFood, so anything that call sets off no longer finds a dish in hand.
    equipMazeItem = nullptr;
    pet->EatFood(copy);
  } else {
    Green(this, "吃不下了");
    ReturnDishToDropArea();
  }
}

void UIMazeFightWindow::OnCloseButtonClick() {
  if (!dataCompt) return;
  // Closing without Put changes nothing on the pet, since the previews lived only in tempEquip;
  // the dish goes back among the loose items.
  SetShown(dataCompt->FoodBagTransform.GetOrNull(), false);
  ReturnDishToDropArea();
}

void UIMazeFightWindow::ReturnDishToDropArea() {
  MazeItemRender* item = equipMazeItem;
  // Cleared first, so the dish is no longer in hand even if there is no grid to return it beside.
  // With no dish in hand the call does nothing.
  equipMazeItem = nullptr;
  if (!item || !bag || !bag->Object().Parent()) return;
  // The parent has to change before PlaceInDropArea, which measures and compares the item among
  // that parent's children.
  item->Object().SetParent(bag->Object().Parent(), true);
  item->Object().SetLocalScale({1, 1, 1});
  PlaceInDropArea(*item);
  item->BindClick();
}

void UIMazeFightWindow::ShowTipState(bool shown) {
  if (!dataCompt) return;
  SetShown(dataCompt->BagTipText.GetOrNull(), shown);
  if (auto* label = FirstChildText(dataCompt->OpenTipButton.GetOrNull()))
    label->SetString(std::string(shown ? kCloseTip : kOpenTip));
}

void UIMazeFightWindow::OnOpenTipButtonClick() {
  if (!DataMgr::data) return;
  const bool wasShown = DataMgr::data->bagTipShow;
  // The choice is kept in the save data, which is where OnShow reads it the next time the window
  // opens.
  DataMgr::data->bagTipShow = !wasShown;
  ShowTipState(!wasShown);
}

void UIMazeFightWindow::ShowXinShou(int index) {
  if (!dataCompt) return;
  // Pages 0 to 5 set the text and index 6, one past the last, closes the tutorial. Any other index
  // changes nothing.
  if (index >= 0 && index < static_cast<int>(kXinShouPages.size()))
    SetText(dataCompt->TipText, std::string(kXinShouPages[index]));
  else if (index == static_cast<int>(kXinShouPages.size()))
    SetShown(dataCompt->XinShouButton.GetOrNull(), false);
}

// Counts up before showing: from page 0 the first click shows page 1 and the sixth one closes.
void UIMazeFightWindow::OnXinShouButtonClick() { ShowXinShou(++xinshou); }

void UIMazeFightWindow::OnOpenXinShouButtonClick() {
  if (!dataCompt) return;
  SetShown(dataCompt->XinShouButton.GetOrNull(), true);
  // Reset on each opening, because closing leaves the counter past the last page.
  xinshou = 0;
  ShowXinShou(0);
}

// Opens the cooking notes. They are a button themselves, so a click on them closes them again
// through OnCookInfoButtonClick.
void UIMazeFightWindow::OnOpenCookInfoButtonClick() {
  if (dataCompt) SetShown(dataCompt->CookInfoButton.GetOrNull(), true);
}

void UIMazeFightWindow::OnCookInfoButtonClick() {
  if (dataCompt) SetShown(dataCompt->CookInfoButton.GetOrNull(), false);
}

void UIMazeFightWindow::OnPlayerAtkButtonClick() {
  if (!mazeFight) return;
  // The fight refuses an attack without energy with a log line only; the player reads it on screen.
  const HeroLogic* pet = mazeFight->player.get();
  // The tip is limited to the case where energy is the one thing missing; with the fight over,
  // another turn running or an attack under way it would mislead. The attack is requested either
  // way.
  if (pet && !mazeFight->fightEnded && mazeFight->currentState == TurnState::PlayerTurn && !pet->onAtk &&
      pet->energy <= 0)
    framework::UIModule::Instance().ShowTip(std::string(kNoEnergyTip));
  mazeFight->PlayerAtkAction();
}

void UIMazeFightWindow::OnCookButtonClick() {
  if (bag) bag->Cook();
}

void UIMazeFightWindow::OnEndRoundButtonClick() {
  // Hidden first: ending the turn can start the player's next one at once, which shows it again.
  ShowEndRoundButton(false);
  if (mazeFight) mazeFight->RoleTurnEnd();
}

void UIMazeFightWindow::ShowEndRoundButton(bool shown) {
  if (dataCompt) SetShown(dataCompt->EndRoundButton.GetOrNull(), shown);
}

void UIMazeFightWindow::SetEndRoundLabel(const std::string& label) {
  if (dataCompt) SetText(dataCompt->EndRoundText, label);
}

// Returns the grid's contents as copies, so a caller can keep or change them without touching the
// grid. A cell without an item is listed with a null pointer.
std::vector<std::pair<glm::vec2, std::shared_ptr<MazeItem>>> UIMazeFightWindow::GridCells() const {
  std::vector<std::pair<glm::vec2, std::shared_ptr<MazeItem>>> out;
  if (!bag) return out;
  for (const auto& [cell, item] : bag->Contents()) {
    std::shared_ptr<MazeItem> copy;
    // The food test comes first because a MazeFood is also a MazeItem; copied as the base type it
    // would lose its extra ingredients.
    if (auto food = std::dynamic_pointer_cast<MazeFood>(item))
      copy = std::make_shared<MazeFood>(*food);
    else if (item)
      copy = std::make_shared<MazeItem>(*item);
    out.emplace_back(cell, std::move(copy));
  }
  return out;
}

// Makes the fight window's components known to the engine's type registry, under which layouts and
// templates can name them.
void RegisterFightWindowTypes() {
  engine::ComponentTypes::Register<HYUIFrameWork::UIMazeFightWindowDataComponent>();
  engine::ComponentTypes::Register<BackpackGrid>();
  engine::ComponentTypes::Register<InventorySlot>();
  // Not Grid: no layout marks cells by hand, and scenes name the tile maps' Grid by that name.
  engine::ComponentTypes::Register<MazeItemRender>();
  engine::ComponentTypes::Register<TextOutline>();
}

}  // namespace game

void HYUIFrameWork::UIMazeFightWindowDataComponent::InitComponent(framework::WindowBase* window) {
  // Does nothing for a window of another type. Wiring goes through the free function because it
  // needs the full UIMazeFightWindow class.
  if (auto* w = dynamic_cast<game::UIMazeFightWindow*>(window)) game::HYUIFrameWork_Wire(*w, *this);
}

/*
 * Runs the bag grid, the selling box, the coin counter and the toasts. Each window's OnAwake
 * fetches its data component through Bind, which also wires the buttons, and later methods check
 * the resulting pointer before they use it. The grids grow from an inactive cell template through
 * NewCell and PlaceCell. The selling box works on a copy of the bag filled once in OnAwake, and
 * the player's real bag and coins change only when the sell button is clicked.
 * RegisterBagWindowTypes ties the component types, the toast handler and the bag window's start-up
 * hook together.
 */
#include "game/UI/BagWindows.h"

#include "engine/assets/Template.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/EventCenter.h"
#include "game/Building/BuildingRender.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Manager/StartupHooks.h"
#include "game/UI/BagItem.h"

namespace game {
namespace {

engine::Tween FadeOut(engine::Graphic& g, float duration) {
  // The fade can outlast the graphic, so both callbacks hold a Ref and test it instead of keeping
  // the raw reference.
  engine::Ref<engine::Graphic> ref(&g);
  return engine::Engine::Current().Get<engine::Tweens>().Fade([ref] { return ref ? ref->Colour().a : 0.0f; },
                                                              [ref](float a) {
                                                                if (!ref) return;
                                                                // The colour is read again at each step, so a change
                                                                // of red, green or blue during the fade is kept and
                                                                // just the alpha is replaced.
                                                                glm::vec4 c = ref->Colour();
                                                                c.a = a;
                                                                ref->SetColour(c);
                                                              },
                                                              0.0f, duration, engine::TweenTarget(g));
}

Bag* PlayerBag() { return DataMgr::data ? &DataMgr::data->playerBag : nullptr; }

// A copy of the cell template under `parent`, activated; null without a template or its BagItem.
BagItem* NewCell(engine::RectBox* pattern, engine::RectBox* parent, int index, int columns, glm::vec2 step) {
  if (!pattern || !parent) return nullptr;
  engine::SceneObject& copy = engine::Instantiate(pattern->Object(), &parent->Object());
  copy.SetName("Cell" + std::to_string(index));
  // The copy is named and placed while the template's inactive state still hides it, and is
  // activated last.
  PlaceCell(copy, index, columns, step);
  copy.SetActive(true);
  return copy.Get<BagItem>();
}

// Fetches the window's data component and lets it wire its buttons. A missing component is logged
// and gives null, so callers have to check the result before touching a widget.
template <class W, class D>
D* Bind(W& window) {
  D* d = window.nodula->template Get<D>();
  if (!d) framework::DebuggerXQ::LogError(&window, std::string(W::kWindowName) + " 缺少数据组件");
  if (d) d->InitComponent(&window);
  return d;
}

}  // namespace

void PlaceCell(engine::SceneObject& cell, int index, int columns, glm::vec2 step) {
  auto* box = cell.Get<engine::RectBox>();
  if (!box) return;
  // Anchors and pivot all sit at the top left, so the offset runs from the parent's corner to the
  // cell's corner. Rows go down, hence the negative y: index 7 with 5 columns and a step of 150 is
  // column 2, row 1, at (300, -150). columns must not be 0.
  box->SetAnchors({0, 1}, {0, 1});
  box->SetPivot({0, 1});
  box->SetAnchoredPosition(
      {static_cast<float>(index % columns) * step.x, -static_cast<float>(index / columns) * step.y});
}

// ---- UIBag

void UIBag::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UIBag, HYUIFrameWork::UIBagDataComponent>(*this);
  if (!dataCompt) return;
  if (auto* p = dataCompt->BagItemGridTransform.GetOrNull()) p->Object().SetActive(false);
  // The number of cells is fixed here from maxGridCount; without a loaded save it is 0 and the
  // grid stays empty.
  const int places = PlayerBag() ? PlayerBag()->maxGridCount : 0;
  for (int i = 0; i < places; ++i)
    if (BagItem* cell = NewCell(dataCompt->BagItemGridTransform.GetOrNull(),
                                dataCompt->BagConTransform.GetOrNull(), i, kColumns, kCellStep))
      ItemList.push_back(cell);
}

void UIBag::OnShow() {
  Bag* bag = PlayerBag();
  const std::size_t stacks = bag ? bag->Items.size() : 0;
  // Refilling on each show picks up changes made to the bag while the window was hidden. Stacks
  // beyond the number of cells are not shown.
  for (std::size_t i = 0; i < ItemList.size(); ++i) ItemList[i]->Init(i < stacks ? &bag->Items[i] : nullptr);
  WindowBase::OnShow();
}

void UIBag::OnHide() { WindowBase::OnHide(); }
void UIBag::OnDestroy() {
  // These are plain pointers to cells living in the scene, so the list is emptied rather than the
  // cells deleted.
  ItemList.clear();
  WindowBase::OnDestroy();
}
void UIBag::OnCloseButtonClick() { framework::UIModule::Instance().HideWindow<UIBag>(); }

// ---- UISellingBox

void UISellingBox::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UISellingBox, HYUIFrameWork::UISellingBoxDataComponent>(*this);
  if (!dataCompt) return;
  for (auto* p : {dataCompt->BagItemGridTransform.GetOrNull(), dataCompt->SellItemGridTransform.GetOrNull()})
    if (p) p->Object().SetActive(false);
  if (Bag* bag = PlayerBag()) {
    for (const Item& stack : bag->Items) {
      // Empty stacks get no cell. The next cell's index is ItemList's size, not the stack's
      // position, so a skipped stack leaves no gap in the grid.
      if (stack.itemID == 0 || stack.count <= 0) continue;
      if (BagItem* cell =
              NewCell(dataCompt->BagItemGridTransform.GetOrNull(), dataCompt->BagConTransform.GetOrNull(),
                      static_cast<int>(ItemList.size()), kColumns, kCellStep))
        ItemList.push_back(cell);
      inventoryBag.AddItem(stack, stack.count);
      itemDataList.push_back(stack);
    }
  }
}

void UISellingBox::OnShow() {
  WindowBase::OnShow();
  RefreshBagData();
  CalculatePrice();
}

void UISellingBox::OnHide() { WindowBase::OnHide(); }
void UISellingBox::OnDestroy() {
  ItemList.clear();
  sellItemList.clear();
  WindowBase::OnDestroy();
}

void UISellingBox::RefreshBagData() {
  // Surplus cells are taken from the end, so the remaining ones keep their places and the stacks
  // move up into them.
  while (ItemList.size() > inventoryBag.Items.size()) {
    ItemList.back()->Object().Destroy();
    ItemList.pop_back();
  }
  for (std::size_t i = 0; i < ItemList.size(); ++i) {
    // The handler captures its own copy of the stack, because AddSellItem changes
    // inventoryBag.Items and a reference into that list could go stale.
    const Item stack = inventoryBag.Items[i];
    ItemList[i]->Init(&inventoryBag.Items[i], [this, stack] { AddSellItem(stack); });
  }
}

void UISellingBox::AddSellItem(const Item& item) {
  Item one = item;
  one.count = 1;
  sellItemDataList.push_back(one);
  if (dataCompt)
    while (sellItemList.size() < sellItemDataList.size()) {
      BagItem* cell =
          NewCell(dataCompt->SellItemGridTransform.GetOrNull(), dataCompt->SellItemConTransform.GetOrNull(),
                  static_cast<int>(sellItemList.size()), kSellColumns, kSellCellStep);
      if (!cell) break;
      // No callback is passed, so the button of a cell in the sell list is switched off and a
      // chosen item can't be tapped back.
      cell->Init(&sellItemDataList[sellItemList.size()]);
      sellItemList.push_back(cell);
    }
  // On a tap, item is the copy held by the button's handler, and RefreshBagData replaces that
  // handler. This must therefore stay the last use of item.
  inventoryBag.UseItem(item, 1);
  RefreshBagData();
  CalculatePrice();
}

int UISellingBox::CalculatePrice() {
  int sum = 0;
  // Entries hold one item each, so prices add up without a count: entries of 5, 5 and 12 show "x
  // 22".
  for (const Item& i : sellItemDataList) sum += i.price;
  if (dataCompt)
    if (auto* text = dataCompt->SellCoinText.GetOrNull()) text->SetString("x " + std::to_string(sum));
  return sum;
}

void UISellingBox::OnSellButtonClick() {
  // Checked before anything is taken or paid, so a window without its box leaves the bag and the
  // coins as they were.
  if (!sellingBoxGo) {
    framework::DebuggerXQ::LogColor("当前箱对象为空，请检查逻辑", framework::LogColor::Green);
    return;
  }
  const int price = CalculatePrice();
  for (const Item& i : sellItemDataList)
    if (DataMgr::playerBag) DataMgr::playerBag->UseItem(i, 1);
  // The sale is paid once, here: the box's coin show only displays it.
  if (price > 0) DataMgr::CoinChange(price);
  if (auto* view = sellingBoxGo->Get<SellingBoxRender>())
    view->StartSell(price, kSellTime, 1);
  else
    framework::DebuggerXQ::LogError(this, "售货箱没有视图：" + sellingBoxGo->Name());
  // Comes last because the steps above still read this window's members.
  framework::UIModule::Instance().DestroyWindow<UISellingBox>();
}

UISellingBox* UISellingBox::OpenFor(engine::SceneObject& box) {
  // A box without a SellingBoxRender passes this test, and the window opens for it.
  if (auto* view = box.Get<SellingBoxRender>(); view && view->isWorking) return nullptr;
  auto* window = framework::UIModule::Instance().PopUpWindow<UISellingBox>();
  // The box is assigned after PopUpWindow returns, so OnAwake and OnShow must not count on
  // sellingBoxGo being set.
  if (window) window->sellingBoxGo = engine::Ref<engine::SceneObject>(box);
  return window;
}

void UISellingBox::OnCloseButtonClick() { framework::UIModule::Instance().DestroyWindow<UISellingBox>(); }

// ---- UIPublic

void UIPublic::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UIPublic, HYUIFrameWork::UIPublicDataComponent>(*this);
  // Listening starts even when the data component is missing; RefreshCoin tests for it itself.
  // OnDestroy has to remove the same event, object and method, or the event would call into a
  // destroyed window.
  framework::EventCenter::Get().AddEventListener(framework::E_EventType::E_Data_CoinChange, this,
                                                 &UIPublic::RefreshCoin);
}

void UIPublic::OnShow() {
  WindowBase::OnShow();
  // The event reports changes only, so the current amount is written once on each show.
  RefreshCoin();
}

void UIPublic::OnHide() { WindowBase::OnHide(); }

void UIPublic::OnDestroy() {
  framework::EventCenter::Get().RemoveEventListener(framework::E_EventType::E_Data_CoinChange, this,
                                                    &UIPublic::RefreshCoin);
  WindowBase::OnDestroy();
}

void UIPublic::RefreshCoin() {
  if (!dataCompt || !DataMgr::data) return;
  if (auto* text = dataCompt->CoinText.GetOrNull()) text->SetString(std::to_string(DataMgr::data->coin));
}

// ---- UITip

void UITip::OnAwake() {
  WindowBase::OnAwake();
  dataCompt = Bind<UITip, HYUIFrameWork::UITipDataComponent>(*this);
  if (dataCompt)
    if (auto* p = dataCompt->TipBgTransform.GetOrNull()) p->Object().SetActive(false);
}

void UITip::OnShow() { WindowBase::OnShow(); }
void UITip::OnHide() { WindowBase::OnHide(); }
void UITip::OnDestroy() { WindowBase::OnDestroy(); }

void UITip::ShowTip(const std::string& tipCon) {
  if (!dataCompt) return;
  engine::RectBox* pattern = dataCompt->TipBgTransform.GetOrNull();
  engine::RectBox* pool = dataCompt->TipPoolTransform.GetOrNull();
  if (!pattern || !pool) return;
  engine::SceneObject& tip = engine::Instantiate(pattern->Object(), &pool->Object());
  tip.SetName("Tip");
  tip.SetLocalPosition(glm::vec3(0));
  tip.SetLocalRotation(0);
  tip.SetLocalScale(glm::vec3(1));
  if (auto* box = tip.Get<engine::RectBox>()) box->SetAnchoredPosition({0, 0});
  engine::Text* text = tip.ChildCount() > 0 ? tip.Child(0)->Get<engine::Text>() : nullptr;
  if (text) text->SetString(tipCon);
  tip.SetActive(true);

  auto& tweens = engine::Engine::Current().Get<engine::Tweens>();
  engine::Ref<engine::SceneObject> tipRef(&tip);
  // The sequence is tied to the toast's object, and each toast has its own, which is why several
  // can run at once.
  auto seq = tweens.NewSequence(engine::TweenTarget(tip));
  seq.Append(tweens.MoveLocal(tip, {0, kRiseBy}, kRise).SetEase(engine::Ease::OutCubic));
  seq.AppendInterval(kStay);
  engine::Tween fade;
  if (auto* plate = tip.Get<engine::Image>()) fade = FadeOut(*plate, kFade);
  // Plate and text fade together: Join starts the text's fade alongside the plate's at 2.0 s. With
  // just one of them present it is appended alone, and with neither the callback follows the stay
  // directly.
  if (text) {
    engine::Tween textFade = FadeOut(*text, kFade);
    if (fade.IsValid())
      seq.Append(fade).Join(textFade);
    else
      seq.Append(textFade);
  } else if (fade.IsValid()) {
    seq.Append(fade);
  }
  engine::Ref<engine::RectBox> poolRef(pool);
  seq.AppendCallback([tipRef, poolRef] {
    if (tipRef) tipRef->Destroy();
    // With its last toast gone the window steps aside, so it holds no hits and no mask over the others.
    if (!poolRef) return;
    // Destroyed toasts may still be listed as children, so the one removed just above is skipped
    // by IsDestroyed. ActiveSelf skips an inactive child, such as the template if it sits in the
    // pool.
    for (std::size_t i = 0; i < poolRef->Object().ChildCount(); ++i)
      if (auto* c = poolRef->Object().Child(i); !c->IsDestroyed() && c->ActiveSelf()) return;
    framework::UIModule::Instance().HideWindow<UITip>();
  });
}

void UITip::RegisterTipHandler() {
  auto show = [](const std::string& text) {
    if (auto* tip = framework::UIModule::Instance().PopUpWindow<UITip>())
      tip->ShowTip(text);
    else
      framework::DebuggerXQ::LogError(nullptr, "提示窗口打不开：" + text);
  };
  framework::UIModule::Instance().SetTipHandler(show);
  // The game's own SetTipHandler forwards to UIModule::ShowTip, which the line above routes to the
  // lambda, so both ways in end at the same window.
  SetTipHandler([](std::string_view text) { framework::UIModule::Instance().ShowTip(std::string(text)); });
}

void RegisterBagWindowTypes() {
  engine::ComponentTypes::Register<BagItem>();
  engine::ComponentTypes::Register<HYUIFrameWork::UIBagDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UISellingBoxDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UIPublicDataComponent>();
  engine::ComponentTypes::Register<HYUIFrameWork::UITipDataComponent>();
  UITip::RegisterTipHandler();
  // The start-up code gets a function to open the bag by, so it needs no knowledge of the UIBag
  // class.
  StartupHooks::SetWindow(std::string(kBagWindow),
                          [] { return framework::UIModule::Instance().PopUpWindow<UIBag>(); });
}

}  // namespace game

void HYUIFrameWork::UIBagDataComponent::InitComponent(framework::WindowBase* window) {
  // A window of another type fails the cast and gets no wiring. The handlers keep the raw window
  // pointer, so they must not run after the window is gone.
  if (auto* w = dynamic_cast<game::UIBag*>(window))
    w->AddButtonClickListener(CloseButton.GetOrNull(), [w] { w->OnCloseButtonClick(); });
}

void HYUIFrameWork::UISellingBoxDataComponent::InitComponent(framework::WindowBase* window) {
  if (auto* w = dynamic_cast<game::UISellingBox*>(window)) {
    w->AddButtonClickListener(CloseButton.GetOrNull(), [w] { w->OnCloseButtonClick(); });
    w->AddButtonClickListener(SellButton.GetOrNull(), [w] { w->OnSellButtonClick(); });
  }
}

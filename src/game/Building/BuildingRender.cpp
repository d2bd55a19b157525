/*
 * Drives the shared job cycle of the building views. Begin resets the counters and shows the
 * working picture, then EachFrame adds frame time, writes the fill to the bar's material and calls
 * LoopEnd whenever a loop runs out. SellingBoxRender overrides LoopEnd to throw coins, while the
 * other views keep the empty default. Pop-ups and coins run on the engine's tweens, so they carry
 * on apart from the loop timer, and their callbacks hold Refs that they test before use.
 */
#include "game/Building/BuildingRender.h"

#include <algorithm>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Atlases.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/Resource/PathManager.h"
#include "framework/Tool/Resource/ResourcesManager.h"
#include "framework/Tool/XQ_Tool.h"

namespace game {
namespace {

float FrameTime() { return engine::Engine::Current().GetClock().FrameTime(); }
engine::Tweens& Tweens() { return engine::Engine::Current().Get<engine::Tweens>(); }

/// The icon "ItemIcon/" + icon, baked into the "items" atlas under its name; null with a log line.
engine::SpriteRef IconSprite(const void* owner, const std::string& icon) {
  // An empty name skips the atlas lookup and is logged like an unknown one.
  if (!icon.empty())
    if (engine::SpriteRef s = engine::Engine::Current().Get<engine::Atlases>().Find("items/" + icon))
      return s;
  framework::DebuggerXQ::LogError(owner, "物品图标不存在：" + framework::PathManager::ItemIconPath + icon);
  return nullptr;
}

void SetAlpha(engine::SpriteRenderer& r, float a) {
  glm::vec4 c = r.Colour();
  c.a = a;
  r.SetColour(c);
}

void Show(engine::SpriteRenderer* r, bool on) {
  if (r) r->Object().SetActive(on);
}

}  // namespace

// ---- the common view

void BuildingRender::WhenStarted() {
  // A job begun before this call keeps its pictures and its progress.
  if (!isWorking) SetIdle();
}

// Null when the bar sits directly under the view's own object, because switching that object off
// in ShowWorking would hide the whole building. The bar then stays visible and is only emptied.
engine::SceneObject* BuildingRender::BarGroup() const {
  engine::SpriteRenderer* bar = ProgressBar();
  engine::SceneObject* group = bar ? bar->Object().Parent() : nullptr;
  return group && group != &Object() ? group : nullptr;
}

void BuildingRender::ShowWorking(bool on) {
  Show(WorkingPicture(), on);
  if (engine::SceneObject* group = BarGroup()) group->SetActive(on);
}

void BuildingRender::SetIdle() {
  ShowWorking(false);
  Show(PopupPicture(), false);
  SetFill(0);
}

void BuildingRender::SetFill(float amount) {
  if (engine::SpriteRenderer* bar = ProgressBar()) {
    // mProgress is set here alone, so it stays null while the view has no bar.
    mProgress = &bar->InstanceMaterial();
    mProgress->SetFloat("_FillAmount", amount);
  }
}

// Calling this during a job drops the loops that were left and starts over with the new count.
void BuildingRender::Begin(float loopTime, int count) {
  isWorking = true;
  ShowWorking(true);
  fillAmount = 0;
  time = loopTime;
  timer = 0;
  mLoopCount = count;
  SetFill(0);
}

void BuildingRender::EachFrame() {
  if (!isWorking) return;
  timer += FrameTime();
  // A loop time of 0 counts as full at once and avoids the division. Such a job ends one loop per
  // frame, so a count of 3 takes three frames.
  fillAmount = time > 0 ? timer / time : 1;
  SetFill(fillAmount);
  if (timer < time) return;
  // The overshoot is dropped: with a 2 s loop, a timer going from 1.9 to 2.2 ends one loop and the
  // next starts at 0, not 0.2.
  timer = 0;
  --mLoopCount;
  SetFill(0);
  // A start with no loops still ends after its first.
  if (mLoopCount <= 0) {
    isWorking = false;
    ShowWorking(false);
  }
  // Called last, when the counters and isWorking are settled, so an override may call Begin
  // without its new state being overwritten.
  LoopEnd();
}

void BuildingRender::GetItem(const std::string& icon, int /*count*/) {
  engine::SpriteRenderer* pop = PopupPicture();
  if (!pop) return;
  engine::SpriteRef sprite = IconSprite(this, icon);
  if (!sprite) return;
  engine::SceneObject& obj = pop->Object();
  auto& tweens = Tweens();
  // A pop still running is stopped first, or its fade and final hide would act on the new one.
  tweens.KillTarget(obj);
  // Read on the first pop only. Later pops may interrupt the growth, when the object's current
  // scale is no longer the full one.
  if (popScale_.x == 0 && popScale_.y == 0) popScale_ = glm::vec2(obj.LocalScale());
  pop->SetSprite(sprite);
  // An interrupted fade leaves the picture partly transparent.
  SetAlpha(*pop, 1);
  glm::vec3 p = obj.LocalPosition();
  obj.SetLocalPosition({p.x, 0, p.z});
  obj.SetLocalScale(glm::vec3(0, 0, 1));
  obj.SetActive(true);
  engine::Ref<engine::SpriteRenderer> ref(pop);
  tweens.MoveLocal(obj, {p.x, kPopHeight}, kPopRise);
  // The fade starts when the growth ends at 0.35 s and takes 0.2 s, so it finishes at about 0.55
  // s, after the 0.5 s rise. The reset to y 0 therefore does not compete with the rise.
  tweens.Scale(obj, popScale_, kPopGrow).OnComplete([ref] {
    if (!ref) return;
    engine::Ref<engine::SpriteRenderer> r = ref;
    Tweens()
        .Fade([r] { return r ? r->Colour().a : 0.0f; },
              [r](float a) {
                if (r) SetAlpha(*r, a);
              },
              0.0f, kPopFade, engine::TweenTarget(r->Object()))
        .OnComplete([r] {
          if (!r) return;
          r->Object().SetActive(false);
          SetAlpha(*r, 1);
          glm::vec3 at = r->Object().LocalPosition();
          r->Object().SetLocalPosition({at.x, 0, at.z});
        });
  });
}

// ---- the four job views

void AnalyzeRender::StartAnalyze(float loopTime, int count, const std::string&) { Begin(loopTime, count); }
// All four starts leave their string argument unused, so the working picture keeps the sprite it
// has.
void HotelRender::StartRest(float loopTime, int count, const std::string&) { Begin(loopTime, count); }
void MainCityRender::StartWorking(float loopTime, int count, const std::string&) { Begin(loopTime, count); }
void RestaurantRender::StartCooking(float loopTime, int count, const std::string&) { Begin(loopTime, count); }

void HotelRender::GetCoin(int count) {
  if (!framework::HurtTextMgr::This) {
    framework::DebuggerXQ::LogError(this, "没有跳字管理器，旅馆的金币不显示");
    return;
  }
  framework::HurtTextMgr::This->PopupInfoText(std::to_string(count), Object().Position(), 2, 1);
}

// ---- the selling box

void SellingBoxRender::StartSell(int coinNum, float loopTime, int count) {
  Begin(loopTime, count);
  mSellCoinNum = coinNum;
  if (engine::SpriteRenderer* box = sellingBox.GetOrNull()) {
    engine::SceneObject& obj = box->Object();
    if (squash_.IsValid()) squash_.Kill();
    // Taken before the first squash and kept, since a killed squash can leave the box at a scale
    // in between.
    if (boxScale_.x == 0 && boxScale_.y == 0) boxScale_ = glm::vec2(obj.LocalScale());
    obj.SetLocalScale({boxScale_, 1});
    // Ten passes of 1 s, narrower and taller and back again, whatever loopTime is. The even number
    // of passes brings the box back to boxScale_.
    squash_ = Tweens().Scale(obj, boxScale_ * glm::vec2(0.8f, 1.2f), 1).SetLoops(10, engine::LoopType::Yoyo);
  }
}

void SellingBoxRender::OpenChest() {
  // The delayed calls can outlast the box, so each one checks the Ref before spawning.
  engine::Ref<SellingBoxRender> self(this);
  framework::XQ_Tool::DelayTime(
      creTime,
      [self] {
        if (self) self->SpawnCoin();
      },
      mSellCoinNum);
}

void SellingBoxRender::SpawnCoin() {
  using framework::XQ_Tool;
  glm::vec3 r;
  // Draws again until the point lies in the unit sphere: (0.9, 0.9, 0) gives 1.62 and is rejected.
  // This keeps x and y within spawnRadius once scaled; z serves only in the test.
  do {
    r = {XQ_Tool::Range(-1.0f, 1.0f), XQ_Tool::Range(-1.0f, 1.0f), XQ_Tool::Range(-1.0f, 1.0f)};
  } while (glm::dot(r, r) > 1);
  const glm::vec3 from = Object().Position();
  const glm::vec2 land{from.x + r.x * spawnRadius, from.y + r.y * spawnRadius};

  const std::string address = coinCasten.empty() ? kCoinTemplate : coinCasten;
  auto tmpl = framework::LoadCatalogueTemplate(address, this);
  if (!tmpl) return;
  engine::SceneObject* parent = Object().Parent();
  engine::SceneObject& coin = engine::Instantiate(*tmpl, parent);
  coin.SetName(kCoinName);
  // The template's scale is in world units, whatever the box's parent is scaled by.
  if (parent) {
    // Under a parent scaled by 2, a template scale of 1 becomes a local 0.5, which is 1 in the
    // world. A parent scale of 0 on x or y skips the division.
    const glm::vec3 ps = parent->LossyScale();
    const glm::vec3 s = coin.LocalScale();
    if (ps.x != 0 && ps.y != 0) coin.SetLocalScale({s.x / ps.x, s.y / ps.y, s.z});
  }
  coin.SetPosition({from.x, from.y, 0});
  coin.SetLocalRotation(0);
  auto* picture = coin.GetInChildren<engine::SpriteRenderer>(true);
  auto* collider = coin.GetInChildren<engine::BoxCollider>(true);
  if (picture) {
    // A coin landing beyond the box falls behind it, one landing before it in front, so the heap
    // gathers round the box rather than hiding it.
    if (auto* box = sellingBox.GetOrNull(); box && land.y > from.y)
      picture->SetOrderInLayer(box->OrderInLayer() - 1);
    if (engine::SpriteRef sprite = IconSprite(this, kCoinIcon)) {
      picture->SetSprite(sprite);
      if (collider && sprite->pixelsPerUnit > 0) {
        // Pixels over pixels per unit give world units: 64 px at 100 per unit is 0.64. With a
        // pivot at y 0 the offset is 0.32, which puts the collider's centre at the picture's
        // mid-height.
        const glm::vec2 size = sprite->size / sprite->pixelsPerUnit;
        collider->SetSize(size);
        collider->SetOffset({0, (0.5f - sprite->pivot.y) * size.y});
      }
    }
  }
  // Off during the flight; the sequence's last callback turns it on once the coin has landed.
  if (collider) collider->SetEnabled(false);

  const float half = jumpDuration / 2;
  engine::Ref<engine::BoxCollider> colliderRef(collider);
  auto& tweens = Tweens();
  auto seq = tweens.NewSequence(engine::TweenTarget(coin));
  // The peak is measured from the landing point and all sideways travel happens on the way up.
  // Landing at (1, 0.5) with a jumpHeight of 2 goes through (1, 2.5). Slowing up and speeding down
  // imitates gravity.
  seq.Append(tweens.Move(coin, {land.x, land.y + jumpHeight}, half).SetEase(engine::Ease::OutQuad));
  seq.Append(tweens.Move(coin, land, half).SetEase(engine::Ease::InQuad));
  seq.AppendCallback([colliderRef] {
    if (colliderRef) colliderRef->SetEnabled(true);
  });
}

// BuildingRender itself is left out: it is abstract and cannot be created.
void RegisterBuildingTypes() {
  engine::ComponentTypes::Register<AnalyzeRender>();
  engine::ComponentTypes::Register<HotelRender>();
  engine::ComponentTypes::Register<MainCityRender>();
  engine::ComponentTypes::Register<RestaurantRender>();
  engine::ComponentTypes::Register<SellingBoxRender>();
}

}  // namespace game

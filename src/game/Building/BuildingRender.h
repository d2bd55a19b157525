#pragma once
// The views of the island's buildings. Each shows a working picture while a job runs, a looping
// progress bar whose material takes "_FillAmount" (the fill shader "Sprite/Fill") and pops up the icon
// of what the job produced. BuildingRender is their common part; each kind names its own pictures.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class BuildingRender : public engine::Component {
 public:
  /// Seconds of the pop-up's rise (to local y 3), its growth, and its fade once grown.
  static constexpr float kPopRise = 0.5f, kPopGrow = 0.35f, kPopFade = 0.2f;
  static constexpr float kPopHeight = 3;

  bool isWorking = false;
  /// The progress bar's material; the bar's own copy, so bars do not fill together.
  engine::Material* mProgress = nullptr;
  float fillAmount = 0;
  /// Seconds of one loop, and of the current loop so far.
  float time = 0;
  float timer = 0;
  /// Loops left.
  int mLoopCount = 0;

  /// The shared start: working picture shown, the bar empty, `count` loops of `time` seconds.
  void Begin(float time, int count);
  /// Pops up the icon "ItemIcon/" + icon: grows from nothing while it rises, then fades and is put back.
  /// `count` is not shown. An unknown icon is logged and nothing pops.
  void GetItem(const std::string& icon, int count);
  /// Fills the bar by frame time; at the end of a loop it empties, and after the last the working
  /// picture hides.
  void EachFrame() override;

  virtual engine::SpriteRenderer* WorkingPicture() const = 0;
  virtual engine::SpriteRenderer* ProgressBar() const = 0;
  /// Null for a view without a pop-up (the hotel).
  virtual engine::SpriteRenderer* PopupPicture() const = 0;

  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("isWorking", isWorking);
    v("fillAmount", fillAmount);
    v("time", time);
    v("timer", timer);
    v("mLoopCount", mLoopCount);
  }
  STEW_REFLECT(BuildingRender, engine::Component)

 protected:
  /// Runs at the end of every loop, the last one too.
  virtual void LoopEnd() {}
  /// The pictures as they stand before any job: working picture and pop-up hidden, the bar empty.
  void SetIdle();
  void SetFill(float amount);
  /// The working picture, and the bar's group (the bar's parent, unless that is the view's own
  /// object), shown only while working.
  void ShowWorking(bool on);
  engine::SceneObject* BarGroup() const;

 private:
  /// The pop-up's scale as the template gives it, which the pop grows to.
  glm::vec2 popScale_{0};
};

class AnalyzeRender : public BuildingRender {
 public:
  engine::Ref<engine::SpriteRenderer> analyzeItem, analyzeProgress, analyzeGetItem;

  void StartAnalyze(float time, int count, const std::string& icon = {});
  engine::SpriteRenderer* WorkingPicture() const override { return analyzeItem.GetOrNull(); }
  engine::SpriteRenderer* ProgressBar() const override { return analyzeProgress.GetOrNull(); }
  engine::SpriteRenderer* PopupPicture() const override { return analyzeGetItem.GetOrNull(); }

  template <class V>
  void Fields(V& v) {
    v("analyzeItem", analyzeItem);
    v("analyzeProgress", analyzeProgress);
    v("analyzeGetItem", analyzeGetItem);
  }
  STEW_REFLECT(AnalyzeRender, BuildingRender)
};

class HotelRender : public BuildingRender {
 public:
  /// The working picture.
  engine::Ref<engine::SpriteRenderer> headSp, progress;

  void StartRest(float time, int count, const std::string& headIcon = {});
  /// The count as a floating info text at the hotel, coin icon, 1 s.
  void GetCoin(int count);
  engine::SpriteRenderer* WorkingPicture() const override { return headSp.GetOrNull(); }
  engine::SpriteRenderer* ProgressBar() const override { return progress.GetOrNull(); }
  engine::SpriteRenderer* PopupPicture() const override { return nullptr; }

  template <class V>
  void Fields(V& v) {
    v("headSp", headSp);
    v("progress", progress);
  }
  STEW_REFLECT(HotelRender, BuildingRender)
};

class MainCityRender : public BuildingRender {
 public:
  engine::Ref<engine::SpriteRenderer> foodItem, progress, getItem;

  void StartWorking(float time, int count, const std::string& icon = {});
  engine::SpriteRenderer* WorkingPicture() const override { return foodItem.GetOrNull(); }
  engine::SpriteRenderer* ProgressBar() const override { return progress.GetOrNull(); }
  engine::SpriteRenderer* PopupPicture() const override { return getItem.GetOrNull(); }

  template <class V>
  void Fields(V& v) {
    v("foodItem", foodItem);
    v("progress", progress);
    v("getItem", getItem);
  }
  STEW_REFLECT(MainCityRender, BuildingRender)
};

class RestaurantRender : public BuildingRender {
 public:
  engine::Ref<engine::SpriteRenderer> foodItem, progress, getFood;

  void StartCooking(float time, int count, const std::string& icon = {});
  engine::SpriteRenderer* WorkingPicture() const override { return foodItem.GetOrNull(); }
  engine::SpriteRenderer* ProgressBar() const override { return progress.GetOrNull(); }
  engine::SpriteRenderer* PopupPicture() const override { return getFood.GetOrNull(); }

  template <class V>
  void Fields(V& v) {
    v("foodItem", foodItem);
    v("progress", progress);
    v("getFood", getFood);
  }
  STEW_REFLECT(RestaurantRender, BuildingRender)
};

/// The selling box: a sale works `count` loops of `time` seconds, the box squashing, and at the end of
/// every loop throws coins from "Casten/Coin" around the box, `creTime` apart. The coins only show the
/// sale, which the selling box window has already paid.
class SellingBoxRender : public BuildingRender {
 public:
  static inline const std::string kCoinTemplate = "Casten/Coin";
  static inline const std::string kCoinName = "SaleCoin";
  /// The coin's icon ("ItemIcon/" + this).
  static inline const std::string kCoinIcon = "coin";

  /// The working picture, the bar and the box's own picture.
  engine::Ref<engine::SpriteRenderer> item, progress, sellingBox;
  /// Coins per loop.
  int mSellCoinNum = 0;
  /// The coin template's address; "Casten/Coin" when empty.
  std::string coinCasten;
  /// Never read.
  int coinAmount = 10;
  /// World units around the box where coins land, how high they jump, and how long a jump takes.
  float spawnRadius = 1;
  float jumpDuration = 1;
  float jumpHeight = 2;
  /// Seconds between two coins.
  float creTime = 0.25f;

  void StartSell(int coinNum, float time, int count);
  /// Throws the loop's coins, one every creTime (at least one).
  void OpenChest();
  /// One coin: up from the box, down on a random point within spawnRadius, then open to pickups.
  void SpawnCoin();

  engine::SpriteRenderer* WorkingPicture() const override { return item.GetOrNull(); }
  engine::SpriteRenderer* ProgressBar() const override { return progress.GetOrNull(); }
  engine::SpriteRenderer* PopupPicture() const override { return nullptr; }

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("progress", progress);
    v("sellingBox", sellingBox);
    v("mSellCoinNum", mSellCoinNum);
    v("coinCasten", coinCasten);
    v("coinAmount", coinAmount);
    v("spawnRadius", spawnRadius);
    v("jumpDuration", jumpDuration);
    v("jumpHeight", jumpHeight);
    v("creTime", creTime);
  }
  STEW_REFLECT(SellingBoxRender, BuildingRender)

 protected:
  void LoopEnd() override { OpenChest(); }

 private:
  engine::Tween squash_;
  glm::vec2 boxScale_{0};
};

/// Registers the building views by name.
void RegisterBuildingTypes();

}  // namespace game

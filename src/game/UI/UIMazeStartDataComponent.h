#pragma once
// The title window's widgets, set on its template, and the wiring of its four buttons to the window.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace framework {
class WindowBase;
}

namespace HYUIFrameWork {

// The room's props are interface images (they sit in the window's canvas) under their designer names.
struct UIMazeStartDataComponent : engine::Component {
  engine::Ref<engine::Image> bg4Image;
  engine::Ref<engine::Image> bg5Image;
  engine::Ref<engine::Image> bg3Image;
  engine::Ref<engine::Image> bg2Image;
  engine::Ref<engine::Text> JqTipText;
  engine::Ref<engine::Image> MazeDoorSpriteRenderer;
  engine::Ref<engine::Image> MazeDoorLSpriteRenderer;
  engine::Ref<engine::Button> MazeDoorButton;
  /// Its first child holds the house's lit image.
  engine::Ref<engine::Button> HouseButton;
  engine::Ref<engine::Image> PotSpriteRenderer;
  engine::Ref<engine::Image> PotLSpriteRenderer;
  engine::Ref<engine::Button> PotButton;
  engine::Ref<engine::Image> DeskOffSpriteRenderer;
  engine::Ref<engine::Image> DeskLSpriteRenderer;
  engine::Ref<engine::Image> lightOffSpriteRenderer;
  engine::Ref<engine::Image> lightOnSpriteRenderer;
  engine::Ref<engine::Image> patImage;
  engine::Ref<engine::Image> customerSpriteRenderer;
  /// The hero; its object carries the clips HeroIdle, HeroWalk, HeroCook.
  engine::Ref<engine::Image> playerSpriteRenderer;
  /// The pet; its object carries the clips SlimeIdle, SlimeWalk.
  engine::Ref<engine::Image> SlimeSpriteRenderer;
  engine::Ref<engine::Image> EffImage;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> StartGameText;
  engine::Ref<engine::Button> StartGameButton;
  engine::Ref<engine::Text> narText;

  /// Registers the door, house, pot and start buttons with the window's handlers (a UIMazeStart).
  void InitComponent(framework::WindowBase* window);

  template <class V>
  void Fields(V& v) {
    v("bg4Image", bg4Image);
    v("bg5Image", bg5Image);
    v("bg3Image", bg3Image);
    v("bg2Image", bg2Image);
    v("JqTipText", JqTipText);
    v("MazeDoorSpriteRenderer", MazeDoorSpriteRenderer);
    v("MazeDoorLSpriteRenderer", MazeDoorLSpriteRenderer);
    v("MazeDoorButton", MazeDoorButton);
    v("HouseButton", HouseButton);
    v("PotSpriteRenderer", PotSpriteRenderer);
    v("PotLSpriteRenderer", PotLSpriteRenderer);
    v("PotButton", PotButton);
    v("DeskOffSpriteRenderer", DeskOffSpriteRenderer);
    v("DeskLSpriteRenderer", DeskLSpriteRenderer);
    v("lightOffSpriteRenderer", lightOffSpriteRenderer);
    v("lightOnSpriteRenderer", lightOnSpriteRenderer);
    v("patImage", patImage);
    v("customerSpriteRenderer", customerSpriteRenderer);
    v("playerSpriteRenderer", playerSpriteRenderer);
    v("SlimeSpriteRenderer", SlimeSpriteRenderer);
    v("EffImage", EffImage);
    v("bgImage", bgImage);
    v("TitleText", TitleText);
    v("StartGameText", StartGameText);
    v("StartGameButton", StartGameButton);
    v("narText", narText);
  }
  STEW_REFLECT(UIMazeStartDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

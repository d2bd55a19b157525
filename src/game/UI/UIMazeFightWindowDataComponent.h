/*
 * Holds the widget references of the fight window and offers them by name, with no fight logic of
 * its own. Fields passes each reference to a visitor together with a string key, so general code
 * can fill or read the component without knowing its members. The references have to be filled
 * before InitComponent runs, since the buttons it binds are reached through them. The member list
 * and the list in Fields run in the same order and have to be changed together.
 */
#pragma once
// The fight window's widgets, set on its template, and the wiring of its buttons to the window.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace framework {
// A forward declaration is enough because InitComponent takes only a pointer, and it spares users
// of the component the window framework's header.
class WindowBase;
}

namespace HYUIFrameWork {

// The members are public and start as empty references. Code that uses one should allow for a
// widget the template did not set.
struct UIMazeFightWindowDataComponent : engine::Component {
  engine::Ref<engine::RectBox> DropItemAreaTransform;
  engine::Ref<engine::RectBox> GrassMapTransform;
  engine::Ref<engine::RectBox> SkyRectTransform;
  engine::Ref<engine::RectBox> CloudRectTransform;
  engine::Ref<engine::RectBox> MonRectTransform;
  engine::Ref<engine::RectBox> GrassRectTransform;
  // The five enemy and five player places are separate fields, not an array. Each therefore has
  // its own key in Fields, and code that works from a slot number has to choose the field itself.
  engine::Ref<engine::RectBox> Enemy1Transform;
  engine::Ref<engine::RectBox> Enemy2Transform;
  engine::Ref<engine::RectBox> Enemy3Transform;
  engine::Ref<engine::RectBox> Enemy4Transform;
  engine::Ref<engine::RectBox> Enemy5Transform;
  engine::Ref<engine::RectBox> Player1Transform;
  engine::Ref<engine::RectBox> Player2Transform;
  engine::Ref<engine::RectBox> Player3Transform;
  engine::Ref<engine::RectBox> Player4Transform;
  engine::Ref<engine::RectBox> Player5Transform;
  engine::Ref<engine::Image> EnemyImage;
  engine::Ref<engine::Image> RoleImage;
  // The spelling varies between HP in the images and Hp in the texts, and the keys in Fields copy
  // it exactly. Keep both sides alike when renaming.
  engine::Ref<engine::Image> EnemyHPImage;
  engine::Ref<engine::Text> EnemyHpText;
  engine::Ref<engine::Image> PlayerPhstrImage;
  engine::Ref<engine::Image> PlayerHPImage;
  engine::Ref<engine::Text> PlayerHpText;
  engine::Ref<engine::RectBox> EndBgTransform;
  engine::Ref<engine::Image> HungerImage;
  engine::Ref<engine::Text> HungerText;
  engine::Ref<engine::Button> StomachFButton;
  engine::Ref<engine::Button> StomachSButton;
  engine::Ref<engine::Button> StomachTButton;
  engine::Ref<engine::Button> PlayerAtkButton;
  engine::Ref<engine::Button> CookButton;
  engine::Ref<engine::Button> EndRoundButton;
  engine::Ref<engine::Text> EndRoundText;
  engine::Ref<engine::Text> RoundText;
  engine::Ref<engine::Text> TurnText;
  engine::Ref<engine::Text> EnergyText;
  engine::Ref<engine::Image> BagGuoImage;
  engine::Ref<engine::RectBox> GridParentTransform;
  engine::Ref<engine::RectBox> GridTransform;
  engine::Ref<engine::Image> CaiDaoImage;
  engine::Ref<engine::Image> CaiDaoTaoImage;
  engine::Ref<engine::Image> DaiziImage;
  engine::Ref<engine::Image> UseGuoImage;
  // In spite of the suffix, these two are engine::Image references, so they take interface images
  // and not sprite renderers.
  engine::Ref<engine::Image> UnSelSpriteRenderer;
  engine::Ref<engine::Image> SelSpriteRenderer;
  // This and XinShouButton are two different buttons, as are OpenCookInfoButton and
  // CookInfoButton. They share a type, so a mix-up between them still compiles.
  engine::Ref<engine::Button> OpenXinShouButton;
  engine::Ref<engine::Button> OpenCookInfoButton;
  engine::Ref<engine::RectBox> FoodBagTransform;
  engine::Ref<engine::Text> BagTipText;
  engine::Ref<engine::Button> EquipStomachFButton;
  engine::Ref<engine::Button> EquipStomachSButton;
  engine::Ref<engine::Button> EquipStomachTButton;
  engine::Ref<engine::Button> EatFoodGridButton;
  engine::Ref<engine::Button> PutButton;
  engine::Ref<engine::Button> OpenTipButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> XinShouButton;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::Button> CookInfoButton;
  engine::Ref<engine::Text> FoodInfoText;

  /// Binds the buttons to the window's handlers.
  void InitComponent(framework::WindowBase* window);

  // Calls the visitor once per widget with the key first and the field second. The field goes in
  // as a modifiable reference, so the same function serves a visitor that assigns and one that
  // only reads. A widget added above but left out here is never seen by a visitor. The compiler
  // does not compare a key with its member, so a renamed member keeps its old key until the string
  // is changed as well.
  template <class V>
  void Fields(V& v) {
    v("DropItemAreaTransform", DropItemAreaTransform);
    v("GrassMapTransform", GrassMapTransform);
    v("SkyRectTransform", SkyRectTransform);
    v("CloudRectTransform", CloudRectTransform);
    v("MonRectTransform", MonRectTransform);
    v("GrassRectTransform", GrassRectTransform);
    v("Enemy1Transform", Enemy1Transform);
    v("Enemy2Transform", Enemy2Transform);
    v("Enemy3Transform", Enemy3Transform);
    v("Enemy4Transform", Enemy4Transform);
    v("Enemy5Transform", Enemy5Transform);
    v("Player1Transform", Player1Transform);
    v("Player2Transform", Player2Transform);
    v("Player3Transform", Player3Transform);
    v("Player4Transform", Player4Transform);
    v("Player5Transform", Player5Transform);
    v("EnemyImage", EnemyImage);
    v("RoleImage", RoleImage);
    v("EnemyHPImage", EnemyHPImage);
    v("EnemyHpText", EnemyHpText);
    v("PlayerPhstrImage", PlayerPhstrImage);
    v("PlayerHPImage", PlayerHPImage);
    v("PlayerHpText", PlayerHpText);
    v("EndBgTransform", EndBgTransform);
    v("HungerImage", HungerImage);
    v("HungerText", HungerText);
    v("StomachFButton", StomachFButton);
    v("StomachSButton", StomachSButton);
    v("StomachTButton", StomachTButton);
    v("PlayerAtkButton", PlayerAtkButton);
    v("CookButton", CookButton);
    v("EndRoundButton", EndRoundButton);
    v("EndRoundText", EndRoundText);
    v("RoundText", RoundText);
    v("TurnText", TurnText);
    v("EnergyText", EnergyText);
    v("BagGuoImage", BagGuoImage);
    v("GridParentTransform", GridParentTransform);
    v("GridTransform", GridTransform);
    v("CaiDaoImage", CaiDaoImage);
    v("CaiDaoTaoImage", CaiDaoTaoImage);
    v("DaiziImage", DaiziImage);
    v("UseGuoImage", UseGuoImage);
    v("UnSelSpriteRenderer", UnSelSpriteRenderer);
    v("SelSpriteRenderer", SelSpriteRenderer);
    v("OpenXinShouButton", OpenXinShouButton);
    v("OpenCookInfoButton", OpenCookInfoButton);
    v("FoodBagTransform", FoodBagTransform);
    v("BagTipText", BagTipText);
    v("EquipStomachFButton", EquipStomachFButton);
    v("EquipStomachSButton", EquipStomachSButton);
    v("EquipStomachTButton", EquipStomachTButton);
    v("EatFoodGridButton", EatFoodGridButton);
    v("PutButton", PutButton);
    v("OpenTipButton", OpenTipButton);
    v("CloseButton", CloseButton);
    v("XinShouButton", XinShouButton);
    v("TipText", TipText);
    v("CookInfoButton", CookInfoButton);
    v("FoodInfoText", FoodInfoText);
  }
  // Names the struct and its direct base, so it has to follow a change to either in the
  // declaration.
  STEW_REFLECT(UIMazeFightWindowDataComponent, engine::Component)
};

}  // namespace HYUIFrameWork

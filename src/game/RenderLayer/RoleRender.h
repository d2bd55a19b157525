#pragma once
// A role's view on the island: the walking, clip-playing view of its logic object, with an HP bar made
// from the role manager's template when it starts. The bar follows the view and shows only while the
// view is shown and paired (a role inside a building, or a figure in a window, shows none).
#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/RenderLayer/RenderObject.h"

namespace game {

class RoleLogic;
class AdvLogic;

class RoleRender : public RenderObject {
 public:
  /// Nothing uses it.
  engine::Ref<engine::SceneObject> effectTf;
  /// Where the HP bar floats, from the view's world position.
  glm::vec3 hpOffset{0, 100, 0};

  std::shared_ptr<game::RoleLogic> RoleLogic() const { return roleLogic_.lock(); }

  /// Pairs with `obj`, held weakly, and keeps it as its role.
  void SetRoleLogic(std::shared_ptr<game::RoleLogic> obj);
  /// Takes its clips from the set at "FrameAnimators/" + `frameName`, kept as an inactive child. A
  /// missing set is named in an error line and the clips stay as they were.
  void SetFrameList(const std::string& frameName, bool needRefresh);
  void CurAnimatorAddComplete(Callback callback);
  void PauseAnimator() {}

  /// Makes the HP bar (RoleManager's HPCasten) beside a paired view; a missing template is named once.
  void WhenStarted() override;
  /// The base step, then the bar: placed over the view while both are shown, hidden otherwise.
  void EachFrame() override;
  /// The bar hides with the view (a role going into a building).
  void WhenDisabled() override;
  /// The bar goes with the view.
  void WhenDestroyed() override;

  /// The bar's fill: its interface image, or the island bar's fill sprite.
  void HpRefresh(float value) override;
  /// The fill last set, 1 at start.
  float HpFill() const { return hpFill_; }
  /// The bar's object, when it has one.
  engine::SceneObject* HpBarObject() const { return hpBar_.GetOrNull(); }

  template <class V>
  void Fields(V& v) {
    v("effectTf", effectTf);
    v("hpOffset", hpOffset);
  }
  STEW_REFLECT(RoleRender, RenderObject)

 private:
  void MakeHpBar();

  std::weak_ptr<game::RoleLogic> roleLogic_;
  engine::Ref<engine::SceneObject> clipSet_, hpBar_;
  engine::Ref<engine::SpriteRenderer> hpFillSprite_;
  float hpFill_ = 1;
  bool barTried_ = false;
};

/// The icon of an adventure on the island.
class AdvRender : public RenderObject {
 public:
  engine::Ref<engine::SpriteRenderer> sp;
  std::shared_ptr<AdvLogic> advInfo;

  void SetAdvLogic(std::shared_ptr<AdvLogic> logicobj);
  /// The icon sprite at "AdvIcon/" + the adventure's spName.
  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("sp", sp);
  }
  STEW_REFLECT(AdvRender, RenderObject)
};

/// Registers the role views by name.
void RegisterRoleRenderTypes();

}  // namespace game

#pragma once
// Debug aids for the fixed-point colliders: a red twelve-edge wire box for a box collider, drawn over
// every camera's frame, and tints for the display of cylinders and spheres. None of them affects a test.
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "math/FixIntPhysics3D/ColliderBehaviour.h"

namespace FixIntPhysics {

/// Draws a box of centre `mConter` and size `mSize` in its object's local space, after each camera draws.
/// Its bounds are the box's, so the playtest sees where it is.
class BoxColliderGizmo : public engine::Drawable {
 public:
  static constexpr glm::vec4 kLineColour{1, 0, 0, 1};

  /// The one line material of the run, on the package's unlit vertex-colour shader: made on first call,
  /// blending by source alpha, no culling and no depth writes. A started outline hands it to the lines.
  static void CreateLineMaterial();
  static const std::shared_ptr<engine::Material>& LineMaterial() { return lineMaterial; }

  /// The flag is handed on by the collider and ignored here.
  void SetBoxData(const Float3& conter, const Float3& size, bool isFloowTarget);
  glm::vec3 Conter() const { return mConter; }
  glm::vec3 Size() const { return mSize; }

  /// The twelve edges as pairs of local points, bottom face, top face, then the uprights.
  std::vector<std::pair<glm::vec3, glm::vec3>> Edges() const;
  /// Queues the edges as lines through the object's local-to-world matrix.
  void DrawEdges();

  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override;
  void Submit(engine::DrawList&, const engine::Camera&) override {}
  std::optional<engine::Bounds> WorldBounds() const override;

  template <class V>
  void Fields(V& v) {
    v("mConter", mConter);
    v("mSize", mSize);
  }
  STEW_REFLECT(BoxColliderGizmo, engine::Drawable)

 private:
  static std::shared_ptr<engine::Material> lineMaterial;
  glm::vec3 mConter{0};
  glm::vec3 mSize{1};
  engine::Ref<engine::BoxCollider> colliders;
  std::vector<std::pair<engine::Ref<engine::Camera>, int>> hooks_;
};

/// Tints its object's sprite through the renderer's shared material, which the scene gives each pillar
/// for itself so that nothing else takes the colour.
class CylinderColliderGizom : public engine::Component {
 public:
  glm::vec4 Color() const { return color; }
  void SetColor(glm::vec4 c) { color = c; }
  /// Stores centre and radius; the flag is ignored.
  void SetBoxData(const Float3& conter, float radius, bool isFloowTarget);

  void WhenStarted() override;
  void EachLateFrame() override;

  template <class V>
  void Fields(V& v) {
    v("mConter", mConter);
    v("mRadius", mRadius);
    v("color", color);
  }
  STEW_REFLECT(CylinderColliderGizom, engine::Component)

 private:
  engine::Ref<engine::SpriteRenderer> mRender;
  glm::vec3 mConter{0};
  float mRadius = 0;
  glm::vec4 color{1, 0, 0, 0.1f};
};

/// Carries a sphere display's settings; it has no behaviour of its own.
class SphereColliderGizom : public engine::Component {
 public:
  glm::vec4 Color() const { return color; }

  template <class V>
  void Fields(V& v) {
    v("mConter", mConter);
    v("mRadius", mRadius);
    v("color", color);
  }
  STEW_REFLECT(SphereColliderGizom, engine::Component)

 private:
  engine::Ref<engine::SpriteRenderer> mRender;
  glm::vec3 mConter{0};
  float mRadius = 0;
  glm::vec4 color{1, 0, 0, 0.1f};
};

/// A box collider's outline as a scene object of its own carrying a BoxColliderGizmo.
class GizmoOutline : public BoxOutline {
 public:
  /// Makes the object in the current engine's scene, as a root called "BoxColliderGizmo".
  GizmoOutline();
  void SetBox(const Float3& conter, const Float3& size, bool isFloowTarget) override;
  void MoveTo(const Float3& position) override;
  void Destroy() override;
  const engine::Ref<engine::SceneObject>& Object() const { return object_; }

 private:
  engine::Ref<engine::SceneObject> object_;
  engine::Ref<BoxColliderGizmo> gizmo_;
};

}  // namespace FixIntPhysics

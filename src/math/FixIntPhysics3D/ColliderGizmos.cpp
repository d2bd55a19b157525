/*
 * Draws a box collider's edges as lines whenever a camera reports that it has drawn, and tints the
 * sprite that stands for a cylinder. The box gizmo connects to the cameras when enabled and
 * disconnects when disabled, and its edge list serves both drawing and bounds. GizmoOutline wraps
 * such a gizmo in a scene object of its own, so that a fixed-point box can place, move and destroy
 * it.
 */
#include "math/FixIntPhysics3D/ColliderGizmos.h"

#include <algorithm>
#include <limits>

#include "engine/render/Lines.h"
#include "engine/scene/Engine.h"

namespace FixIntPhysics {

std::shared_ptr<engine::Material> BoxColliderGizmo::lineMaterial;

void BoxColliderGizmo::CreateLineMaterial() {
  // The material is static and shared by all box gizmos, so only the first one to start builds it.
  if (lineMaterial) return;
  lineMaterial = std::make_shared<engine::Material>("Unlit/VertexColour");
  lineMaterial->SetName("BoxColliderGizmo lines");
  lineMaterial->SetInt("_SrcBlend", 5);   // source alpha
  lineMaterial->SetInt("_DstBlend", 10);  // one minus source alpha
  lineMaterial->SetInt("_Cull", 0);
  lineMaterial->SetInt("_ZWrite", 0);
}

void BoxColliderGizmo::SetBoxData(const Float3& conter, const Float3& size, bool) {
  mConter = {conter.x, conter.y, conter.z};
  mSize = {size.x, size.y, size.z};
}

std::vector<std::pair<glm::vec3, glm::vec3>> BoxColliderGizmo::Edges() const {
  const float x0 = mConter.x - mSize.x / 2, x1 = mConter.x + mSize.x / 2;
  const float y0 = mConter.y - mSize.y / 2, y1 = mConter.y + mSize.y / 2;
  const float z0 = mConter.z - mSize.z / 2, z1 = mConter.z + mSize.z / 2;
  std::vector<std::pair<glm::vec3, glm::vec3>> out;
  // Each height gives the four edges of one horizontal face, and the loop below adds the four
  // uprights, twelve in all. Points are in local space: centre 0 and size 2 put the corners at -1
  // and 1.
  for (float y : {y0, y1}) {
    out.push_back({{x0, y, z1}, {x1, y, z1}});
    out.push_back({{x1, y, z1}, {x1, y, z0}});
    out.push_back({{x1, y, z0}, {x0, y, z0}});
    out.push_back({{x0, y, z1}, {x0, y, z0}});
  }
  for (auto [x, z] : {std::pair{x0, z1}, {x1, z1}, {x1, z0}, {x0, z0}})
    out.push_back({{x, y0, z}, {x, y1, z}});
  return out;
}

void BoxColliderGizmo::DrawEdges() {
  // The edges are local, so the object's matrix must be in force while they are drawn; popping it
  // keeps later lines unaffected.
  engine::Lines::PushMatrix(Object().LocalToWorld());
  for (auto& [a, b] : Edges()) engine::Lines::Draw(a, b, kLineColour);
  engine::Lines::PopMatrix();
}

void BoxColliderGizmo::WhenEnabled() {
  // Inactive cameras too: a scene's roots become active one after another.
  for (engine::Camera* camera : Owner().FindComponents<engine::Camera>(true)) {
    // The callback holds a Ref, not a bare pointer, so a draw signal that arrives after this gizmo
    // is gone finds null and does nothing.
    engine::Ref<BoxColliderGizmo> self(this);
    int id = camera->Drawn().Connect([self](engine::Camera&) {
      if (BoxColliderGizmo* g = self.GetOrNull(); g && g->IsActiveAndEnabled()) g->DrawEdges();
    });
    hooks_.push_back({engine::Ref<engine::Camera>(camera), id});
  }
}

void BoxColliderGizmo::WhenStarted() {
  CreateLineMaterial();
  engine::Engine::Current().Get<engine::Lines>().SetLineMaterial(lineMaterial);
  colliders = Get<engine::BoxCollider>();
}

void BoxColliderGizmo::WhenDisabled() {
  for (auto& [camera, id] : hooks_)
    if (engine::Camera* c = camera.GetOrNull()) c->Drawn().Disconnect(id);
  // Without clearing, the next disable would disconnect the old ids a second time.
  hooks_.clear();
}

std::optional<engine::Bounds> BoxColliderGizmo::WorldBounds() const {
  const glm::mat4& m = Object().LocalToWorld();
  // The limits start inverted so that the first point replaces both. lowest() is needed because
  // min() for float is the smallest positive value, which would be wrong for boxes at negative
  // coordinates.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (auto& [a, b] : Edges())
    for (glm::vec3 p : {a, b}) {
      glm::vec2 w(m * glm::vec4(p, 1));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  return engine::Bounds{lo, hi};
}

void CylinderColliderGizom::SetBoxData(const Float3& conter, float radius, bool) {
  mConter = {conter.x, conter.y, conter.z};
  mRadius = radius;
}

void CylinderColliderGizom::WhenStarted() { mRender = Get<engine::SpriteRenderer>(); }

void CylinderColliderGizom::EachLateFrame() {
  // Looks again each frame while none is held, so a renderer added after the start is still picked
  // up.
  if (!mRender) mRender = Get<engine::SpriteRenderer>();
  engine::SpriteRenderer* render = mRender.GetOrNull();
  if (!render) return;
  // A renderer without a material gets one of its own rather than none to write.
  if (!render->SharedMaterial()) render->SetSharedMaterial(std::make_shared<engine::Material>());
  // The colour goes into the shared material, so any other renderer using the same one changes
  // too.
  render->SharedMaterial()->SetColour(color);
}

GizmoOutline::GizmoOutline() {
  engine::SceneObject& o = engine::Engine::Current().GetScene().Create("BoxColliderGizmo");
  object_ = o;
  gizmo_ = o.Add<BoxColliderGizmo>();
}

void GizmoOutline::SetBox(const Float3& conter, const Float3& size, bool isFloowTarget) {
  if (BoxColliderGizmo* g = gizmo_.GetOrNull()) g->SetBoxData(conter, size, isFloowTarget);
}

void GizmoOutline::MoveTo(const Float3& position) {
  // Only the object moves; the centre given to SetBox stays a local offset on top of this
  // position.
  if (engine::SceneObject* o = object_.GetOrNull()) o->SetPosition({position.x, position.y, position.z});
}

void GizmoOutline::Destroy() {
  if (engine::SceneObject* o = object_.GetOrNull()) o->Destroy();
  // With both references empty, later SetBox, MoveTo and Destroy calls do nothing.
  object_.Reset();
  gizmo_.Reset();
}

}  // namespace FixIntPhysics

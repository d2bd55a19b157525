/*
 * Turns a widget's box and colour into a cached mesh of quads in local units and hands a
 * world-unit copy to the draw list. Mesh() is the gate: it rebuilds when needed and refreshes the
 * bounds and highest alpha along with the vertices. ShowsAt, MeshWorldBounds and SubmitTo call it
 * before they read that shared state. Submit only checks the canvas and camera, then leaves the
 * drawing to the canvas.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void MeshEffect::MarkGraphicDirty() {
  if (auto* g = Get<Graphic>()) g->MarkDirty();
}

glm::u8vec4 ColourBytes(glm::vec4 c) {
  // The added half makes the truncating cast round to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1
  // gives 255.5, cut to 255.
  glm::vec4 v = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(v);
}

void AddRectQuad(std::vector<Vertex>& mesh, UiRect r, glm::vec4 uv, glm::u8vec4 colour) {
  mesh.push_back({{r.min.x, r.min.y, 0}, {uv.x, uv.y}, colour});
  mesh.push_back({{r.max.x, r.min.y, 0}, {uv.z, uv.y}, colour});
  mesh.push_back({{r.max.x, r.max.y, 0}, {uv.z, uv.w}, colour});
  mesh.push_back({{r.min.x, r.max.y, 0}, {uv.x, uv.w}, colour});
}

void Graphic::SetColour(glm::vec4 c) {
  if (c == colour_) return;
  colour_ = c;
  dirty_ = true;
}

void Graphic::WhenCreated() {
  if (!Get<RectBox>()) Object().Add<RectBox>();
}

RectBox& Graphic::Box() {
  if (auto* b = Get<RectBox>()) return *b;
  return Object().Add<RectBox>();
}

Canvas* Graphic::GetCanvas() const {
  Canvas* found = nullptr;
  // The walk goes on past the first hit, so with nested canvases the outermost one wins.
  for (SceneObject* o = &Object(); o; o = o->Parent())
    if (auto* c = o->Get<Canvas>()) found = c;
  return found;
}

const std::vector<Vertex>& Graphic::Mesh() {
  // Asking for the version lays the box out first. It changes with the rectangle but not with the
  // position, so a widget that merely moves keeps its mesh.
  unsigned layout = Box().LayoutVersion();
  if (!dirty_ && layout == seenLayout_ && !Stale()) return mesh_;
  // Cleared before the build, so that a MarkDirty raised while building still counts for the next
  // call.
  dirty_ = false;
  seenLayout_ = layout;
  ++builds_;
  mesh_.clear();
  BuildMesh(mesh_);
  for (auto& c : Object().Components())
    if (auto* effect = dynamic_cast<MeshEffect*>(c.get()))
      if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh_);
  // Measured after the effects have run, so vertices they add or recolour count too. An empty mesh
  // leaves the old bounds in place, hence the size checks in the callers.
  meshAlpha_ = 0;
  if (!mesh_.empty()) {
    meshBounds_ = {glm::vec2(mesh_[0].position), glm::vec2(mesh_[0].position)};
    for (const Vertex& v : mesh_) {
      meshBounds_.min = glm::min(meshBounds_.min, glm::vec2(v.position));
      meshBounds_.max = glm::max(meshBounds_.max, glm::vec2(v.position));
      meshAlpha_ = std::max(meshAlpha_, v.colour.a);
    }
  }
  return mesh_;
}

bool Graphic::ShowsAt(float alpha) {
  // The sprite shaders give out texture alpha times vertex alpha; other shaders and blendings may show
  // without it.
  if (material_) {
    const std::string& shader = material_->Shader();
    bool sprite = shader == "Sprite" || shader == "Sprite/Grey" || shader == "Sprite/Flash";
    if (!sprite || material_->Ints().count("_SrcBlend") || material_->Ints().count("_DstBlend")) return true;
  }
  if (Mesh().size() < 4) return false;
  // As SubmitTo works out a vertex's alpha, for the highest one.
  glm::vec4 mul = tint_ * glm::vec4(1, 1, 1, alpha);
  // With a mesh alpha of 255 and a white tint, a group alpha of 0.001 gives 0.755, which truncates
  // to 0 and is not drawn; 0.002 gives 1.01 and is.
  float highest = (glm::vec4(glm::u8vec4(0, 0, 0, meshAlpha_)) * mul + 0.5f).a;
  return glm::clamp(highest, 0.0f, 255.0f) >= 1.0f;
}

std::optional<UiRect> Graphic::MeshWorldBounds() {
  if (Mesh().size() < 4) return std::nullopt;
  const glm::mat4& m = Object().LocalToWorld();
  // All four corners are transformed, because under a rotation any of them may be the extreme one.
  glm::vec2 corners[] = {meshBounds_.min,
                         {meshBounds_.max.x, meshBounds_.min.y},
                         meshBounds_.max,
                         {meshBounds_.min.x, meshBounds_.max.y}};
  UiRect out;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 w(m * glm::vec4(corners[i], 0, 1));
    out.min = i ? glm::min(out.min, w) : w;
    out.max = i ? glm::max(out.max, w) : w;
  }
  return out;
}

void Graphic::BuildMesh(std::vector<Vertex>& mesh) {
  AddRectQuad(mesh, Box().Rect(), {0, 0, 1, 1}, ColourBytes(colour_));
}

void Graphic::SubmitTo(DrawList& list, const SortKey& key, float alpha, std::optional<ClipRect> clip) {
  const std::vector<Vertex>& mesh = Mesh();
  if (mesh.size() < 4) return;
  const glm::mat4& m = Object().LocalToWorld();
  glm::vec4 mul = tint_ * glm::vec4(1, 1, 1, alpha);
  scratch_.resize(mesh.size());
  for (size_t i = 0; i < mesh.size(); ++i) {
    const Vertex& v = mesh[i];
    // Vertex colours are already in 0..255, so the half rounds here as well. A tint above 1 can
    // overshoot, as 200 * 1.5 + 0.5 = 300.5, so the clamp must come before the cast to bytes.
    glm::vec4 c = glm::vec4(v.colour) * mul + 0.5f;
    scratch_[i] = {glm::vec3(m * glm::vec4(v.position, 1)), v.uv, glm::u8vec4(glm::clamp(c, 0.0f, 255.0f))};
  }
  AddToList(list, key, scratch_, clip);
}

void Graphic::AddToList(DrawList& list, const SortKey& key, const std::vector<Vertex>& world,
                        std::optional<ClipRect> clip) {
  list.AddQuads(key, Page(), world, material_, clip);
}

void Graphic::Submit(DrawList& list, const Camera& camera) {
  Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->DrawsFor(camera)) return;
  canvas->SubmitGraphic(list, *this);
}

// Taken from the box and not the mesh, so it builds nothing; vertices an effect pushes outside the
// box are not covered.
std::optional<Bounds> Graphic::WorldBounds() const {
  auto* box = Get<RectBox>();
  if (!box) return std::nullopt;
  UiRect r = box->WorldRect();
  return Bounds{r.min, r.max};
}

}  // namespace engine

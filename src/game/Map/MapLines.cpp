#include "game/Map/MapLines.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game::Map {

std::vector<glm::vec2> DotCentres(const std::vector<glm::vec3>& points, int count) {
  std::vector<glm::vec2> out;
  if (points.size() < 2 || count <= 0) return out;
  std::vector<float> lengths{0};
  // Running lengths let a distance along the line be mapped to a segment. For (0,0), (10,0),
  // (10,30) and 4 dots, the distances 5, 15, 25 and 35 give (5,0), (10,5), (10,15) and (10,25).
  for (size_t i = 1; i < points.size(); ++i)
    lengths.push_back(lengths.back() + glm::distance(glm::vec2(points[i - 1]), glm::vec2(points[i])));
  float total = lengths.back();
  if (total <= 1e-5f) return out;
  // The index is kept between dots because the distances only grow.
  size_t seg = 1;
  for (int j = 0; j < count; ++j) {
    float at = total * (static_cast<float>(j) + 0.5f) / static_cast<float>(count);
    while (seg + 1 < points.size() && lengths[seg] < at) ++seg;
    float span = lengths[seg] - lengths[seg - 1];
    float t = span > 0 ? (at - lengths[seg - 1]) / span : 0;
    out.push_back(glm::mix(glm::vec2(points[seg - 1]), glm::vec2(points[seg]), t));
  }
  return out;
}

namespace {
// Even a line shorter than half a repeat keeps one dot: 10 / 30 rounds to 0 and is raised to 1.
int Repeats(glm::vec2 scale) { return std::max(1, static_cast<int>(std::lround(scale.x))); }

glm::vec4 Uv(const engine::SpriteRef& s) { return s ? s->uv : glm::vec4(0, 0, 1, 1); }
}  // namespace

void LineRenderer::Submit(engine::DrawList& list, const engine::Camera&) {
  if (colour.a <= 0) return;
  const glm::mat4& toWorld = Object().LocalToWorld();
  engine::SortKey key{0, orderInLayer, Object().Position().z, 0};
  float h = dotSize * 0.5f;
  glm::vec4 uv = Uv(sprite);
  auto c = engine::ToBytes(colour);
  for (glm::vec2 p : DotCentres(positions, Repeats(textureScale))) {
    engine::Vertex q[4];
    glm::vec2 corners[4] = {{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}};
    glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i) q[i] = {glm::vec3(toWorld * glm::vec4(corners[i], 0, 1)), uvs[i], c};
    list.AddQuad(key, sprite ? sprite->page.get() : nullptr, q);
  }
}

std::optional<engine::Bounds> LineRenderer::WorldBounds() const {
  if (positions.size() < 2) return std::nullopt;
  // The box starts inside out, so the first point sets both corners.
  engine::Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (auto& p : positions) {
    glm::vec2 w = Object().TransformPoint(p);
    b.min = glm::min(b.min, w - dotSize * 0.5f);
    b.max = glm::max(b.max, w + dotSize * 0.5f);
  }
  return b;
}

void UILineRenderer::SetPoints(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  MarkDirty();
}

void UILineRenderer::SetTextureScale(glm::vec2 s) {
  // ScaleMaterial may call this every frame; without the test each call would mark the mesh dirty.
  if (s == textureScale_) return;
  textureScale_ = s;
  MarkDirty();
}

void UILineRenderer::BuildMesh(std::vector<engine::Vertex>& mesh) {
  float h = dotSize * 0.5f;
  auto c = engine::ColourBytes(colour_);
  for (glm::vec2 p : DotCentres(points_, Repeats(textureScale_)))
    engine::AddRectQuad(mesh, {p - h, p + h}, Uv(sprite_), c);
}

// Measures the straight distance between the end points, without z, so the bends of a polyline add
// no dots. The floor on the width avoids a division by zero.
void DottedLineRenderer::ScaleMaterial() {
  auto ends = [](const std::vector<glm::vec3>& p) {
    return p.size() < 2 ? glm::vec2(0) : glm::abs(glm::vec2(p.back() - p.front()));
  };
  if (auto* lr = Object().Get<LineRenderer>()) {
    glm::vec2 d = ends(lr->positions);
    lr->textureScale = {glm::length(d) / std::max(lr->widthMultiplier, 1e-5f), 1};
  }
  if (auto* ui = Object().Get<UILineRenderer>()) {
    glm::vec2 d = ends(ui->Points());
    ui->SetTextureScale({glm::length(d) / std::max(ui->widthMultiplier, 1e-5f), 1});
  }
}

void DottedLineRenderer::WhenStarted() {
  ScaleMaterial();
  // With scaleInUpdate off, points set after the start need a call to ScaleMaterial by hand.
  if (!scaleInUpdate) SetEnabled(false);
}

void DottedLineRenderer::EachFrame() { ScaleMaterial(); }

}  // namespace game::Map

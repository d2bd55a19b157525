#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {
Image::SpriteFinder& Finder() {
  static Image::SpriteFinder finder;
  return finder;
}
}  // namespace

void Image::SetSpriteFinder(SpriteFinder finder) { Finder() = std::move(finder); }

void Image::SetSprite(SpriteRef s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  address_ = sprite_ ? sprite_->address : std::string();
  MarkDirty();
}

void Image::SetSpriteAddress(const std::string& address) {
  if (address.empty()) {
    SetSprite(nullptr);
    return;
  }
  // By default, the current engine's atlases.
  SpriteRef found = Finder()               ? Finder()(address)
                    : Engine::HasCurrent() ? Engine::Current().Get<Atlases>().Find(address)
                                           : nullptr;
  if (!found) Log::Warningf("{}: no sprite \"{}\"", Path(), address);
  SetSprite(found);
  address_ = address;
}

void Image::SetFillAmount(float a) { Change(fillAmount_, std::clamp(a, 0.0f, 1.0f)); }

void Image::BuildMesh(std::vector<Vertex>& mesh) {
  UiRect r = Box().Rect();
  glm::u8vec4 c = ColourBytes(colour_);
  if (type_ == ImageType::Sliced && sprite_ && sprite_->border != glm::vec4(0)) {
    BuildSliced(mesh, r, c);
    return;
  }
  if (type_ == ImageType::Filled) {
    BuildFilled(mesh, r, c);
    return;
  }
  if (preserveAspect_ && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
    float aspect = sprite_->size.x / sprite_->size.y;
    glm::vec2 size = r.Size();
    glm::vec2 fit =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 centre = r.Center();
    r = {centre - fit * 0.5f, centre + fit * 0.5f};
  }
  AddRectQuad(mesh, r, sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1), c);
}

void Image::BuildSliced(std::vector<Vertex>& mesh, UiRect r, glm::u8vec4 c) {
  const engine::Sprite& s = *sprite_;
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  // Border in box units; shrunk evenly when the box is smaller than the two borders together.
  glm::vec4 b = s.border / ppu;
  glm::vec2 size = r.Size();
  float fx = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1;
  float fy = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1;
  b *= glm::vec4(fx, fy, fx, fy);
  float xs[4] = {r.min.x, r.min.x + b.x, r.max.x - b.z, r.max.x};
  float ys[4] = {r.min.y, r.min.y + b.y, r.max.y - b.w, r.max.y};
  glm::vec2 uvSize(s.uv.z - s.uv.x, s.uv.w - s.uv.y);
  glm::vec2 px = s.size.x > 0 && s.size.y > 0 ? uvSize / s.size : glm::vec2(0);
  float us[4] = {s.uv.x, s.uv.x + s.border.x * px.x, s.uv.z - s.border.z * px.x, s.uv.z};
  float vs[4] = {s.uv.y, s.uv.y + s.border.y * px.y, s.uv.w - s.border.w * px.y, s.uv.w};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      AddRectQuad(mesh, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, {us[x], vs[y], us[x + 1], vs[y + 1]}, c);
    }
}

void Image::BuildFilled(std::vector<Vertex>& mesh, UiRect r, glm::u8vec4 c) {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == engine::FillMethod::Radial360) {
    BuildRadial(mesh, r, c);
    return;
  }
  glm::vec4 uv = sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1);
  float a = fillAmount_;
  if (fillMethod_ == engine::FillMethod::Horizontal) {
    float w = r.Size().x * a, du = (uv.z - uv.x) * a;
    if (fillOrigin_ == 1) {
      r.min.x = r.max.x - w;
      uv.x = uv.z - du;
    } else {
      r.max.x = r.min.x + w;
      uv.z = uv.x + du;
    }
  } else {
    float h = r.Size().y * a, dv = (uv.w - uv.y) * a;
    if (fillOrigin_ == 1) {
      r.min.y = r.max.y - h;
      uv.y = uv.w - dv;
    } else {
      r.max.y = r.min.y + h;
      uv.w = uv.y + dv;
    }
  }
  AddRectQuad(mesh, r, uv, c);
}

// The box is cut into four quadrants around its centre; the sweep starts at the origin's edge midpoint
// and covers a quarter of the amount per quadrant. Angles are measured in the box's normalised square, so
// an amount of 0.25 is exactly one quadrant whatever the box's aspect. A part-filled quadrant is a fan of
// the centre, the starting midpoint, maybe the corner, and the point where the sweep ends, as one quad.
void Image::BuildRadial(std::vector<Vertex>& mesh, UiRect r, glm::u8vec4 c) {
  glm::vec4 uv = sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1);
  auto vertex = [&](glm::vec2 n) {  // n in -1..1 over the box
    glm::vec2 t = n * 0.5f + 0.5f;
    glm::vec2 p = r.min + t * r.Size();
    return Vertex{{p, 0}, {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y}, c};
  };
  // Unit directions of the four edge midpoints, counter-clockwise from the bottom.
  const glm::vec2 mids[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  int start = std::clamp(fillOrigin_, 0, 3);
  int step = clockwise_ ? -1 : 1;  // counter-clockwise index order is bottom, right, top, left
  float amount = fillAmount_ * 4;
  for (int q = 0; q < 4; ++q) {
    float part = std::clamp(amount - static_cast<float>(q), 0.0f, 1.0f);
    if (part <= 0) break;
    glm::vec2 from = mids[((start + step * q) % 4 + 4) % 4];
    glm::vec2 to = mids[((start + step * (q + 1)) % 4 + 4) % 4];
    glm::vec2 corner = from + to;
    Vertex quad[4];
    quad[0] = vertex({0, 0});
    quad[1] = vertex(from);
    float angle = part * 1.57079632679f;
    if (part >= 1) {
      quad[2] = vertex(corner);
      quad[3] = vertex(to);
    } else if (angle <= 0.785398163f) {
      glm::vec2 end = from + to * std::tan(angle);
      quad[2] = quad[3] = vertex(end);
    } else {
      glm::vec2 end = to + from * std::tan(1.57079632679f - angle);
      quad[2] = vertex(corner);
      quad[3] = vertex(end);
    }
    // Keep the quads counter-clockwise so both triangles face the same way.
    if (!clockwise_) {
      mesh.insert(mesh.end(), std::begin(quad), std::end(quad));
    } else {
      mesh.push_back(quad[0]);
      mesh.push_back(quad[3]);
      mesh.push_back(quad[2]);
      mesh.push_back(quad[1]);
    }
  }
}

}  // namespace engine

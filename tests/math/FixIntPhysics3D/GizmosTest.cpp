// The wire box's edges and their drawing after a camera draws, the line material, and the pillar tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "math/FixIntPhysics3D/ColliderGizmos.h"

namespace {

using engine::Engine;
using engine::SceneObject;
using FixIntPhysics::BoxColliderGizmo;
using FixIntPhysics::CylinderColliderGizom;

// The box is centred on (1, 2, 3) with size (2, 4, 6), so its corners lie at 0 or 2, 0 or 4, and 0
// or 6. The three sizes differ, which lets the edge lengths tell the axes apart.
TEST(BoxColliderGizmo, TwelveEdgesJoinTheEightCornersOfTheBox) {
  Engine e;
  auto& g = e.GetScene().Create("Outline").Add<BoxColliderGizmo>();
  g.SetBoxData({1, 2, 3}, {2, 4, 6}, true);
  auto edges = g.Edges();
  ASSERT_EQ(edges.size(), 12u);
  // Counts the edges of each length; the second map counts how many edges end at each corner.
  std::map<float, int> lengths;
  std::map<std::tuple<float, float, float>, int> ends;
  for (auto& [a, b] : edges) {
    glm::vec3 d = glm::abs(b - a);
    // Along one axis only.
    EXPECT_EQ((d.x > 0) + (d.y > 0) + (d.z > 0), 1);
    // Only one component is non-zero, so the sum is the edge's length. These small whole numbers
    // are exact in float, which makes them usable as map keys.
    ++lengths[d.x + d.y + d.z];
    for (glm::vec3 p : {a, b}) {
      EXPECT_TRUE(p.x == 0 || p.x == 2) << p.x;
      EXPECT_TRUE(p.y == 0 || p.y == 4) << p.y;
      EXPECT_TRUE(p.z == 0 || p.z == 6) << p.z;
      ++ends[{p.x, p.y, p.z}];
    }
  }
  EXPECT_EQ(lengths, (std::map<float, int>{{2.0f, 4}, {4.0f, 4}, {6.0f, 4}}));
  EXPECT_EQ(ends.size(), 8u);
  // Twelve edges have 24 ends, shared evenly by eight corners. A doubled or missing edge would
  // upset this count.
  for (auto& [corner, count] : ends) EXPECT_EQ(count, 3);
  // The bottom face comes first, the uprights last.
  EXPECT_EQ(edges.front().first, glm::vec3(0, 0, 6));
  EXPECT_EQ(edges.back().first, glm::vec3(0, 0, 0));
  EXPECT_EQ(edges.back().second, glm::vec3(0, 4, 0));
}

// The object's transform is applied to the box: half of size 1 scaled by 2 is 1, so x lies at 10 -
// 1 or 10 + 1 and y at 20 - 1 or 20 + 1.
TEST(BoxColliderGizmo, DrawsRedLinesInWorldUnitsOnlyAfterACameraDraws) {
  Engine e;
  auto& camera = e.GetScene().Create("Camera").Add<engine::Camera>();
  SceneObject& o = e.GetScene().Create("Outline");
  o.SetPosition({10, 20, 0});
  o.SetLocalScale({2, 2, 1});
  auto& g = o.Add<BoxColliderGizmo>();
  g.SetBoxData({0, 0, 0}, {1, 1, 1}, false);
  // A frame runs before the first check to show that updating the scene queues no lines; only the
  // camera's Drawn event does.
  e.Frame(1.0 / 60);
  auto& lines = e.Get<engine::Lines>();
  EXPECT_TRUE(lines.For(camera, true).empty());

  // The event is raised by hand, with the camera named as the one being drawn for the length of
  // the call, so that the queued lines are filed under it.
  lines.SetDrawing(&camera);
  camera.Drawn().Raise(camera);
  lines.SetDrawing(nullptr);
  auto drawn = lines.For(camera, true);
  // Two vertices for each of the twelve edges.
  ASSERT_EQ(drawn.size(), 24u);
  for (auto& v : drawn) {
    EXPECT_EQ(v.colour, glm::u8vec4(255, 0, 0, 255));
    EXPECT_TRUE(v.position.x == 9 || v.position.x == 11) << v.position.x;
    EXPECT_TRUE(v.position.y == 19 || v.position.y == 21) << v.position.y;
  }
  // The matrix was popped: a line queued afterwards is not moved.
  engine::Lines::Draw({0, 0, 0}, {1, 0, 0}, glm::vec4(1));
  EXPECT_EQ(lines.For(camera, true).back().position, glm::vec3(1, 0, 0));

  // Disabled, it stops listening.
  g.SetEnabled(false);
  // The lines queued earlier must also be gone by the final check, which expects an empty list
  // rather than an unchanged one.
  e.Frame(1.0 / 60);
  camera.Drawn().Raise(camera);
  EXPECT_TRUE(lines.For(camera, true).empty());
}

// The material belongs to the class, not to one gizmo: it is read through a static call once a
// gizmo has lived through a frame.
TEST(BoxColliderGizmo, TheLineMaterialIsMadeOnceWithItsBlendAndDepthSettings) {
  Engine e;
  e.GetScene().Create("Outline").Add<BoxColliderGizmo>();
  e.Frame(1.0 / 60);
  auto material = BoxColliderGizmo::LineMaterial();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->Ints(),
            (std::map<std::string, int>{{"_Cull", 0}, {"_DstBlend", 10}, {"_SrcBlend", 5}, {"_ZWrite", 0}}));
  EXPECT_FALSE(material->HasFlag(engine::kMaterialAdditive));
  EXPECT_EQ(material->Shader(), "Unlit/VertexColour");
  // The same material must also have been handed to Lines, which would otherwise draw with another
  // one.
  EXPECT_EQ(e.Get<engine::Lines>().LineMaterial(), material);
  // Asking again must keep the existing material, so the pointer is compared and not just the
  // settings.
  BoxColliderGizmo::CreateLineMaterial();
  EXPECT_EQ(BoxColliderGizmo::LineMaterial(), material);
}

TEST(CylinderColliderGizom, TintsItsOwnMaterialAndNothingElse) {
  Engine e;
  // One material is put on the board directly and on the pillar only as a clone. If the tint
  // reached the original, the board would change colour with it.
  auto shared = std::make_shared<engine::Material>();
  auto& board = e.GetScene().Create("Board").Add<engine::SpriteRenderer>();
  board.SetSharedMaterial(shared);
  auto& plain = e.GetScene().Create("Plain").Add<engine::SpriteRenderer>();

  SceneObject& pillar = e.GetScene().Create("Pillar");
  auto& render = pillar.Add<engine::SpriteRenderer>();
  render.SetSharedMaterial(shared->Clone());
  auto& tint = pillar.Add<CylinderColliderGizom>();
  EXPECT_EQ(tint.Color(), glm::vec4(1, 0, 0, 0.1f));
  const glm::vec4 red{0.898f, 0.325f, 0.294f, 0.55f};
  // The colour is set before any frame has run and is looked for on the renderer only after one.
  tint.SetColor(red);

  // Without a material of its own, a pillar is given one rather than a shared default.
  SceneObject& bare = e.GetScene().Create("BarePillar");
  auto& bareRender = bare.Add<engine::SpriteRenderer>();
  bare.Add<CylinderColliderGizom>().SetColor(red);

  e.Frame(1.0 / 60);
  EXPECT_EQ(render.SharedMaterial()->Colour(), red);
  ASSERT_TRUE(bareRender.SharedMaterial());
  EXPECT_EQ(bareRender.SharedMaterial()->Colour(), red);
  // The original is still white, the board still points at it, and a renderer with no tint
  // component beside it has not been given a material.
  EXPECT_EQ(shared->Colour(), glm::vec4(1));
  EXPECT_EQ(board.SharedMaterial(), shared);
  EXPECT_EQ(plain.SharedMaterial(), nullptr);

  // A renderer added later is found again.
  SceneObject& late = e.GetScene().Create("LatePillar");
  late.Add<CylinderColliderGizom>().SetColor(red);
  // This frame runs while the object has no renderer, so the tint finds nothing to colour and must
  // look again on the next one.
  e.Frame(1.0 / 60);
  auto& lateRender = late.Add<engine::SpriteRenderer>();
  e.Frame(1.0 / 60);
  ASSERT_TRUE(lateRender.SharedMaterial());
  EXPECT_EQ(lateRender.SharedMaterial()->Colour(), red);
}

}  // namespace

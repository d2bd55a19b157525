/*
 * Checks that materials stay with the renderers they belong to, and that a sprite's quad has the
 * right corners, without reading any pixels. Renderers are set up, then asked to submit into a
 * fresh draw list, whose vertices and sort keys are compared with the renderer's world bounds or
 * worked-out numbers. The last test sends a renderer and its material through JSON.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Material;
using engine::SpriteRenderer;
using rendertest::RenderFixture;

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, InstanceMaterialIsACopyThatLeaksNowhere) {
  auto shared = std::make_shared<Material>("Sprite/Grey");
  shared->SetFloat("_GreyAmount", 0.5f);
  auto& a = scene.Create("a").Add<SpriteRenderer>();
  auto& b = scene.Create("b").Add<SpriteRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  // The first call copies the shared material and puts the copy in its place on this renderer;
  // later calls return that same copy.
  Material& own = a.InstanceMaterial();
  EXPECT_EQ(&own, &a.InstanceMaterial()) << "copied once";
  EXPECT_EQ(own.Shader(), "Sprite/Grey");
  EXPECT_EQ(own.Float("_GreyAmount"), 0.5f);
  own.SetColour({1, 0, 0, 1});
  own.SetFloat("_GreyAmount", 0);
  own.SetInt("_Mode", 2);
  EXPECT_EQ(shared->Colour(), glm::vec4(1));
  EXPECT_EQ(shared->Float("_GreyAmount"), 0.5f);
  // The copy's new property must not appear on the shared material, so the lookup gives the
  // fallback of -1.
  EXPECT_EQ(shared->Int("_Mode", -1), -1);
  EXPECT_EQ(b.SharedMaterial(), shared);
  EXPECT_EQ(a.SharedMaterial().get(), &own);

  // Setting a shared material drops the renderer's own copy, so the reference taken above must not
  // be used from here on.
  a.SetSharedMaterial(shared);
  // `own` is gone now; the fresh copy starts from the shared values again.
  EXPECT_EQ(a.InstanceMaterial().Colour(), glm::vec4(1)) << "a new shared material is copied afresh";
  EXPECT_EQ(a.InstanceMaterial().Float("_GreyAmount"), 0.5f);
  EXPECT_NE(a.SharedMaterial(), shared);

  auto& plain = scene.Create("plain").Add<SpriteRenderer>();
  // A renderer that was never given a material still has one to copy, which uses the plain
  // "Sprite" shader.
  plain.InstanceMaterial().SetColour({0, 1, 0, 1});
  EXPECT_EQ(plain.SharedMaterial()->Shader(), "Sprite");
}

TEST_F(MaterialTest, FillAmountKeepsTheLeftPartOfTheSprite) {
  auto& obj = scene.Create("gauge");
  obj.SetPosition({10, 0, 0});
  auto& r = obj.Add<SpriteRenderer>();
  r.SetSprite(Sprite("quads/red"));  // 4 x 4 units, pivot in the middle
  auto& cam = scene.Create("camera").Add<engine::Camera>();
  struct Case {
    float fill, right, u1;
  } cases[] = {{1, 12, 0.5f}, {0.25f, 9, 0.125f}, {0, 8, 0}, {2, 12, 0.5f}};
  // The left edge stays at 8 throughout. At a fill of 0 the quad is still submitted, with no
  // width.
  for (const Case& c : cases) {
    r.InstanceMaterial().SetFloat("_FillAmount", c.fill);
    engine::DrawList list;
    r.Submit(list, cam);
    ASSERT_EQ(list.Vertices().size(), 4u);
    const auto& v = list.Vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, 8) << c.fill;
    EXPECT_FLOAT_EQ(v[1].position.x, c.right) << c.fill;
    EXPECT_FLOAT_EQ(v[1].uv.x, c.u1) << c.fill;
    EXPECT_FLOAT_EQ(r.WorldBounds()->max.x, c.right) << c.fill;
  }
}

TEST_F(MaterialTest, SpriteQuadFollowsTransformPivotAndFlips) {
  auto& obj = scene.Create("s");
  obj.SetPosition({1, 2, 3});
  obj.SetLocalScale({2, 2, 1});
  auto& r = obj.Add<SpriteRenderer>();
  // 4 pixels at 2 a unit are 2 units, and the scale of 2 makes them 4, so the unflipped quad runs
  // from the pivot at (1, 2) to (5, 6).
  r.SetSprite(Sprite("quads/green"));  // 4 x 4 px at 2 px a unit, pivot bottom left
  auto& cam = scene.Create("camera").Add<engine::Camera>();
  struct Case {
    bool flipX, flipY;
    glm::vec2 min, max;
  } cases[] = {
      {false, false, {1, 2}, {5, 6}}, {true, false, {-3, 2}, {1, 6}}, {false, true, {1, -2}, {5, 2}}};
  // A flip mirrors the quad about its pivot, not its middle: with the pivot at the left edge,
  // flipping x moves the quad to 1 - 4 = -3 up to 1.
  for (const Case& c : cases) {
    r.SetFlipX(c.flipX);
    r.SetFlipY(c.flipY);
    engine::DrawList list;
    r.Submit(list, cam);
    ASSERT_EQ(list.Items().size(), 1u);
    // The depth in the sort key is the object's z.
    EXPECT_EQ(list.Items()[0].key.depth, 3);
    auto b = r.WorldBounds();
    EXPECT_EQ(b->min, c.min) << c.flipX << c.flipY;
    EXPECT_EQ(b->max, c.max) << c.flipX << c.flipY;
  }
}

TEST_F(MaterialTest, RendererFieldsRoundTripWithTheirMaterial) {
  auto& r = scene.Create("s").Add<SpriteRenderer>();
  r.SetSprite(Sprite("quads/blue"));
  r.SetColour({0.5f, 1, 1, 1});
  r.SetOrderInLayer(7);
  // Both changes go to the same instance material, so the copy read back must hold the property
  // and the flag together.
  r.InstanceMaterial().SetFloat("_FillAmount", 0.5f);
  r.InstanceMaterial().SetFlags(engine::kMaterialAdditive);
  engine::JsonWriter w;
  engine::Json json = w.Write(static_cast<const engine::Reflected&>(r));
  auto& copy = scene.Create("copy").Add<SpriteRenderer>();
  engine::JsonReader reader("test");
  reader.Read(json, static_cast<engine::Reflected&>(copy));
  EXPECT_EQ(copy.GetSprite(), r.GetSprite());
  EXPECT_EQ(copy.Colour(), r.Colour());
  EXPECT_EQ(copy.OrderInLayer(), 7);
  // The copy was never given a material, so one here must have been made by reading the fields.
  ASSERT_TRUE(copy.SharedMaterial());
  EXPECT_EQ(copy.SharedMaterial()->Float("_FillAmount"), 0.5f);
  EXPECT_TRUE(copy.SharedMaterial()->HasFlag(engine::kMaterialAdditive));
}

}  // namespace

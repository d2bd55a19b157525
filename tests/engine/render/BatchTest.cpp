/*
 * Checks the order in which sprites are drawn and how neighbours in that order join into batches.
 * Add places a sprite with its sorting values, and Draw runs the steps from visible drawables
 * through submitting and sorting to MakeBatches. Sorting has to come before batching, since only
 * consecutive items can share a batch. The sorting layers are global and are put back after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/render/Batches.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::SpriteRenderer;
using rendertest::RenderFixture;

class BatchTest : public RenderFixture {
 protected:
  void TearDown() override {
    // The layers would otherwise carry over into later tests, where Add relies on a layer named
    // Default.
    engine::SortingLayers::Set({"Default"});
    RenderFixture::TearDown();
  }
  SpriteRenderer& Add(const char* sprite, int order, const char* layer = "Default", float z = 0) {
    auto& o = scene.Create(sprite);
    o.SetPosition({0, 0, z});
    auto& r = o.Add<SpriteRenderer>();
    r.SetSprite(Sprite(sprite));
    r.SetOrderInLayer(order);
    r.SetSortingLayer(layer);
    return r;
  }
  // The sprites' addresses in drawing order, and the batches.
  std::pair<std::vector<std::string>, std::vector<engine::Batch>> Draw() {
    // A test may call Draw more than once, so the camera from an earlier call is used again. After
    // scene.Clear a new one is made.
    auto& cam = scene.FindComponent<engine::Camera>() ? *scene.FindComponent<engine::Camera>()
                                                      : scene.Create("camera").Add<engine::Camera>();
    engine::DrawList list;
    for (auto* d : engine.Get<engine::Renderer>().Visible(cam)) d->Submit(list, cam);
    list.Sort();
    std::vector<std::string> order;
    // An item doesn't say which renderer it came from, so it is matched by page, order, layer and
    // depth. Two sprites alike in all four would both be listed for each of their items, so tests
    // that compare the names must give them different values.
    for (auto& item : list.Items()) {
      for (auto* r : scene.FindComponents<SpriteRenderer>())
        if (r->GetSprite()->page.get() == item.page && r->OrderInLayer() == item.key.order &&
            engine::SortingLayers::Index(r->SortingLayer()) == item.key.layer &&
            r->Object().Position().z == item.key.depth)
          order.push_back(r->SpriteName());
    }
    return {order, engine::MakeBatches(list)};
  }
};

TEST_F(BatchTest, ConsecutiveItemsOnOnePageAreOneBatch) {
  struct Case {
    std::vector<std::pair<const char*, int>> sprites;  // address, order in layer
    size_t batches;
  } cases[] = {
      {{{"quads/red", 0}, {"quads/blue", 1}, {"quads/green", 2}}, 1},
      {{{"quads/red", 0}, {"other/yellow", 1}, {"quads/blue", 2}, {"other/yellow", 3}}, 4},
      // Submitted interleaved, but the order puts each atlas together.
      {{{"quads/red", 0}, {"other/yellow", 5}, {"quads/blue", 1}, {"other/yellow", 6}}, 2},
      {{{"quads/red", 3}, {"other/yellow", 2}, {"quads/white", 1}, {"quads/green", 0}}, 3},
  };
  for (const Case& c : cases) {
    // Removes the sprites of the previous case, which would add to the counts.
    scene.Clear();
    for (auto& [sprite, order] : c.sprites) Add(sprite, order);
    auto [order, batches] = Draw();
    EXPECT_EQ(batches.size(), c.batches) << c.sprites.size() << " sprites, first " << c.sprites[0].first;
    std::uint32_t quads = 0;
    for (auto& b : batches) {
      // The batches must cover the sorted quads with no gap or overlap. In the last case they
      // start at 0, 2 and 3 and hold 2, 1 and 1 quads.
      EXPECT_EQ(b.firstQuad, quads);
      quads += b.quadCount;
    }
    EXPECT_EQ(quads, c.sprites.size());
  }
}

TEST_F(BatchTest, LayerThenOrderThenFartherDepthFirst) {
  // The place in this list is the layer's rank, so Ground is drawn first and Sky last.
  engine::SortingLayers::Set({"Ground", "Default", "Sky"});
  // The orders 100 and -100 would reverse red and blue if the order counted before the layer.
  Add("quads/red", 100, "Ground");
  Add("quads/blue", -100, "Sky");
  Add("quads/green", 0, "Default", 1);
  Add("quads/white", 0, "Default", 5);  // farther: drawn first within its order
  Add("other/yellow", -1, "Default");
  auto [order, batches] = Draw();
  EXPECT_EQ(order, (std::vector<std::string>{"quads/red", "other/yellow", "quads/white", "quads/green",
                                             "quads/blue"}));
  // Red, then yellow from the other page, then white, green and blue together: a change of layer
  // alone doesn't split a batch.
  EXPECT_EQ(batches.size(), 3u);
}

TEST_F(BatchTest, MaterialsAndClipsSplitBatches) {
  auto& a = Add("quads/red", 0);
  auto& b = Add("quads/blue", 1);
  auto& c = Add("quads/green", 2);
  auto shared = std::make_shared<engine::Material>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  c.SetSharedMaterial(shared);
  EXPECT_EQ(Draw().second.size(), 1u) << "one shared material batches";
  // Blue is drawn between the other two, so its own material also parts red from green, which
  // gives three batches and not two.
  b.InstanceMaterial().SetColour({1, 0, 0, 1});
  EXPECT_EQ(Draw().second.size(), 3u) << "an instance material is its own batch";

  engine::DrawList list;
  // Zeroed corners will do, as batching is checked here by page and clip only.
  engine::Vertex v[4] = {};
  const engine::AtlasPage* page = Sprite("quads/red")->page.get();
  engine::ClipRect clip{{0, 0}, {10, 10}};
  // The keys differ only in their last number, so sorting keeps neighbours together. The first two
  // share page and clip; another clip, no clip and no page each start a new batch, which makes
  // four.
  list.AddQuad({0, 0, 0, 1}, page, v, nullptr, clip);
  list.AddQuad({0, 0, 0, 2}, page, v, nullptr, clip);
  list.AddQuad({0, 0, 0, 3}, page, v, nullptr, engine::ClipRect{{0, 0}, {5, 5}});
  list.AddQuad({0, 0, 0, 4}, page, v);
  list.AddQuad({0, 0, 0, 5}, nullptr, v);
  list.Sort();
  EXPECT_EQ(engine::MakeBatches(list).size(), 4u);
}

}  // namespace

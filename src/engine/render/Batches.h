#pragma once
// Batching: consecutive items of a sorted draw list on the same page with the same material and clip
// make one batch, which is one draw call.
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct Batch {
  const AtlasPage* page = nullptr;
  const Material* material = nullptr;
  std::optional<ClipRect> clip;
  std::uint32_t firstQuad = 0;  // in `ordered`
  std::uint32_t quadCount = 0;
};

/// Batches of a sorted list; `ordered` (when given) receives the vertices in drawing order, four per quad.
std::vector<Batch> MakeBatches(const DrawList& sorted, std::vector<Vertex>* ordered = nullptr);

}  // namespace engine

/*
 * Merges neighbouring draw items that share page, material and clip, without reordering them.
 * Items of 2, 1 and 4 quads, the first two alike, give batches of 3 quads from 0 and 4 from 3.
 */
#include "engine/render/Batches.h"

namespace engine {

std::vector<Batch> MakeBatches(const DrawList& sorted, std::vector<Vertex>* ordered) {
  std::vector<Batch> batches;
  if (ordered) ordered->clear();
  std::uint32_t quads = 0;
  const auto& vertices = sorted.Vertices();
  for (const DrawItem& item : sorted.Items()) {
    // Skipped before the comparison, so an empty item cannot split a run.
    if (item.quadCount == 0) continue;
    bool joins = !batches.empty() && batches.back().page == item.page &&
                 batches.back().material == item.material && batches.back().clip == item.clip;
    if (joins)
      batches.back().quadCount += item.quadCount;
    else
      batches.push_back({item.page, item.material, item.clip, quads, item.quadCount});
    quads += item.quadCount;
    if (ordered)
      ordered->insert(ordered->end(), vertices.begin() + item.firstVertex,
                      vertices.begin() + item.firstVertex + item.quadCount * 4);
  }
  return batches;
}

}  // namespace engine

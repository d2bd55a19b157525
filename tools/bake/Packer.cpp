/*
 * Packs frames into pages by filling horizontal shelves, tallest frames first. Sorting works on
 * indices, so each placement is written back at its item's own position. A page keeps the height
 * its shelves have taken, and a shelf the width its boxes have taken; both only grow, so a placed
 * frame never moves.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "BakeError.h"

namespace bake {

namespace {

struct Shelf {
  int y = 0;
  int height = 0;
  int used = 0;  // width taken so far
};

struct Page {
  std::vector<Shelf> shelves;
  int nextY = 0;
};

}  // namespace

PackResult Pack(const std::vector<PackItem>& items, int maxSize, int padding) {
  if (padding < 0) throw BakeError("padding must not be negative");
  PackResult result;
  result.placements.resize(items.size());
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Going from tall to short, a shelf's first box sets a height that later boxes never exceed.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const PackItem& p = items[a];
    const PackItem& q = items[b];
    if (p.height != q.height) return p.height > q.height;
    if (p.width != q.width) return p.width > q.width;
    return p.name < q.name;
  });

  // A padding of 3 gives 1 pixel before a frame and 2 after it.
  const int lead = padding / 2;  // margin before a frame; `padding - lead` after it
  std::vector<Page> pages;
  for (std::size_t index : order) {
    const PackItem& item = items[index];
    // Every frame owns a box of its size plus one padding; boxes tile without overlapping.
    const int boxW = item.width + padding;
    const int boxH = item.height + padding;
    if (item.width <= 0 || item.height <= 0) throw BakeError(fmt::format("{}: empty frame", item.name));
    if (boxW > maxSize || boxH > maxSize) {
      throw BakeError(fmt::format("{}: {} x {} does not fit a {} page with padding {}", item.name, item.width,
                                  item.height, maxSize, padding));
    }
    bool placed = false;
    for (std::size_t p = 0; p < pages.size() && !placed; ++p) {
      Page& page = pages[p];
      for (Shelf& shelf : page.shelves) {
        // With maxSize 20 and padding 2, frames of 10 x 8 and 6 x 8 take boxes 12 and 8 wide. They
        // land at x 1 and 13, fill the shelf exactly and have 2 pixels between them.
        if (boxH <= shelf.height && shelf.used + boxW <= maxSize) {
          result.placements[index] = {static_cast<int>(p), shelf.used + lead, shelf.y + lead};
          shelf.used += boxW;
          placed = true;
          break;
        }
      }
      // A new shelf on this page is tried before the shelves of the next page.
      if (!placed && page.nextY + boxH <= maxSize) {
        page.shelves.push_back({page.nextY, boxH, boxW});
        result.placements[index] = {static_cast<int>(p), lead, page.nextY + lead};
        page.nextY += boxH;
        placed = true;
      }
    }
    if (!placed) {
      // A fresh page has room for the box, since larger boxes were refused above.
      pages.push_back({{{0, boxH, boxW}}, boxH});
      result.placements[index] = {static_cast<int>(pages.size() - 1), lead, lead};
    }
  }
  for (const Page& page : pages) {
    int w = 0;
    for (const Shelf& s : page.shelves) w = std::max(w, s.used);
    result.pageSizes.emplace_back(w, page.nextY);
  }
  return result;
}

}  // namespace bake

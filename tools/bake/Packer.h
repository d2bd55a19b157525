#pragma once
// Shelf packing of frames into square-bounded pages. Frames are sorted by height, then each goes on the
// first shelf of the first page it fits, opening a shelf or a page when none has room. Any two frames are
// at least `padding` pixels apart, with half of it (rounded down) at the page's top and left edges, so a
// padding of 2 or more leaves room to extrude each frame's edge by one pixel.
#include <string>
#include <vector>

namespace bake {

struct PackItem {
  std::string name;  // breaks ties in the ordering, so packing is the same on every run
  int width = 0;
  int height = 0;
};

struct Placement {
  int page = 0;
  int x = 0;  // top left of the frame itself, in pixels from the page's top left
  int y = 0;
};

struct PackResult {
  std::vector<Placement> placements;           // one per item, in the items' order
  std::vector<std::pair<int, int>> pageSizes;  // used width and height of each page, margins included
};

/// Throws BakeError naming an item that cannot fit on a page of `maxSize` with its padding.
PackResult Pack(const std::vector<PackItem>& items, int maxSize, int padding);

}  // namespace bake

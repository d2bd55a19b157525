/*
 * Builds a flat Detour mesh with one square polygon per walkable grid cell and answers
 * nearest-point and path queries on it. FromCells numbers the sorted cells once, and that number
 * serves as the polygon index in Detour and as the index into cells_ and regions_; the queries
 * depend on this match. FindPath snaps both ends to the mesh, searches a corridor of polygons and
 * straightens its corners. Points pass through ToDetour and FromDetour on the way in and out.
 */
#include "engine/physics/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

constexpr unsigned short kNone = 0xffff;  // a border edge, or an unused vertex slot
constexpr int kVertsPerPoly = 4;

// Detour works in x-z with y up; the world's y is Detour's z.
void ToDetour(glm::vec2 p, float* out) {
  out[0] = p.x;
  out[1] = 0;
  out[2] = p.y;
}
glm::vec2 FromDetour(const float* p) { return {p[0], p[2]}; }

// Row by row, then by column. This order decides the polygon numbers.
struct CellLess {
  bool operator()(glm::ivec2 a, glm::ivec2 b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

}  // namespace

// Detour's free functions accept null, so an object that FromCells abandons half built is released
// here too.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMesh> NavMesh::FromCells(const std::vector<glm::ivec2>& cells, float cellSize,
                                            glm::vec2 origin) {
  // Written as a negation so that NaN is refused as well.
  if (!(cellSize > 0) || !std::isfinite(cellSize))
    throw std::invalid_argument("nav mesh: cell size must be positive");
  // Drops duplicate cells, which would otherwise become overlapping polygons.
  std::set<glm::ivec2, CellLess> unique(cells.begin(), cells.end());
  if (unique.empty()) throw std::invalid_argument("nav mesh: no walkable cells");
  if (unique.size() > static_cast<size_t>(kMaxCells))
    throw std::invalid_argument("nav mesh: more than " + std::to_string(kMaxCells) + " cells");

  glm::ivec2 lo = *unique.begin(), hi = lo;
  for (glm::ivec2 c : unique) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // Vertices are stored as 16-bit offsets from lo, and the far corner lies one past the last cell.
  if (hi.x - lo.x + 1 >= 0xffff || hi.y - lo.y + 1 >= 0xffff)
    throw std::invalid_argument("nav mesh: grid too wide");

  // One quad per cell, sharing corner vertices, so neighbours share whole edges.
  std::map<glm::ivec2, unsigned short, CellLess> vertIndex;
  std::vector<unsigned short> verts;
  auto vertex = [&](glm::ivec2 corner) {
    // The size is taken before the insertion, so a new corner gets the next free number. Two
    // adjoining cells use 6 vertices, not 8.
    auto [it, added] = vertIndex.try_emplace(corner, static_cast<unsigned short>(vertIndex.size()));
    if (added)
      verts.insert(verts.end(), {static_cast<unsigned short>(corner.x - lo.x), 0,
                                 static_cast<unsigned short>(corner.y - lo.y)});
    return it->second;
  };
  std::map<glm::ivec2, unsigned short, CellLess> polyIndex;
  // Numbers follow the order of the set, the same order in which cells_ is filled.
  for (glm::ivec2 c : unique) polyIndex.emplace(c, static_cast<unsigned short>(polyIndex.size()));

  std::vector<unsigned short> polys;
  // Each polygon takes eight entries: four vertices, then the neighbour across each edge.
  polys.reserve(unique.size() * 2 * kVertsPerPoly);
  for (glm::ivec2 c : unique) {
    // Clockwise in Detour's x-z plane: corners and the cell across each edge.
    const glm::ivec2 corners[4] = {c, c + glm::ivec2(0, 1), c + glm::ivec2(1, 1), c + glm::ivec2(1, 0)};
    // Entry i must be the cell beyond the edge from corner i to corner i + 1: the first edge runs
    // up the left side, so the left cell comes first.
    const glm::ivec2 across[4] = {c + glm::ivec2(-1, 0), c + glm::ivec2(0, 1), c + glm::ivec2(1, 0),
                                  c + glm::ivec2(0, -1)};
    for (glm::ivec2 k : corners) polys.push_back(vertex(k));
    for (glm::ivec2 n : across) {
      auto it = polyIndex.find(n);
      polys.push_back(it == polyIndex.end() ? kNone : it->second);
    }
  }
  // The count is not narrowed as the indices are, so numbers that wrapped are caught here before
  // Detour sees them.
  if (verts.size() / 3 >= 0xffff) throw std::invalid_argument("nav mesh: too many vertices");

  // Detour's default filter passes only polygons with at least one flag bit set; 0 would make each
  // cell impassable.
  std::vector<unsigned short> flags(unique.size(), 1);
  std::vector<unsigned char> areas(unique.size(), 0);
  auto self = std::shared_ptr<NavMesh>(new NavMesh());
  self->cellSize_ = cellSize;
  self->min_ = origin + glm::vec2(lo) * cellSize;
  // The far edge is one past the last index: cells 0 to 9 of size 32 end at 320.
  self->max_ = origin + glm::vec2(hi + 1) * cellSize;
  self->polyCount_ = static_cast<int>(unique.size());
  self->origin_ = origin;
  self->cells_.assign(unique.begin(), unique.end());
  // Regions by flood fill over the four neighbours, the links the polygons get.
  self->regions_.assign(unique.size(), -1);
  int region = 0;
  for (size_t seed = 0; seed < unique.size(); ++seed) {
    if (self->regions_[seed] >= 0) continue;
    std::vector<size_t> open = {seed};
    // Marked when queued rather than when visited, so no cell enters the list twice.
    self->regions_[seed] = region;
    while (!open.empty()) {
      glm::ivec2 c = self->cells_[open.back()];
      open.pop_back();
      for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)})
        if (auto it = polyIndex.find(c + d); it != polyIndex.end() && self->regions_[it->second] < 0) {
          self->regions_[it->second] = region;
          open.push_back(it->second);
        }
    }
    ++region;
  }

  dtNavMeshCreateParams params{};
  params.verts = verts.data();
  params.vertCount = static_cast<int>(verts.size() / 3);
  params.polys = polys.data();
  params.polyFlags = flags.data();
  params.polyAreas = areas.data();
  params.polyCount = self->polyCount_;
  params.nvp = kVertsPerPoly;
  ToDetour(self->min_, params.bmin);
  ToDetour(self->max_, params.bmax);
  params.bmax[1] = 1;
  params.walkableHeight = 1;
  params.walkableRadius = 0;
  params.walkableClimb = 1;
  // Detour multiplies the grid vertices by this and adds bmin: offset 3 at cell size 32 lies 96
  // units from min_.
  params.cs = cellSize;
  params.ch = 1;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size))
    throw std::invalid_argument("nav mesh: the cells were refused");
  self->mesh_ = dtAllocNavMesh();
  // With this flag the mesh owns data once init succeeds and frees it itself.
  if (!self->mesh_ || dtStatusFailed(self->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    if (self->mesh_ == nullptr) dtFree(data);
    throw std::invalid_argument("nav mesh: could not be made");
  }
  self->query_ = dtAllocNavMeshQuery();
  // Two search nodes per cell, so 3000 cells get 6000. The upper bound is the most Detour accepts.
  int nodes = std::clamp(self->polyCount_ * 2, 2048, 65535);
  if (!self->query_ || dtStatusFailed(self->query_->init(self->mesh_, nodes)))
    throw std::invalid_argument("nav mesh: could not be queried");
  self->filter_ = std::make_unique<dtQueryFilter>();
  return self;
}

// Returns the polygon nearest to the point, or 0, Detour's null reference, on failure; onMesh is
// meaningful only for a non-zero result.
unsigned NavMesh::Nearest(glm::vec2 point, float* onMesh) const {
  float centre[3];
  ToDetour(point, centre);
  // Reach the whole mesh from anywhere: the nearest point always exists.
  glm::vec2 reach = glm::max(glm::abs(point - min_), glm::abs(point - max_)) + cellSize_;
  float extents[3] = {reach.x, 2, reach.y};
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(centre, extents, filter_.get(), &ref, onMesh))) return 0;
  return ref;
}

std::optional<glm::vec2> NavMesh::NearestPoint(glm::vec2 point) const {
  float on[3];
  if (!Nearest(point, on)) return std::nullopt;
  return FromDetour(on);
}

bool NavMesh::IsWalkable(glm::vec2 point) const {
  auto near = NearestPoint(point);
  // The tolerance follows the cell size to absorb rounding: 0.0032 units for cells of 32.
  return near && glm::distance(*near, point) <= cellSize_ * 1e-4f;
}

// Scans the cells that share a region with the given one, which must be a valid index. That cell
// itself qualifies, so a result is found and nearest is set; on a tie the lowest index wins.
int NavMesh::NearestInRegion(int cell, glm::vec2 point, glm::vec2& nearest) const {
  const int region = regions_[static_cast<size_t>(cell)];
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (regions_[i] != region) continue;
    glm::vec2 lo = origin_ + glm::vec2(cells_[i]) * cellSize_;
    // Clamping gives the closest point of the square: for a cell from (0, 0) to (32, 32), the
    // point (50, 10) becomes (32, 10), at distance 18.
    glm::vec2 p = glm::clamp(point, lo, lo + cellSize_);
    float d = glm::distance(p, point);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
      nearest = p;
    }
  }
  return best;
}

NavPath NavMesh::FindPath(glm::vec2 from, glm::vec2 to) const {
  NavPath out;
  float start[3], end[3];
  dtPolyRef startRef = Nearest(from, start);
  if (!startRef) return out;
  // The end is the nearest point that can be walked to from the start, which may lie in another cell
  // than the nearest point of the whole mesh.
  glm::vec2 goal;
  int goalCell = NearestInRegion(static_cast<int>(mesh_->decodePolyIdPoly(startRef)), to, goal);
  // The base reference has its polygon bits at zero, so the cell number can be put in with an or.
  // The cast picks the public const overload of getTile.
  dtPolyRef endRef = mesh_->getPolyRefBase(static_cast<const dtNavMesh*>(mesh_)->getTile(0)) |
                     static_cast<dtPolyRef>(goalCell);
  ToDetour(goal, end);

  // A corridor enters a polygon at most once, so one slot per polygon is enough.
  std::vector<dtPolyRef> corridor(static_cast<size_t>(polyCount_));
  int count = 0;
  dtStatus status =
      query_->findPath(startRef, endRef, start, end, filter_.get(), corridor.data(), &count, polyCount_);
  if (dtStatusFailed(status) || count == 0) return out;
  // Detour also reports success for a partial path, such as when its nodes run out, so the last
  // polygon has to be compared.
  bool reached = corridor[static_cast<size_t>(count - 1)] == endRef;
  // Room for the start, the end and a corner at each crossing between polygons.
  std::vector<float> straight(static_cast<size_t>(count + 2) * 3);
  std::vector<dtPolyRef> entered(static_cast<size_t>(count + 2));
  int corners = 0;
  query_->findStraightPath(start, end, corridor.data(), count, straight.data(), nullptr, entered.data(),
                           &corners, count + 2);
  // The corridor of small cells can take a staircase, and the corners follow it: keep only the corners
  // that the farthest clear line from each kept one needs.
  auto point = [&](int i) { return &straight[static_cast<size_t>(i) * 3]; };
  auto clear = [&](int from, int to) {
    float t = 0, normal[3];
    int visited = 0;
    dtStatus s = query_->raycast(entered[static_cast<size_t>(from)], point(from), point(to), filter_.get(),
                                 &t, normal, nullptr, &visited, 0);
    // Detour sets t to a huge value when no wall is hit and to the fraction covered otherwise; the
    // margin lets a line through that touches a wall just at its end.
    return dtStatusSucceed(s) && t >= 0.9999f;
  };
  int at = 0;
  if (corners > 0) out.points.push_back(FromDetour(point(0)));
  while (at < corners - 1) {
    int next = at + 1;
    // Tries the farthest corner first. If corner 0 sees 3 but not 4 or 5, corners 1 and 2 are
    // dropped; if it sees none, the next corner is kept, so the walk moves on in any case.
    for (int j = corners - 1; j > at + 1; --j)
      if (entered[static_cast<size_t>(at)] && clear(at, j)) {
        next = j;
        break;
      }
    out.points.push_back(FromDetour(point(next)));
    at = next;
  }
  // Both are needed: the search got to the goal's cell, and the goal is the requested point rather
  // than a nearby substitute.
  out.complete = reached && glm::distance(goal, to) <= cellSize_ * 1e-4f;
  return out;
}

}  // namespace engine

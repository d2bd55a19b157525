#pragma once
// A navigation mesh over the walkable cells of a grid, and path queries on it. Cell (x, y) covers
// origin + [x, x + 1) * cellSize on both axes. Paths are the straight corner-to-corner lines through the
// cells; a destination that cannot be reached yields the path to the reachable point nearest to it.
// A mesh is not safe to query from two threads at once.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavPath {
  /// From the start (on the mesh) to the end, corners in between.
  std::vector<glm::vec2> points;
  /// False when the end is only the nearest reachable point to the destination.
  bool complete = false;
};

class NavMesh {
 public:
  static constexpr int kMaxCells = 32767;

  /// Throws std::invalid_argument when there are no cells, more than kMaxCells, or a bad cell size.
  /// Cells listed twice count once.
  static std::shared_ptr<NavMesh> FromCells(const std::vector<glm::ivec2>& cells, float cellSize,
                                            glm::vec2 origin = glm::vec2(0));
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Starts from the mesh point nearest to `from`. Empty points when the mesh is empty of both.
  NavPath FindPath(glm::vec2 from, glm::vec2 to) const;
  /// The point of the mesh nearest to `point`.
  std::optional<glm::vec2> NearestPoint(glm::vec2 point) const;
  bool IsWalkable(glm::vec2 point) const;
  float CellSize() const { return cellSize_; }

 private:
  NavMesh() = default;
  unsigned Nearest(glm::vec2 point, float* onMesh) const;
  /// The point nearest to `point` in the connected region of cell `cell`, and the cell holding it.
  int NearestInRegion(int cell, glm::vec2 point, glm::vec2& nearest) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  float cellSize_ = 1;
  glm::vec2 min_{0}, max_{0};
  int polyCount_ = 0;
  std::vector<glm::ivec2> cells_;  // by polygon index
  std::vector<int> regions_;       // by polygon index: cells joined by walking share one
  glm::vec2 origin_{0};
};

}  // namespace engine

#pragma once
// A grid of cells on its object: cell (0, 0, 0) has its lower corner at `origin`, and cells repeat every
// cell size plus gap. Positions go through the object's transform. Points in a gap belong to the cell
// below them; negative cells extend the same way.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Grid : public Component {
 public:
  glm::vec3 CellSize() const { return cellSize_; }
  void SetCellSize(glm::vec3 size) { cellSize_ = size; }
  glm::vec3 CellGap() const { return cellGap_; }
  void SetCellGap(glm::vec3 gap) { cellGap_ = gap; }
  glm::vec3 Origin() const { return origin_; }
  void SetOrigin(glm::vec3 origin) { origin_ = origin; }

  /// The lower corner of `cell`, in world space.
  glm::vec3 CellToWorld(glm::ivec3 cell) const;
  glm::ivec3 WorldToCell(glm::vec3 world) const;
  glm::vec3 CellCenterWorld(glm::ivec3 cell) const;
  /// The same in the grid object's own space.
  glm::vec3 CellToLocal(glm::ivec3 cell) const;
  glm::vec3 CellCenterLocal(glm::ivec3 cell) const;
  glm::ivec3 LocalToCell(glm::vec3 local) const;

  template <class V>
  void Fields(V& v) {
    v("cellSize", cellSize_);
    v("cellGap", cellGap_);
    v("origin", origin_);
  }
  STEW_REFLECT(Grid, Component)

 private:
  glm::vec3 cellSize_{1, 1, 0};
  glm::vec3 cellGap_{0};
  glm::vec3 origin_{0};
};

}  // namespace engine

/*
 * Converts between cell indices and positions with one step per axis, the cell size plus the gap;
 * the world versions wrap the local ones in the object's transform.
 */
#include "engine/render/Grid.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {

glm::vec3 Grid::CellToLocal(glm::ivec3 cell) const {
  return origin_ + glm::vec3(cell) * (cellSize_ + cellGap_);
}

glm::vec3 Grid::CellCenterLocal(glm::ivec3 cell) const { return CellToLocal(cell) + cellSize_ * 0.5f; }

glm::ivec3 Grid::LocalToCell(glm::vec3 local) const {
  glm::vec3 step = cellSize_ + cellGap_;
  glm::vec3 rel = local - origin_;
  glm::ivec3 out(0);
  // Floor, not truncation, keeps negative cells right: with a step of 1, -0.5 falls in cell -1.
  for (int i = 0; i < 3; ++i)
    out[i] = step[i] > 0 ? static_cast<int>(std::floor(rel[i] / step[i])) : 0;  // a flat axis has one cell
  return out;
}

glm::vec3 Grid::CellToWorld(glm::ivec3 cell) const { return Object().TransformPoint(CellToLocal(cell)); }

glm::vec3 Grid::CellCenterWorld(glm::ivec3 cell) const {
  return Object().TransformPoint(CellCenterLocal(cell));
}

glm::ivec3 Grid::WorldToCell(glm::vec3 world) const {
  return LocalToCell(Object().InverseTransformPoint(world));
}

}  // namespace engine

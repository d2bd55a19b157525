#pragma once
// Immediate lines for the current frame: queue them from any hook and they draw over the frame of the
// camera they are queued for (by default the main camera, or the camera being drawn when queued from
// its Drawn signal). Each frame starts with an empty queue.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

namespace engine {

class Camera;

class Lines : public Module {
 public:
  explicit Lines(Engine& engine);

  /// Through the current engine's Lines; `from` and `to` pass through the matrix on top of the stack.
  static void Draw(glm::vec3 from, glm::vec3 to, glm::vec4 colour, const Camera* camera = nullptr);
  static void PushMatrix(const glm::mat4& matrix);
  /// Throws std::logic_error when nothing was pushed.
  static void PopMatrix();

  void Add(glm::vec3 from, glm::vec3 to, glm::vec4 colour, const Camera* camera = nullptr);
  void Push(const glm::mat4& matrix);
  void Pop();

  /// Two vertices a line: those of this frame queued for `camera` (and for no camera when it is the
  /// main one).
  std::vector<Vertex> For(const Camera& camera, bool isMain) const;
  /// The material every line draws with (its shader, tint and blend factors); null: the plain sprite
  /// shader.
  const std::shared_ptr<const Material>& LineMaterial() const { return material_; }
  void SetLineMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }
  /// The renderer sets the camera being drawn while its Drawn signal is raised.
  void SetDrawing(const Camera* camera) { drawing_ = camera; }

 private:
  struct Line {
    Vertex a, b;
    const Camera* camera;  // compared only, never followed
  };
  void Refresh();

  Engine& engine_;
  std::vector<Line> lines_;
  std::vector<glm::mat4> stack_;
  std::int64_t frame_ = -1;
  const Camera* drawing_ = nullptr;
  std::shared_ptr<const Material> material_;
};

}  // namespace engine

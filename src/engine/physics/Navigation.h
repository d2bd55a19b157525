#pragma once
// The navigation module: holds the scene's navigation mesh and moves every live NavAgent on the
// scene's update phase with the frame time, in the order the agents became live.
#include <memory>
#include <vector>

#include "engine/physics/NavMesh.h"
#include "engine/scene/Engine.h"

namespace engine {

class NavAgent;

class Navigation final : public Module {
 public:
  explicit Navigation(Engine& engine);

  /// The mesh that agents without one of their own use; may be null.
  const std::shared_ptr<NavMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<NavMesh> mesh) { mesh_ = std::move(mesh); }

  void Step(float frameTime);

  // For NavAgent.
  void Enlist(NavAgent& agent) { agents_.push_back(&agent); }
  void Delist(NavAgent& agent);

 private:
  std::shared_ptr<NavMesh> mesh_;
  std::vector<NavAgent*> agents_;
};

}  // namespace engine

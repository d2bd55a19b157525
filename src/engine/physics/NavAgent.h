#pragma once
// Walks its object along a navigation path at a steady speed, each frame (so a fixed frame time gives
// the same walk every run). It stops `StoppingDistance` short of the end and then raises OnArrived, once
// per destination.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Signal.h"
#include "engine/physics/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Navigation;

class NavAgent : public Component {
 public:
  /// Units per second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }

  /// Its own mesh, in place of the Navigation module's.
  void SetMesh(std::shared_ptr<NavMesh> mesh) { mesh_ = std::move(mesh); }
  std::shared_ptr<NavMesh> Mesh() const;

  /// Plans from where the object stands. Returns false when `point` cannot be reached: the agent then
  /// heads for the reachable point nearest to it (and stays put when there is no mesh).
  bool SetDestination(glm::vec2 point);
  /// Forgets the path; no arrival follows.
  void Stop();
  /// Where the current path ends.
  glm::vec2 Destination() const { return destination_; }
  bool HasPath() const { return moving_; }
  /// Reached the end of its last path (within the stopping distance).
  bool HasArrived() const { return arrived_; }
  /// Along the path from where the object stands; 0 when there is no path.
  float RemainingDistance() const;
  /// The corners still ahead, the end last.
  const std::vector<glm::vec2>& Corners() const { return corners_; }
  Signal<>& OnArrived() { return arrivedSignal_; }

  void WhenEnabled() override;
  void WhenDisabled() override;

  template <class V>
  void Fields(V& v) {
    v("speed", speed_);
    v("stoppingDistance", stoppingDistance_);
  }
  STEW_REFLECT(NavAgent, Component)

 private:
  friend class Navigation;
  void Advance(float seconds);

  float speed_ = 128;
  float stoppingDistance_ = 0;
  std::shared_ptr<NavMesh> mesh_;
  std::vector<glm::vec2> corners_;
  glm::vec2 destination_{0};
  bool moving_ = false;
  bool arrived_ = false;
  Navigation* navigation_ = nullptr;
  Signal<> arrivedSignal_;
};

}  // namespace engine

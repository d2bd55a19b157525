/*
 * Moves agents along planned paths, driven by the scene's update signal. Navigation steps its
 * enlisted agents in turn; each one spends the frame's walking distance on its list of corners,
 * drops those it passes and raises its signal at the end. SetDestination fills that list from the
 * mesh, and Stop empties it.
 */
#include "engine/physics/NavAgent.h"

#include <algorithm>

#include "engine/physics/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Navigation::Navigation(Engine& engine) {
  engine.GetScene().UpdateListeners().Connect([this](float dt) { Step(dt); });
}

void Navigation::Delist(NavAgent& agent) {
  // Leaves a hole while stepping, so the walk by index stays in step.
  std::replace(agents_.begin(), agents_.end(), &agent, static_cast<NavAgent*>(nullptr));
}

void Navigation::Step(float frameTime) {
  // By index with the size read afresh, since an arrival handler may enable or disable agents
  // during the walk. The holes this leaves are removed afterwards.
  for (size_t i = 0; i < agents_.size(); ++i)
    if (NavAgent* a = agents_[i]) a->Advance(frameTime);
  std::erase(agents_, nullptr);
}

std::shared_ptr<NavMesh> NavAgent::Mesh() const {
  if (mesh_) return mesh_;
  if (auto* nav = Engine::Current().Find<Navigation>()) return nav->Mesh();
  return nullptr;
}

void NavAgent::WhenEnabled() {
  navigation_ = &Engine::Current().Get<Navigation>();
  navigation_->Enlist(*this);
}

void NavAgent::WhenDisabled() {
  if (navigation_) navigation_->Delist(*this);
  navigation_ = nullptr;
}

bool NavAgent::SetDestination(glm::vec2 point) {
  // Cleared before planning, so a failed plan leaves the agent standing with no path.
  corners_.clear();
  moving_ = arrived_ = false;
  auto mesh = Mesh();
  if (!mesh) return false;
  NavPath path = mesh->FindPath(glm::vec2(Object().Position()), point);
  if (path.points.empty()) return false;
  // Off the mesh, the agent first steps onto it.
  bool onMesh = glm::distance(path.points.front(), glm::vec2(Object().Position())) <= 1e-3f;
  corners_.assign(path.points.begin() + (onMesh ? 1 : 0), path.points.end());
  destination_ = path.points.back();
  moving_ = true;
  return path.complete;
}

void NavAgent::Stop() {
  corners_.clear();
  moving_ = false;
}

float NavAgent::RemainingDistance() const {
  if (!moving_) return 0;
  float total = 0;
  glm::vec2 at(Object().Position());
  for (glm::vec2 c : corners_) {
    total += glm::distance(at, c);
    at = c;
  }
  return total;
}

void NavAgent::Advance(float seconds) {
  if (!moving_) return;
  SceneObject& o = Object();
  glm::vec2 at(o.Position());
  // At speed 128 a 0.25 s frame allows 32 units; with 40 left and a stopping distance of 16 only
  // 24 are spent. Already inside the stopping distance, the budget is not positive and the agent
  // arrives without moving.
  float budget = std::min(speed_ * seconds, RemainingDistance() - stoppingDistance_);
  size_t next = 0;
  while (budget > 0 && next < corners_.size()) {
    float d = glm::distance(at, corners_[next]);
    if (d <= budget) {
      at = corners_[next++];
      budget -= d;
    } else {
      // Here d exceeds a positive budget, so the division is never by zero; a corner underfoot
      // takes the branch above.
      at += (corners_[next] - at) / d * budget;
      budget = 0;
    }
  }
  // Passed corners must go and the position be set before RemainingDistance is asked again,
  // because it measures from the object through corners_.
  corners_.erase(corners_.begin(), corners_.begin() + static_cast<std::ptrdiff_t>(next));
  o.SetPosition({at, o.Position().z});
  if (RemainingDistance() > stoppingDistance_ + 1e-3f && !corners_.empty()) return;
  // Set before the signal, so a handler can call SetDestination and its new path stands.
  moving_ = false;
  arrived_ = true;
  try {
    arrivedSignal_.Raise();
  } catch (const std::exception& e) {
    Scene::ReportException(Path(), e);
  }
}

}  // namespace engine

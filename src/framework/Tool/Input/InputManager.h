#pragma once
// Presses of the primary pointer as an event, and the pointer's point on the island's ground.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace framework {

class InputManager : public engine::Component {
 public:
  /// The scene's pointer service, set when it is created.
  static inline InputManager* This = nullptr;

  engine::Ref<engine::Camera> mainCamera;
  /// Layer bits of the ground colliders.
  std::uint32_t groundLayermask = 0;
  engine::Ref<engine::Image> testImg;
  /// The last ground point found.
  glm::vec3 lastPosition{0};
  /// Raised once in each frame in which the primary button goes down, subscribers in order.
  engine::Signal<> OnClicked;

  /// Whether the pointer is over a widget.
  bool IsPointerOverUI() const;
  /// The ground point under the pointer (z 0), also kept in lastPosition; the zero vector, with
  /// lastPosition left alone, when no ground collider is under it.
  glm::vec3 GetSelectedMapPosition();

  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("mainCamera", mainCamera);
    v("groundLayermask", groundLayermask);
    v("testImg", testImg);
  }
  STEW_REFLECT(InputManager, engine::Component)
};

}  // namespace framework

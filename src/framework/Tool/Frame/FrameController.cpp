#include "framework/Tool/Frame/FrameController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace framework {

void FrameController::AddFrameAni(FrameAnimator& ani) {
  if (static_cast<int>(listAni.size()) == listCount)
    listAni.emplace_back(&ani);
  else
    listAni[static_cast<std::size_t>(listCount)] = engine::Ref<FrameAnimator>(&ani);
  ani.listIndex = listCount;
  ++listCount;
}

void FrameController::RemoveFrameAni(FrameAnimator& ani) {
  int at = ani.listIndex;
  if (at < 0 || at >= listCount || listAni[static_cast<std::size_t>(at)].GetOrNull() != &ani) return;
  RemoveAt(at);
  ani.listIndex = -1;
  ani.Stop();
}

void FrameController::RemoveAt(int index) {
  if (listCount < 1) return;
  int last = listCount - 1;
  auto& hole = listAni[static_cast<std::size_t>(index)];
  hole = listAni[static_cast<std::size_t>(last)];
  if (auto* moved = hole.GetOrNull()) moved->listIndex = index;
  listAni[static_cast<std::size_t>(last)].Reset();
  --listCount;
  ++removals_;
}

void FrameController::OnLogicFrameUpdate() {
  // Culled animators follow what the cameras see; the camera list is worked out once a step.
  std::vector<engine::Camera*> cameras;
  if (auto* drawing = engine::Engine::Current().Find<engine::Renderer>()) cameras = drawing->Cameras();
  const std::uint64_t step = ++steps_;
  // A removal swaps the last entry into the hole, which may lie behind the index: then the list is
  // walked again, and the marks keep every animator to one advance.
  for (bool removed = true; removed;) {
    removed = false;
    for (int i = 0; i < listCount;) {
      FrameAnimator* ani = listAni[static_cast<std::size_t>(i)].GetOrNull();
      if (!ani || ani->IsDestroyed()) {
        RemoveAt(i);  // the moved-in entry is visited at the same index
        continue;
      }
      if (ani->steppedIn == step) {
        ++i;
        continue;
      }
      ani->steppedIn = step;
      const std::uint64_t before = removals_;
      if (ani->自动剔除) ani->RefreshVisibility(cameras);
      if (!ani->自动剔除 || ani->isBecameVisible) ani->DoFrameAni();
      if (removals_ != before) removed = true;
      // The same index again: what a removal moved in is visited next.
    }
  }
}

void FrameController::WhenCreated() { This = this; }

void FrameController::WhenDestroyed() {
  if (This == this) This = nullptr;
}

}  // namespace framework

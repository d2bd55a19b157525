/*
 * Keeps one settings object behind a function-local pointer: Instance fills it when empty, and
 * Reset empties it so that the next Instance call loads again.
 */
#include "framework/Runtime/Core/UISetting.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace framework {

namespace {
std::shared_ptr<UISetting>& Kept() {
  static std::shared_ptr<UISetting> kept;
  return kept;
}
}  // namespace

UISetting& UISetting::Instance() {
  auto& kept = Kept();
  if (!kept) {
    if (auto loaded = engine::Resources::Load<UISetting>("UISetting")) {
      // A copy is kept, so changing the settings leaves the loaded object as it was.
      kept = std::make_shared<UISetting>(*loaded);
    } else {
      engine::Log::Warning("UISetting: no such resource, the defaults apply");
      kept = std::make_shared<UISetting>();
    }
  }
  return *kept;
}

// Ends the life of the object that earlier Instance calls returned; fetch the reference again
// afterwards.
void UISetting::Reset() { Kept().reset(); }

}  // namespace framework

#pragma once
// Window settings, read once from the resource "UISetting".
#include "engine/core/Json.h"

namespace framework {

class UISetting : public engine::Reflected {
 public:
  /// Loaded from the resource on first use and kept; defaults (with a warning) when it is missing.
  static UISetting& Instance();
  /// Replaces the kept settings (a new package; tests).
  static void Reset();

  /// When on, only the topmost visible window shows its mask.
  bool SINGMASK_SYSTEM = true;

  template <class V>
  void Fields(V& v) {
    v("SINGMASK_SYSTEM", SINGMASK_SYSTEM);
  }
  STEW_REFLECT(UISetting, engine::Reflected)
};

}  // namespace framework

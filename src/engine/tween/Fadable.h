#pragma once
// Anything with an alpha that a fade tween can drive: sprite renderers, widgets, canvas groups implement
// it. A Fadable that is also a component (or any Lifetime) is watched, so its fade ends when it goes.
namespace engine {

class Fadable {
 public:
  virtual ~Fadable() = default;
  /// 0 (clear) .. 1 (opaque).
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine

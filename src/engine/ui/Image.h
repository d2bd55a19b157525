#pragma once
// An image: a sprite (or plain white) drawn into its box, whole, nine-sliced by the sprite's border, or
// filled part way (bars, cooldown rings).
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
STEW_ENUM_NAMES(ImageType, {ImageType::Simple, "simple"}, {ImageType::Sliced, "sliced"},
                {ImageType::Filled, "filled"})
STEW_ENUM_NAMES(FillMethod, {FillMethod::Horizontal, "horizontal"}, {FillMethod::Vertical, "vertical"},
                {FillMethod::Radial360, "radial360"})
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

class Image : public Graphic {
 public:
  const SpriteRef& Sprite() const { return sprite_; }
  void SetSprite(SpriteRef s);
  /// Sets the sprite by its address through the sprite finder.
  void SetSpriteAddress(const std::string& address);
  ImageType Type() const { return type_; }
  void SetType(ImageType t) { Change(type_, t); }
  engine::FillMethod FillMethod() const { return fillMethod_; }
  void SetFillMethod(engine::FillMethod m) { Change(fillMethod_, m); }
  FillOrigin FillOriginAt() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { Change(fillOrigin_, o); }
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool on) { Change(clockwise_, on); }
  /// 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float a);
  /// Simple images keep the sprite's aspect, centred in the box.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { Change(preserveAspect_, on); }

  const AtlasPage* Page() override { return sprite_ ? sprite_->page.get() : nullptr; }
  std::string SpriteName() const override { return sprite_ ? sprite_->address : std::string(); }

  /// Finds sprites by address for templates (the app points it at the atlases).
  using SpriteFinder = std::function<SpriteRef(const std::string& address)>;
  static void SetSpriteFinder(SpriteFinder finder);

  template <class V>
  void Fields(V& v) {
    v("sprite", address_);
    v("imageType", type_);
    v("fillMethod", fillMethod_);
    v("fillOrigin", fillOrigin_);
    v("fillClockwise", clockwise_);
    v("fillAmount", fillAmount_);
    v("preserveAspect", preserveAspect_);
    if constexpr (std::is_same_v<V, JsonReader>) SetSpriteAddress(address_);
  }
  STEW_REFLECT(Image, Graphic)

 protected:
  void BuildMesh(std::vector<Vertex>& mesh) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkDirty();
  }
  void BuildSliced(std::vector<Vertex>& mesh, UiRect r, glm::u8vec4 c);
  void BuildFilled(std::vector<Vertex>& mesh, UiRect r, glm::u8vec4 c);
  void BuildRadial(std::vector<Vertex>& mesh, UiRect r, glm::u8vec4 c);

  SpriteRef sprite_;
  std::string address_;
  ImageType type_ = ImageType::Simple;
  engine::FillMethod fillMethod_ = engine::FillMethod::Horizontal;
  FillOrigin fillOrigin_ = 0;
  bool clockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine

#pragma once
// A material: a named shader (see Shaders.h) with a tint and float and int properties by name, which
// reach the shader as uniforms of the same name. Drawables share a material by pointer, and items with
// the same material batch together; a renderer that changes its own tint works on a copy.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

enum MaterialFlag : std::uint32_t {
  kMaterialAdditive = 1 << 0,  // adds light instead of covering what is behind
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  glm::vec4 Colour() const { return colour_; }
  void SetColour(glm::vec4 colour) { colour_ = colour; }
  std::uint32_t Flags() const { return flags_; }
  void SetFlags(std::uint32_t flags) { flags_ = flags; }
  bool HasFlag(MaterialFlag flag) const { return (flags_ & flag) != 0; }

  /// `fallback` when the property is not set.
  float Float(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  int Int(const std::string& name, int fallback = 0) const;
  void SetInt(const std::string& name, int value) { ints_[name] = value; }
  const std::map<std::string, float>& Floats() const { return floats_; }
  const std::map<std::string, int>& Ints() const { return ints_; }

  /// An independent copy: changing it leaves this one alone.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  template <class V>
  void Fields(V& v) {
    v("name", name_);
    v("shader", shader_);
    v("colour", colour_);
    v("flags", flags_);
    v("floats", floats_);
    v("ints", ints_);
  }

 private:
  std::string name_;
  std::string shader_ = "Sprite";
  glm::vec4 colour_{1};
  std::uint32_t flags_ = 0;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
};

}  // namespace engine

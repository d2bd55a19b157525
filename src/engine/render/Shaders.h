#pragma once
// The built-in shaders, by name. Every shader shares one vertex stage; a fragment stage gets the page
// texture (u_texture), the material's tint (u_tint) and the material's properties as uniforms of the
// same names.
//   "Sprite"       texture x vertex colour x tint
//   "Sprite/Grey"  the same, turned grey by "_GreyAmount" (0..1, default 1)
//   "Sprite/Flash" the same, its colour pushed towards white by "_FlashAmount" (0..1)
#include <string>
#include <string_view>
#include <vector>

namespace engine {

const char* VertexShaderSource();
/// Null when no shader has this name.
const char* FragmentShaderSource(std::string_view name);
std::vector<std::string> ShaderNames();

}  // namespace engine

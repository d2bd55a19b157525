#pragma once
// The built-in shaders, by name. Every shader shares one vertex stage; a fragment stage gets the page
// texture (u_texture), the material's tint (u_tint) and the material's properties as uniforms of the
// same names.
//   "Sprite"       texture x vertex colour x tint
//   "Sprite/Grey"  the same, turned grey by "_GreyAmount" (0..1, default 1)
//   "Sprite/Flash" the same, its colour pushed towards white by "_FlashAmount" (0..1)
// Any other name is looked up in the package as "shaders/<name>.frag", a fragment stage for the same
// vertex stage. A material's ints "_SrcBlend" and "_DstBlend" set the blend factors, numbered 0 zero,
// 1 one, 2 destination colour, 3 source colour, 4 one minus destination colour, 5 source alpha, 6 one
// minus source colour, 7 destination alpha, 8 one minus destination alpha, 9 source alpha saturated,
// 10 one minus source alpha.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

const char* VertexShaderSource();
/// Null when no shader has this name.
const char* FragmentShaderSource(std::string_view name);
std::vector<std::string> ShaderNames();

}  // namespace engine

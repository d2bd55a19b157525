/*
 * Holds the GLSL ES sources as string constants and finds a fragment stage by name with a linear
 * search of a small table. Each fragment source reads the two values that the shared vertex stage
 * writes, so the three link against it unchanged.
 */
#include "engine/render/Shaders.h"

namespace engine {
namespace {

// The #version directive must open the source, so the text starts right after the bracket.
// Position z is replaced by 0, which leaves a quad's depth no effect on where it lands.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_viewProjection * vec4(a_position.xy, 0.0, 1.0);
}
)";

const char* kSprite = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_tint;
out vec4 fragColour;
void main() {
  fragColour = texture(u_texture, v_uv) * v_colour * u_tint;
}
)";

// The weights add up to 1, so white stays white. Pure red has grey 0.299; at amount 0.5 its red
// becomes about 0.65. Alpha passes through.
const char* kGrey = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_tint;
uniform float _GreyAmount;
out vec4 fragColour;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_colour * u_tint;
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColour = vec4(mix(c.rgb, vec3(grey), _GreyAmount), c.a);
}
)";

const char* kFlash = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_tint;
uniform float _FlashAmount;
out vec4 fragColour;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_colour * u_tint;
  fragColour = vec4(mix(c.rgb, vec3(1.0), _FlashAmount), c.a);
}
)";

struct Named {
  const char* name;
  const char* source;
};
const Named kShaders[] = {{"Sprite", kSprite}, {"Sprite/Grey", kGrey}, {"Sprite/Flash", kFlash}};

}  // namespace

const char* VertexShaderSource() { return kVertex; }

const char* FragmentShaderSource(std::string_view name) {
  for (const Named& s : kShaders)
    if (name == s.name) return s.source;
  return nullptr;
}

std::vector<std::string> ShaderNames() {
  std::vector<std::string> out;
  for (const Named& s : kShaders) out.emplace_back(s.name);
  return out;
}

}  // namespace engine

#version 300 es
// A gauge: the sprite in its vertex colour and the material's tint. The sprite renderer keeps only the
// left "_FillAmount" (0..1) of the quad; here the fill also warms a little as it nears full.
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_tint;
uniform float _FillAmount;
out vec4 fragColour;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_colour * u_tint;
  float glow = 0.18 * clamp(_FillAmount, 0.0, 1.0);
  fragColour = vec4(mix(c.rgb, vec3(1.0, 0.93, 0.6), glow), c.a);
}

#version 300 es
// Unlit lines and shapes in their vertex colour, times the material's tint. The renderer reads the
// material's "_SrcBlend", "_DstBlend", "_Cull" and "_ZWrite" for its own state; they are declared here
// so that a material lists what this shader takes.
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
uniform vec4 u_tint;
uniform int _SrcBlend;
uniform int _DstBlend;
uniform int _Cull;
uniform int _ZWrite;
out vec4 fragColour;
void main() {
  fragColour = v_colour * u_tint;
}

// Turns the look-up's codes into the blocks' colours. Where no block stands it stays opaque white.
uniform sampler2D _MainTex;
uniform sampler2D _MaterialTex;

#include "engine/whole_target.glsl"

#ifndef VERTEX
void main() {
    vec4 code = texture(_MainTex, vUv);
    vec3 color = texelFetch(_MaterialTex, ivec2(code.r * 16.0, 1), 0).rgb;
    fragColor = mix(vec4(color, 0.0), vec4(1.0), code.a);
}
#endif

// Turns the fans of the changed blocks into how far each point moves: x, y and z about 0.5.
#include "world/atlas.glsl"

varying vec4 vFan;

#ifdef VERTEX
void main() {
    vFan = aColor;
    gl_Position = AtlasPosition(aPosition);
}
#else
void main() {
    // The block's walls stand half way to the rim, where the town must be at rest again.
    float hold = smoothstep(0.0, 0.45, vFan.a);
    vec3 move = vec3(vFan.r - 0.5, 0.5 * vFan.g, vFan.b - 0.5);
    fragColor = vec4(0.5 + move * hold, 0.5);
}
#endif

// Draws each qube's floor into its slice, blending between the blocks at its corners.
#include "world/atlas.glsl"

uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = AtlasPosition(aPosition);
}
#else
void main() {
    fragColor = texture(_MainTex, vUv);
}
#endif

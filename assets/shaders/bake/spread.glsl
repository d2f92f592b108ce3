// Turns the blocks' atlas into occlusion. Red is how open a slice is at a point, and blue how open
// the sky is above it. Green and alpha are the same for the next slice, so that one look serves any
// height between the two.
#include "world/atlas.glsl"

uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv0;
    gl_Position = vec4(aPosition, 1.0);
}
#else
const float kReach = 0.75;

float Open(vec2 uv) {
    return textureLod(_MainTex, uv, 0.0).a;
}

float OpenAround(vec2 uv) {
    float reach = kReach * _Tex3dUvSize.z;
    return 0.25 * (Open(uv) + Open(uv + reach * vec2(0.0, 1.0)) +
                   Open(uv + reach * vec2(0.87, -0.5)) + Open(uv + reach * vec2(-0.87, -0.5)));
}

void main() {
    vec2 tile = floor(vUv / _Tex3dUvSize.xy);
    float slice = tile.x + tile.y * _Tex3dUvSize.w;
    vec2 within = vUv - tile * _Tex3dUvSize.xy;
    vec2 next = SliceOrigin(slice + 1.0) + within;
    vec2 afterNext = SliceOrigin(slice + 2.0) + within;
    fragColor = vec4(Open(vUv), Open(next), OpenAround(next), OpenAround(afterNext));
}
#endif

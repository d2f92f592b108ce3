// Turns the blocks' atlas into occlusion. Red is how open a slice is at a point, and blue how open
// the sky is above it. Green and alpha are the same for the next slice, so that one look serves any
// height between the two.
#include "world/atlas.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTexel;

#include "engine/whole_target.glsl"

#ifndef VERTEX
const float kReach = 0.75;

float Open(vec2 uv) {
    return textureLod(_MainTex, uv, 0.0).a;
}

// Unfiltered, which is much cheaper on a software renderer; the blur hides it.
float RoughlyOpen(vec2 uv) {
    return texelFetch(_MainTex, ivec2(min(uv * _MainTexel.zw, _MainTexel.zw - 1.0)), 0).a;
}

float OpenAround(vec2 uv, float openAtMiddle) {
    float reach = kReach * _Tex3dUvSize.z;
    uv = max(uv, reach);
    return 0.25 * (openAtMiddle + RoughlyOpen(uv + reach * vec2(0.0, 1.0)) +
                   RoughlyOpen(uv + reach * vec2(0.87, -0.5)) +
                   RoughlyOpen(uv + reach * vec2(-0.87, -0.5)));
}

void main() {
    vec2 tile = floor(vUv / _Tex3dUvSize.xy);
    float slice = tile.x + tile.y * _Tex3dUvSize.w;
    vec2 within = vUv - tile * _Tex3dUvSize.xy;
    vec2 next = SliceOrigin(slice + 1.0) + within;
    vec2 afterNext = SliceOrigin(slice + 2.0) + within;
    float openNext = Open(next);
    fragColor = vec4(Open(vUv), openNext, OpenAround(next, openNext),
                     OpenAround(afterNext, RoughlyOpen(afterNext)));
}
#endif

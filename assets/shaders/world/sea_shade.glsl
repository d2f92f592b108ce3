// The town's shadow on the water, and the gloom between its quays. It goes into the underlay, where
// a wide blur is cheap.
#include "world/light.glsl"

varying vec3 vPlace;

#ifdef VERTEX
uniform vec4 _FocusCenterRadius;

// Covers the town, and as much sea as its shadow can reach.
void main() {
    float height = 2.0 * _FocusCenterRadius.y;
    vec2 stretch = -_SunDirection.xz * height / _SunDirection.y;
    vec2 low = _Tex3dWorldBounds.xy + min(stretch, 0.0);
    vec2 plane = low + aPosition.xy * (_Tex3dWorldBounds.zw + abs(stretch));
    vPlace = vec3(plane.x, 0.0, plane.y);
    gl_Position = _ViewProjection * vec4(vPlace, 1.0);
}
#else
const vec3 kShadeColor = vec3(0.10, 0.27, 0.42);
const float kBlur = 0.075;  // in the world
const int kTaps = 6;

void main() {
    vec3 coord = ShadowCoord(vPlace, vec3(0.0));
    float reach = _ShadowTexel.x * max(kBlur / _ShadowTexel.y, 1.0);
    float sunlit = 0.0;
    for (int tap = 0; tap < kTaps; ++tap) {
        float turn = 2.4 * float(tap), radius = sqrt((float(tap) + 0.5) / float(kTaps));
        sunlit += SunlitAt(coord + vec3(cos(turn), sin(turn), 0.0) * radius * reach) / float(kTaps);
    }
    float openness = OpennessAt(vec3(vPlace.x, 0.0, vPlace.z));
    fragColor = vec4(kShadeColor, 1.0) * (0.24 * (1.0 - sunlit) + 0.5 * (1.0 - openness));
}
#endif

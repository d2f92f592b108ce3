// Afternoon light: a warm sun, a cool sky, and the town's own shade.
#include "world/atlas.glsl"

uniform vec3 _SunDirection;
uniform sampler2DShadow _ShadowMap;
uniform mat4 _ShadowMatrix;
uniform vec2 _ShadowTexel;
uniform sampler2D _AoTex;

const vec3 kSunColor = vec3(0.325, 0.245, 0.125);
const vec3 kSkyLight = vec3(0.74, 0.795, 0.89);
const vec3 kSeaLight = vec3(0.80, 0.77, 0.76);
const vec3 kOccludedLight = vec3(0.36, 0.32, 0.42);
// Chalky surfaces give back some light in its own colour.
const vec3 kSunSheen = vec3(0.03, 0.035, 0.01);
const vec3 kSkySheen = vec3(0.005, 0.015, 0.035);

// How much of the sun a face catches. A grazing one gets none: shadows would streak over it.
float Facing(vec3 normal) {
    float facing = clamp(dot(normal, _SunDirection) * 1.3 - 0.17, 0.0, 1.0);
    return facing * (2.0 - facing);
}

// Also tells apart two walls that both stand in the shade.
vec3 Ambient(vec3 normal) {
    float sideways = normal.x * _SunDirection.z - normal.z * _SunDirection.x;
    // Like an eye, the picture opens up when it turns to the town's shaded side.
    float backlit = max((mat3(_View) * vec3(_SunDirection.x, 0.0, _SunDirection.z)).z + 0.3, 0.0);
    float strength = 1.0 - 0.13 * sideways + 0.1 * backlit * (1.0 - 0.8 * normal.y);
    return mix(kSeaLight, kSkyLight, 0.6 + 0.4 * normal.y) * strength;
}

// `sunlit` is 0 in a cast shadow, and `openness` 0 in the deepest corner.
vec3 Lit(vec3 albedo, vec3 normal, float sunlit, float openness) {
    float sun = Facing(normal) * sunlit * (0.5 + 0.5 * openness);
    // Light in the shade has mostly bounced off like surfaces, so their colour deepens there.
    vec3 deepened = 1.0 + 0.28 * (1.0 - sun) * (albedo - dot(albedo, vec3(0.4, 0.4, 0.2)));
    vec3 light = mix(kOccludedLight, Ambient(normal), openness) * deepened + kSunColor * sun;
    return albedo * light + mix(kSkySheen, kSunSheen, sun);
}

// Stands off from the face, which would otherwise shade itself.
vec3 ShadowCoord(vec3 world, vec3 normal) {
    vec3 lifted = world + normal * _ShadowTexel.y;
    return (_ShadowMatrix * vec4(lifted, 1.0)).xyz;
}

float SunlitAt(vec3 coord) {
    return textureLod(_ShadowMap, vec3(coord.xy, min(coord.z, 0.999)), 0.0);
}

float SoftSunlitAt(vec3 coord) {
    vec3 a = vec3(1.0, 0.4, 0.0) * _ShadowTexel.x;
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (SunlitAt(coord + a) + SunlitAt(coord - a) + SunlitAt(coord + b) +
                   SunlitAt(coord - b));
}

// The place in front of a face whose fill decides its occlusion, with y counted in slices.
vec3 OcclusionProbe(vec3 world, vec3 normal) {
    return world + normal * vec3(0.6, 0.5, 0.6) - vec3(0.0, kBlockFloor + 0.5, 0.0);
}

float OpennessAt(vec3 probe) {
    float level = max(probe.y, 0.0);
    float slice = floor(level);
    vec4 open = textureLod(_AoTex, AtlasUv(probe.xz, slice), 0.0);
    vec2 closed = 1.0 - mix(open.rb, open.ga, level - slice);
    // On a bent grid the probe of a free wall may graze the wall's own block.
    float near = max(closed.x - 0.04, 0.0);
    return (1.0 - min(near * (0.7 + 1.5 * near), 0.66)) * (1.0 - 0.36 * closed.y);
}

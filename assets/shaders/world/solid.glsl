// Houses and props.
//   TWO_SIDED  lit on whichever side is seen
//   STIRRED    moved by the wind
//   AFLOAT     does not bounce with the town, nor grow weed
#include "world/light.glsl"

varying vec4 vPlace;  // at rest, and `along`
varying vec4 vNormal; // and how much of the light the baked shade leaves
varying vec4 vColor;  // and how much haze lies before it
flat varying vec4 vPatternU;
flat varying vec4 vPatternV;
flat varying vec4 vPatternWeights;

#ifdef VERTEX
#include "world/motion.glsl"
#include "world/surface.glsl"

uniform sampler2D _VoxelTex;
uniform vec4 _FocusCenterRadius;
uniform vec4 _ClickPosTime;
uniform vec4 _ClickDirSign;
uniform vec4 _SelectedMaterial;  // a block type, and when the player chose it

// The colour that a neighbour's wall throws onto a face.
vec3 Bleed(vec3 world, vec3 normal) {
    vec3 probe = OcclusionProbe(world, 1.5 * normal);
    vec2 uv = AtlasUv(probe.xz, max(round(OcclusionProbe(world, normal).y), 0.0));
    vec3 color = textureLod(_VoxelTex, uv, 0.0).rgb;
    return 1.0 + 0.3 * (color - dot(color, vec3(1.0 / 3.0)));
}

// A wave of light runs out from an added block, and one of shade from a removed one.
float ClickPulse(vec3 world) {
    float age = _Time - _ClickPosTime.w;
    float front = abs(distance(world, _ClickPosTime.xyz) - 0.5 - 4.0 * age);
    return _ClickDirSign.w * max(1.0 - front, 0.0) * max(1.0 - age / 0.45, 0.0);
}

float ChosenFlash() {
    bool chosen = _SelectedMaterial.y > 0.0 && floor(aUv0.x) == _SelectedMaterial.x;
    return chosen ? max(1.0 - (_Time - _SelectedMaterial.y) / 0.5, 0.0) : 0.0;
}

// Panes catch more of the sky at a slant, and each a little differently.
vec3 Glazed(vec3 color, vec3 world, vec3 normal) {
    float slant = 1.0 - abs(dot(normalize(_CameraPos - world), normal));
    float streak = sin(dot(world, vec3(5.0, 9.0, 5.0)));
    return mix(color, vec3(0.72, 0.88, 0.96), 0.16 + 0.45 * slant * slant + 0.14 * streak);
}

// Counted from the town's near side, so that it gives depth from any distance and never greys all.
float HazeBefore(vec3 world) {
    float behindMiddle = distance(_CameraPos, world) - distance(_CameraPos, _FocusCenterRadius.xyz);
    return clamp((behindMiddle + 0.4 * _FocusCenterRadius.w) / 130.0, 0.0, 0.3);
}

void main() {
    vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    Surface surface = ReadSurface(aUv0);

    vec3 color = surface.color * Bleed(world, normal);
    if (surface.finish == kGlassFinish) color = Glazed(color, world, normal);
    if (surface.finish == kGlowFinish) color *= 1.4;
    color += 0.2 * ClickPulse(world) + 0.2 * ChosenFlash() * surface.blockShare;
    vColor = vec4(color, HazeBefore(world));
    vPlace = vec4(world, surface.along);
    vNormal = vec4(normal, 1.0 - 0.7 * surface.shade);
    vPatternWeights = PatternWeights(surface);
    PatternAxes(surface, normal, vPatternU, vPatternV);

#ifdef STIRRED
    world = Stirred(world, normal, 0.015);
#endif
#ifndef AFLOAT
    world = Bounced(world);
#endif
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#else
uniform sampler2D _PatternTex;

const vec3 kAirColor = vec3(0.72, 0.84, 0.88);
const vec3 kWeedColor = vec3(0.56, 0.68, 0.56);

vec3 Albedo() {
    vec2 uv = vec2(dot(vPlace, vPatternU), dot(vPlace, vPatternV));
    float pattern = dot(texture(_PatternTex, uv) - 0.5, vPatternWeights);
#ifdef AFLOAT
    float damp = 0.0;
#else
    float damp = 1.0 - smoothstep(0.12, 0.4, vPlace.y + 0.5 * pattern);
#endif
    return vColor.rgb * (1.0 + pattern * vec3(1.0, 1.05, 0.95)) * mix(vec3(1.0), kWeedColor, damp);
}

void main() {
    vec3 normal = vNormal.xyz;
#ifdef TWO_SIDED
    if (dot(normal, _CameraPos - vPlace.xyz) < 0.0) normal = -normal;
#endif
    float sunlit = SoftSunlitAt(ShadowCoord(vPlace.xyz, normal));
    float openness = OpennessAt(OcclusionProbe(vPlace.xyz, normal)) * vNormal.w;
    vec3 color = mix(Lit(Albedo(), normal, sunlit, openness), kAirColor, vColor.a);
    fragColor = vec4(color, 1.0);
}
#endif

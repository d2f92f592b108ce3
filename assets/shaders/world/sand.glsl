// The bank of sand. Its copy goes under the water, where a camera at sea level finds it.
#include "world/light.glsl"

varying vec3 vPlace;
varying vec4 vNormal;  // and a noise value about 1

#ifdef VERTEX
void main() {
    vPlace = (_Model * vec4(aPosition, 1.0)).xyz;
    vNormal = vec4(normalize(aTangent.xyz + vec3(0.0, 0.5, 0.0)), abs(aTangent.w));
    float height = aTangent.w < 0.0 ? -vPlace.y : vPlace.y;
    gl_Position = _ViewProjection * vec4(vPlace.x, height, vPlace.z, 1.0);
}
#else
uniform sampler2D _PatternTex;

const vec3 kDrySand = vec3(0.89, 0.81, 0.68);
const vec3 kWetSand = vec3(0.78, 0.71, 0.59);

void main() {
    float grain = texture(_PatternTex, vPlace.xz * 0.8).r - 0.5;
    float dry = smoothstep(0.0, 0.06 * vNormal.w, vPlace.y + 0.04 * grain);
    vec3 albedo = mix(kWetSand, kDrySand, dry) * (1.0 + 0.2 * grain);
    float sunlit = SoftSunlitAt(ShadowCoord(vPlace, vNormal.xyz));
    float openness = 0.5 + 0.5 * OpennessAt(OcclusionProbe(vPlace, vNormal.xyz));
    fragColor = vec4(Lit(albedo, vNormal.xyz, sunlit, openness), 1.0);
}
#endif

// Birds and butterflies, whose wings beat here: see content/life/figure.h.
//   aTangent  the swing in radians, the beats a second, and the share of the time spent resting
//   aUv0      the right shoulder
//   aColor    with an alpha of 0 where the animal's own tint shows
#include "world/light.glsl"

varying vec3 vPlace;
varying vec3 vNormal;
varying vec3 vColor;

#ifdef VERTEX
uniform float _Quirk;  // 0 to 1, by which no two animals beat in step
uniform vec4 _Tint;

const float kTurn = 6.2831853;
const float kTipLag = 5.0;  // radians of the beat, for each unit from the shoulder

float WingAngle(float reach) {
    float time = _Time * (0.9 + 0.2 * _Quirk) + 40.0 * _Quirk;
    float mood = 0.5 + 0.5 * sin(1.7 * time);
    float effort = smoothstep(aTangent.z - 0.15, aTangent.z, mood);
    return aTangent.x * effort * sin(kTurn * fract(aTangent.y * time) - kTipLag * reach);
}

void main() {
    float side = aPosition.x < 0.0 ? -1.0 : 1.0;
    vec2 shoulder = aUv0 * vec2(side, 1.0);
    vec2 arm = aPosition.xy - shoulder;
    float angle = side * WingAngle(length(arm));
    mat2 swing = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));

    vPlace = (_Model * vec4(shoulder + swing * arm, aPosition.z, 1.0)).xyz;
    vNormal = mat3(_Model) * vec3(swing * aNormal.xy, aNormal.z);
    vColor = aColor.rgb * mix(_Tint.rgb, vec3(1.0), aColor.a);
    gl_Position = _ViewProjection * vec4(vPlace, 1.0);
}
#else
// Light comes through feathers and wings, so they are never as dark as a wall.
const float kGlow = 0.3;

void main() {
    vec3 normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-12));
    if (!gl_FrontFacing) normal = -normal;
    float sunlit = SunlitAt(ShadowCoord(vPlace, vec3(0.0, 1.0, 0.0)));
    fragColor = vec4(mix(Lit(vColor, normal, sunlit, 1.0), vColor, kGlow), 1.0);
}
#endif

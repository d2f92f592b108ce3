#include "world/horizon.glsl"
#include "world/light.glsl"

varying vec3 vRay;    // reaches the sea after 1 / vRay.y of its length
varying vec4 vColor;  // and how strongly ripples show

#ifdef VERTEX
uniform vec4 _BgColor;
uniform vec4 _GroundColor;
uniform vec4 _FocusCenterRadius;

const vec3 kLagoonTint = vec3(0.03, 0.045, 0.015);
const vec3 kDeepTint = vec3(1.05, 1.26, 1.42);

// Bright round the town, deeper further out, and hazy at a slant.
vec4 SeaColor(vec3 direction, vec2 plane) {
    float steep = max(-direction.y, 0.0);
    float fromTown = distance(plane, _FocusCenterRadius.xz) / (1.6 * _FocusCenterRadius.w + 6.0);
    float offshore = fromTown * fromTown / (1.0 + fromTown * fromTown);
    vec3 water = mix(_BgColor.rgb + kLagoonTint, _GroundColor.rgb * kDeepTint, offshore * sqrt(steep));
    float haze = exp(-steep * 5.5) * (0.4 + 0.6 * offshore);
    float sunward = dot(direction * vec3(1.0, -1.0, 1.0), _SunDirection);
    haze = mix(haze, 1.0, 0.14 * smoothstep(0.75, 1.0, sunward));
    return vec4(mix(water, Haze(direction, _SunDirection), haze), (1.0 - haze) * (1.25 - steep));
}

void main() {
    // Rows crowd towards the horizon, where the colour changes fastest.
    float up = aPosition.y * (2.0 - aPosition.y);
    vec2 screen = vec2(2.0 * aPosition.x - 1.0, mix(-1.0, HorizonRow(), up));
    vec3 ray = ViewRay(screen);
    float inverseDepth = max(-ray.y / EyeHeight(), 1e-6);
    vRay = vec3(ray.x, inverseDepth, ray.z);
    vColor = SeaColor(normalize(ray), _CameraPos.xz + ray.xz / inverseDepth);
    gl_Position = vec4(screen, _Projection[2][2] + _Projection[3][2] * inverseDepth, 1.0);
}
#else
#include "world/waves.glsl"

uniform sampler2D _UnderlayTex;

const float kMirroring = 0.5;
const vec3 kMirrorTint = vec3(0.86, 0.95, 0.96);
const vec3 kShadeTint = vec3(0.80, 0.86, 0.92);

// `tilt` is the water's slope across the view and along it.
vec4 Reflection(vec2 tilt) {
    vec2 shift = tilt * vec2(0.11 * _Projection[0][0], 0.1 * _Projection[1][1]) * vRay.y;
    return textureLod(_UnderlayTex, (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw + shift, 0.0);
}

void main() {
    vec2 plane = _CameraPos.xz + vRay.xz / vRay.y;
    vec2 slope = Waves(plane);
    vec2 right = vec2(_View[0][0], _View[2][0]);
    vec2 tilt = vec2(dot(slope, right), dot(slope, vec2(-right.y, right.x)));

    plane += 0.3 * slope;
    float sunlit = SunlitAt(ShadowCoord(vec3(plane.x, 0.0, plane.y), vec3(0.0)));
    vec3 color = vColor.rgb * mix(kShadeTint, vec3(1.0), sunlit);
    vec4 mirrored = Reflection(tilt.yx) * (kMirroring - 0.3 * tilt.y);
    color = color * (1.0 - mirrored.a) + mirrored.rgb * kMirrorTint;
    // The backs of the ripples catch the pale sky.
    color += vColor.a * (0.045 * tilt.y + 0.045 * smoothstep(0.2, 0.34, tilt.y));
    fragColor = vec4(color, 1.0);
}
#endif

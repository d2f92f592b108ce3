#include "world/horizon.glsl"

varying vec3 vRay;    // reaches the sea after 1 / vRay.y of its length
varying vec4 vColor;  // and how strongly ripples show

#ifdef VERTEX
uniform vec3 _SunDirection;
uniform vec4 _BgColor;
uniform vec4 _GroundColor;
uniform vec4 _FocusCenterRadius;

const vec3 kLagoonTint = vec3(0.03, 0.045, 0.015);
const vec3 kSunGlow = vec3(0.07, 0.08, 0.05);
const vec3 kDeepTint = vec3(1.05, 1.26, 1.42);

// Bright round the town, deeper further out, and hazy at a slant.
vec4 SeaColor(vec3 direction, vec2 plane) {
    float steep = max(-direction.y, 0.0);
    float fromTown = distance(plane, _FocusCenterRadius.xz) / (1.6 * _FocusCenterRadius.w + 6.0);
    float offshore = fromTown * fromTown / (1.0 + fromTown * fromTown);
    float deep = offshore * sqrt(steep);
    vec3 water = mix(_BgColor.rgb + kLagoonTint, _GroundColor.rgb * kDeepTint, deep);
    float haze = exp(-steep * 5.5) * mix(0.4 + 0.6 * offshore, 1.0, exp(-steep * 9.0));
    float sunward = dot(direction * vec3(1.0, -1.0, 1.0), _SunDirection);
    water += kSunGlow * smoothstep(0.7, 1.0, sunward);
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
    // Water nearer than the near plane is drawn on it, or a low camera would look under the sea.
    float depth = max(_Projection[2][2] + _Projection[3][2] * inverseDepth, -0.999);
    gl_Position = vec4(screen, depth, 1.0);
}
#else
#include "world/waves.glsl"

uniform sampler2D _UnderlayTex;

void main() {
    vec2 slope = Waves(_CameraPos.xz + vRay.xz / vRay.y);
    vec2 right = vec2(_View[0][0], _View[2][0]);
    float tiltRight = dot(slope, right), tiltAway = dot(slope, vec2(-right.y, right.x));

    // The shift is a length in the world, so it shrinks with distance.
    vec2 shift = vec2(0.11 * _Projection[0][0] * tiltAway, 0.08 * _Projection[1][1] * tiltRight);
    vec2 pixel = (gl_FragCoord.xy - _Viewport.xy) / _Viewport.zw;
    vec4 below = textureLod(_UnderlayTex, pixel + shift * min(vRay.y, 0.13), 0.0);
    below *= 1.0 - 0.5 * tiltAway;

    // The backs of the ripples catch the pale sky.
    float shine = 0.05 * tiltAway + 0.035 * smoothstep(0.24, 0.42, tiltAway);
    fragColor = vec4(vColor.rgb * (1.0 - below.a) + below.rgb + vColor.a * shine, 1.0);
}
#endif

// The sea is blended over the mirrored town in such a way that where only the background lies
// below, its own colour comes out exactly.
#include "world/horizon.glsl"
#include "world/light.glsl"

uniform vec4 _BgColor;
uniform vec4 _GroundColor;
uniform vec4 _FocusCenterRadius;

varying vec3 vRay;    // reaches the sea after vRay.y of its length
varying vec4 vColor;  // and how clear the air is

#ifdef VERTEX
void main() {
    // Rows crowd towards the horizon, where the colour changes fastest.
    float up = aPosition.y * (2.0 - aPosition.y);
    vec2 screen = vec2(2.0 * aPosition.x - 1.0, mix(-1.0, HorizonRow(), up));
    vec3 ray = ViewRay(screen);
    float inverseDepth = max(-ray.y / EyeHeight(), 1e-6);
    vRay = vec3(ray.x, inverseDepth, ray.z);

    vec3 direction = normalize(ray);
    float steep = max(-direction.y, 0.0);
    vec2 fromTown = _CameraPos.xz + ray.xz / inverseDepth - _FocusCenterRadius.xz;
    float offshore = 1.0 - exp(-length(fromTown) / (3.0 * _FocusCenterRadius.w + 8.0));
    vec3 water = mix(_BgColor.rgb, _GroundColor.rgb * vec3(0.9, 1.2, 1.4), 0.55 * steep * offshore + 0.25 * steep);
    float haze = exp(-steep * 5.0) * (0.35 + 0.65 * offshore);
    vColor = vec4(mix(water, Haze(direction, _SunDirection), haze), 1.0 - haze);

    gl_Position = vec4(screen, _Projection[2][2] + _Projection[3][2] * inverseDepth, 1.0);
}
#else
#include "world/waves.glsl"

const float kMirroring = 0.42;
const vec3 kShadeTint = vec3(0.76, 0.83, 0.90);

void main() {
    vec2 plane = _CameraPos.xz + vRay.xz / vRay.y;
    vec2 waves = Waves(plane);
    float crest = waves.x + waves.y;

    vec3 world = vec3(plane.x, 0.0, plane.y) + 0.1 * waves.yxy * vec3(1.0, 0.0, -1.0);
    float sunlit = SunlitAt(ShadowCoord(world, vec3(0.0)));
    vec3 color = vColor.rgb * mix(kShadeTint, vec3(1.0), sunlit);
    color += vColor.a * (0.022 * crest + 0.06 * smoothstep(0.27, 0.42, 0.45 * waves.x + waves.y) * sunlit);

    float mirroring = kMirroring * (1.0 - 0.8 * waves.y);
    fragColor = vec4(color - mirroring * _BgColor.rgb, 1.0 - mirroring);
}
#endif

// The shallows round the sand, and slow lines of foam that come in over them.
#include "world/light.glsl"

varying vec3 vPlace;
varying vec3 vBand;  // 0 at the sand and 1 at sea; the same as a distance; a phase

#ifdef VERTEX
void main() {
    vPlace = (_Model * vec4(aPosition, 1.0)).xyz;
    float inner = step(1.0, aUv0.x);
    vBand = vec3(1.0 - inner, (1.0 - inner) * aUv0.y, aUv0.x - inner);
    gl_Position = _ViewProjection * vec4(vPlace + vec3(0.0, 0.004, 0.0), 1.0);
}
#else
#include "world/waves.glsl"

uniform float _AaFactor;

const vec3 kShallowColor = vec3(0.56, 0.76, 0.72);
const vec3 kFoamColor = vec3(0.90, 0.93, 0.93);

// A line of that width round zero, which grows fainter rather than thinner than a pixel.
float Line(float gap, float width, float pixel) {
    float drawn = max(width, pixel);
    return clamp((drawn - abs(gap)) / pixel + 0.5, 0.0, 1.0) * width / drawn;
}

void main() {
    vec2 waves = Waves(vPlace.xz * 1.3);
    float offshore = vBand.y + 0.05 * waves.y + 0.07 * waves.x;
    float pixel = fwidth(offshore) * _AaFactor + 1e-5;
    float near = 1.0 - vBand.x;

    float progress = fract(_Time * 0.13 + 2.0 * vBand.z);
    // A wave has a crisp front and a wake behind it, and breaks only here and there.
    float behindFront = offshore - 0.42 * (1.0 - progress);
    float wake = clamp(behindFront / pixel, 0.0, 1.0) * exp(-abs(behindFront) * 16.0);
    float rolling = wake * smoothstep(-0.2, 0.15, waves.x + 0.3 * (progress - 0.5));
    rolling *= smoothstep(0.0, 0.5, progress) * (1.0 - smoothstep(0.88, 1.0, progress));
    rolling *= min(3.0 * near, 1.0);
    float lapping = Line(offshore, 0.04 + 0.015 * cos(progress * 6.283), pixel);
    float foam = clamp(max(0.8 * rolling, 0.85 * lapping), 0.0, 1.0);

    vec3 up = vec3(0.0, 1.0, 0.0);
    vec3 light = Lit(vec3(1.0), up, 0.4 + 0.6 * SunlitAt(ShadowCoord(vPlace, up)), 1.0);
    vec4 shallows = vec4(kShallowColor * light, 1.0) * (0.6 * near * near);
    fragColor = mix(shallows, vec4(kFoamColor * light, 1.0), foam);
}
#endif

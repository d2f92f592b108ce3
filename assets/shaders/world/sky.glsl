#include "world/horizon.glsl"

uniform vec3 _SunDirection;
uniform sampler2D _PatternTex;

varying vec3 vRay;
varying vec4 vColor;  // and how well clouds show

#ifdef VERTEX
const vec3 kZenithColor = vec3(0.50, 0.72, 0.86);

void main() {
    vec2 screen = vec2(2.0 * aPosition.x - 1.0, mix(HorizonRow(), 1.0, aPosition.y));
    vRay = ViewRay(screen);
    vec3 direction = normalize(vRay);
    float rise = max(direction.y, 0.0);
    vColor.rgb = mix(Haze(direction, _SunDirection), kZenithColor, smoothstep(-0.02, 0.42, rise));
    vColor.a = smoothstep(0.01, 0.16, rise);
    gl_Position = vec4(screen, 0.99999, 1.0);
}
#else
const vec3 kCloudColor = vec3(0.97, 0.95, 0.91);

void main() {
    vec2 overhead = vRay.xz / (max(vRay.y, 0.0) + 0.12);
    float cloud = textureLod(_PatternTex, 0.11 * overhead + 0.001 * _Time, 2.0).r;
    float cover = 0.6 * vColor.a * smoothstep(0.5, 0.78, cloud);
    fragColor = vec4(mix(vColor.rgb, kCloudColor, cover), 1.0);
}
#endif

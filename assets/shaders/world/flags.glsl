// Cuts pennants and their string from a garland's ribbon.
#include "world/light.glsl"

varying vec2 vRibbon;  // across a pennant from -1 to 1, and down from 0 to 1
varying vec3 vLight;
flat varying vec3 vColor;

#ifdef VERTEX
#include "world/motion.glsl"
#include "world/surface.glsl"

void main() {
    vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
    vec3 normal = WorldNormal();
    vRibbon = vec2(4.0 * fract(aUv0.x) - 2.0, mod(aUv0.y, 2.0));
    vColor = BlockColor(int(aUv0.x), kColorRow);
    // Thin cloth lets the sun through.
    vec3 sunward = faceforward(normal, -_SunDirection, normal);
    vLight = Lit(vec3(1.1), sunward, 0.4 + 0.6 * SunlitAt(ShadowCoord(world, sunward)), 1.0);
    world = Stirred(Bounced(world), normal, 0.05 * vRibbon.y);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#else
uniform float _AaFactor;

const vec3 kStringColor = vec3(0.3, 0.29, 0.3);

void main() {
    bool string = vRibbon.y < max(0.05, 0.6 * fwidth(vRibbon.y) * _AaFactor);
    if (!string && abs(vRibbon.x) + vRibbon.y > 0.98) discard;
    fragColor = vec4((string ? kStringColor : vColor) * vLight, 1.0);
}
#endif

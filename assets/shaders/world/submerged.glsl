// What shows through the sea: things that stand in it or, when MIRRORED, the town's reflection.
// Both are drawn into the underlay, which the sea ripples.
#include "world/light.glsl"

varying vec4 vColor;  // and how much of it shows

#ifdef VERTEX
#include "world/motion.glsl"
#include "world/surface.glsl"

void main() {
    vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
    Surface surface = ReadSurface(aUv0);
    vColor.rgb = Lit(surface.color, WorldNormal(), 0.7, 0.8 - 0.5 * surface.shade);
    world = Bounced(world);
#ifdef MIRRORED
    // Only the lowest five levels are mirrored, and the image is gone before they end.
    vColor.a = 1.0 - world.y / 4.3;
    vColor.rgb *= min(0.68 + 0.3 * world.y, 1.0);
    world.y = -abs(world.y);
#else
    vColor.a = 1.0 + world.y / 0.6;
#endif
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#else
const vec4 kWaterTint = vec4(0.86, 0.95, 0.96, 1.0);

void main() {
    float shown = clamp(vColor.a, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, 1.0) * kWaterTint * (0.52 * shown * (2.0 - shown));
}
#endif

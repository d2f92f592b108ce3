// Lights up the face that a tap would build on. The meshes of whole cells are drawn, and
// "_HoverMatrix" tells which part of a cell belongs to that face.
#include "world/atlas.glsl"

uniform mat4 _HoverMatrix;
uniform float _AaFactor;

// How far a point lies inside the face's two edges in this cell, and in front of the block.
varying vec3 vInside;

#ifdef VERTEX
#include "world/motion.glsl"

void main() {
    vec3 frame = (_HoverMatrix * vec4(aPosition - vec3(0.0, kBlockFloor, 0.0), 1.0)).xyz;
    bool sideways = abs(_HoverMatrix[1].y) > 0.5;
    // The frame's level axes are half a cell long.
    vInside = frame * vec3(0.55, sideways ? 1.0 : 0.55, 0.5);
    gl_Position = _ViewProjection * vec4(Bounced((_Model * vec4(aPosition, 1.0)).xyz), 1.0);
}
#else
const float kCornerRadius = 0.1;
const float kRimWidth = 0.045;

void main() {
    vec2 fromCorner = kCornerRadius - vInside.xy;
    float inside = kCornerRadius - length(max(fromCorner, 0.0)) - min(max(fromCorner.x, fromCorner.y), 0.0);
    float pixel = fwidth(inside) * _AaFactor + 1e-5;
    float face = clamp(inside / pixel + 0.5, 0.0, 1.0) * smoothstep(-0.3, -0.2, vInside.z);
    float rim = clamp((max(kRimWidth, 1.5 * pixel) - inside) / pixel + 0.5, 0.0, 1.0);
    float glow = 0.3 + 0.05 * sin(_Time * 4.0);
    fragColor = vec4(1.0, 0.99, 0.93, 1.0) * (face * mix(glow, 0.9, rim));
}
#endif

// Lights up the face that a tap would build on. The meshes of whole cells are drawn, and
// "_HoverMatrix" tells which part of a cell belongs to that face.
#include "world/atlas.glsl"

uniform mat4 _HoverMatrix;
uniform float _AaFactor;

// How far a point lies inside the face's two edges in this cell, and in front of the block;
// and how squarely it faces the way the new block would go.
varying vec4 vInside;

#ifdef VERTEX
#include "world/motion.glsl"

// Where the face ends within its cell. A quay shows less of itself than a storey does.
float FaceEdgeHeight() {
    float level = round(_Model[3].y), way = _HoverMatrix[1].y;
    if (level == 0.0 && way > 0.5) return 0.17;
    if (level == 1.0 && way < -0.5) return -0.22;
    return kBlockFloor;
}

void main() {
    vec3 frame = (_HoverMatrix * vec4(aPosition - vec3(0.0, FaceEdgeHeight(), 0.0), 1.0)).xyz;
    bool sideways = abs(_HoverMatrix[1].y) > 0.5;
    // The frame's level axes are half a cell long.
    vInside.xyz = frame * vec3(0.55, sideways ? 1.0 : 0.55, 0.5);
    vInside.w = abs(dot(aNormal, normalize(transpose(_HoverMatrix)[2].xyz)));
    gl_Position = _ViewProjection * vec4(Bounced((_Model * vec4(aPosition, 1.0)).xyz), 1.0);
}
#else
const float kCornerRadius = 0.1;
const float kRimWidth = 0.04;
const vec4 kLight = vec4(1.0, 0.99, 0.94, 1.0);
const vec4 kFill = vec4(0.66, 0.95, 1.0, 1.0);
const vec4 kDark = vec4(0.10, 0.30, 0.38, 1.0);

float Beyond(float inside, float edge, float pixel) {
    return clamp((inside - edge) / pixel + 0.5, 0.0, 1.0);
}

// A dark line round the bright rim keeps it plain on pale stone too.
void main() {
    vec2 fromCorner = kCornerRadius - vInside.xy;
    float inside = kCornerRadius - length(max(fromCorner, 0.0)) -
                   min(max(fromCorner.x, fromCorner.y), 0.0);
    float pixel = fwidth(inside) * _AaFactor + 1e-5;
    float rim = max(kRimWidth, 1.5 * pixel);

    vec4 color = 0.85 * kDark * Beyond(inside, 0.0, pixel);
    color = mix(color, 0.95 * kLight, Beyond(inside, 0.7 * rim, pixel));
    color = mix(color, (0.44 + 0.06 * sin(_Time * 4.0)) * kFill, Beyond(inside, 1.7 * rim, pixel));
    fragColor = color * smoothstep(-0.3, -0.2, vInside.z) * smoothstep(0.3, 0.5, vInside.w);
}
#endif

// The grid on the sea. The first switch outlines the plots and the second dots their middles. Both
// fade towards the edge of the building area, and blush where the town can grow no wider.
uniform vec4 _ShowGrid;
uniform vec3 _GridViewMin;
uniform vec3 _GridViewMax;
uniform vec3 _GridBorderMin;
uniform vec3 _GridBorderMax;
uniform vec4 _HoverPos;
uniform float _AaFactor;

varying vec2 vQuad;   // -1 to 1 over a quad, whose corners are the plots' middles
varying vec4 vColor;

#ifdef VERTEX
const float kFadeWidth = 56.0;  // in hex units

float DepthInside(vec3 cube, vec3 low, vec3 high) {
    vec3 depth = min(cube - low, high - cube);
    return min(depth.x, min(depth.y, depth.z));
}

void main() {
    vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
    vec3 cube = vec3(aUv0, -aUv0.x - aUv0.y);
    float inView = DepthInside(cube, _GridViewMin, _GridViewMax);
    float atBorder = 1.0 - smoothstep(0.0, kFadeWidth, DepthInside(cube, _GridBorderMin, _GridBorderMax));
    float nearPointer = 1.0 - smoothstep(0.5, 3.5, distance(world.xz, _HoverPos.xy));

    vQuad = aUv1;
    vColor.rgb = mix(vec3(0.95, 1.0, 0.98), vec3(1.0, 0.72, 0.6), atBorder);
    vColor.a = (0.34 + 0.3 * nearPointer) * (inView + 4.0) / (kFadeWidth * (1.0 - 0.8 * atBorder));
    vColor.a = min(vColor.a, 0.34 + 0.3 * nearPointer);
    gl_Position = _ViewProjection * vec4(world.x, 0.008, world.z, 1.0);
}
#else
void main() {
    vec2 pixel = fwidth(vQuad) * _AaFactor + 1e-5;
    vec2 lines = clamp(1.1 - (abs(vQuad) - 0.012) / pixel, 0.0, 1.0);
    float dots = clamp((0.13 - length(1.0 - abs(vQuad))) / length(pixel) + 0.5, 0.0, 1.0);
    // Far off, lines would close up into a sheet.
    float apart = 1.0 - smoothstep(0.15, 0.7, max(pixel.x, pixel.y));
    float ink = max(_ShowGrid.x * max(lines.x, lines.y), 1.5 * _ShowGrid.y * dots);
    fragColor = vec4(vColor.rgb, 1.0) * (ink * apart * max(vColor.a, 0.0));
}
#endif

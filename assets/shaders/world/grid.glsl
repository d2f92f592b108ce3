// The grid on the sea. The first switch outlines the plots; the second dots their middles and joins
// the dots as rows of houses will run. Both fade towards the edge of the building area, and blush
// where the town can grow no wider.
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
const vec3 kInk = vec3(0.95, 1.0, 0.98);
const vec3 kBorderInk = vec3(1.0, 0.72, 0.6);

float DepthInside(vec3 cube, vec3 low, vec3 high) {
    vec3 depth = min(cube - low, high - cube);
    return min(depth.x, min(depth.y, depth.z));
}

void main() {
    vec3 world = (_Model * vec4(aPosition, 1.0)).xyz;
    vec3 cube = vec3(aUv0, -aUv0.x - aUv0.y);
    float inView = DepthInside(cube, _GridViewMin, _GridViewMax);
    float inBorder = smoothstep(0.0, kFadeWidth, DepthInside(cube, _GridBorderMin, _GridBorderMax));
    float fade = min((inView + 4.0) / (kFadeWidth * mix(0.2, 1.0, inBorder)), 1.0);
    float nearPointer = 1.0 - smoothstep(0.5, 3.5, distance(world.xz, _HoverPos.xy));

    vQuad = aUv1;
    vColor = vec4(mix(kBorderInk, kInk, inBorder), fade * (0.34 + 0.3 * nearPointer));
    gl_Position = _ViewProjection * vec4(world.x, 0.008, world.z, 1.0);
}
#else
float Lines(vec2 gap, vec2 pixel) {
    vec2 lines = clamp(1.1 - (gap - 0.012) / pixel, 0.0, 1.0);
    return max(lines.x, lines.y);
}

void main() {
    vec2 pixel = fwidth(vQuad) * _AaFactor + 1e-5;
    vec2 toEdge = 1.0 - abs(vQuad);
    float dots = clamp((0.13 - length(toEdge)) / length(pixel) + 0.5, 0.0, 1.0);
    float guides = max(1.6 * dots, 0.4 * Lines(toEdge, pixel));
    float ink = max(_ShowGrid.x * Lines(abs(vQuad), pixel), _ShowGrid.y * guides);
    // Far off, lines would close up into a sheet.
    float apart = 1.0 - smoothstep(0.15, 0.7, max(pixel.x, pixel.y));
    fragColor = vec4(vColor.rgb, 1.0) * clamp(ink * apart * vColor.a, 0.0, 1.0);
}
#endif

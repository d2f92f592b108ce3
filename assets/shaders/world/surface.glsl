// Reads what a vertex is made of from its first texture coordinates: see content/surfaces.h, and
// content/surface_table.cpp for the table.
uniform sampler2D _SurfaceTex;
uniform sampler2D _MaterialTex;

const int kColorRow = 1;
const int kWorldMapping = 0, kCoursesMapping = 1, kLowCoursesMapping = 2;
const int kGlassFinish = 1, kGlowFinish = 2;

struct Surface {
    int column;
    vec3 color;
    float blockShare;
    float shade;  // 0 to 1
    float along;
    int mapping;
    float scale;
    int finish;
};

vec3 BlockColor(int blockType, int row) {
    return texelFetch(_MaterialTex, ivec2(blockType, row), 0).rgb;
}

Surface ReadSurface(vec2 uv) {
    ivec2 code = ivec2(uv * 256.0 + 0.5);
    Surface surface;
    surface.column = (code.x >> 2) & 63;
    vec4 tint = texelFetch(_SurfaceTex, ivec2(surface.column, 0), 0);
    ivec4 finish = ivec4(texelFetch(_SurfaceTex, ivec2(surface.column, 2), 0) * 255.0 + 0.5);
    surface.color = mix(tint.rgb, BlockColor(code.x >> 8, finish.x), tint.a);
    surface.blockShare = tint.a;
    surface.shade = float(code.x & 3) / 3.0;
    surface.along = float(code.y & 255) / 254.0;
    surface.mapping = finish.y;
    surface.scale = float(finish.z) / 32.0;
    surface.finish = finish.w;
    return surface;
}

// How strongly each channel of "_PatternTex" shows.
vec4 PatternWeights(Surface surface) {
    return texelFetch(_SurfaceTex, ivec2(surface.column, 1), 0);
}

// A pattern's coordinates are the dot products of these with (world position, along).
void PatternAxes(Surface surface, vec3 normal, out vec4 u, out vec4 v) {
    if (surface.mapping == kWorldMapping) {
        vec3 size = abs(normal);
        bool level = size.y > 0.6;
        u = level || size.z > size.x ? vec4(1.0, 0.0, 0.0, 0.0) : vec4(0.0, 0.0, 1.0, 0.0);
        v = level ? vec4(0.0, 0.0, 1.0, 0.0) : vec4(0.0, 1.0, 0.0, 0.0);
    } else if (surface.mapping <= kLowCoursesMapping) {
        u = vec4(0.0, 0.0, 0.0, 1.0);
        v = vec4(0.0, surface.mapping == kCoursesMapping ? 1.0 : 2.0, 0.0, 0.0);
    } else {
        u = vec4(0.0, 0.15, 0.0, 0.0);
        v = vec4(0.0, 0.0, 0.0, 1.0);
    }
    u *= surface.scale;
    v *= surface.scale;
}

// The back faces of a mesh drawn from both sides have a tangent whose w is 0.
vec3 WorldNormal() {
    bool back = aTangent.w == 0.0 && aTangent.xyz != vec3(0.0);
    vec3 normal = mat3(_Model) * (back ? -aNormal : aNormal);
    return normal * inversesqrt(max(dot(normal, normal), 1e-12));
}

// Flying pieces of a block. The red of their colour is its type's place in "_MaterialTex".
#include "world/light.glsl"

varying vec3 vColor;

#ifdef VERTEX
#include "world/surface.glsl"

void main() {
    int blockType = int(aColor.r * float(textureSize(_MaterialTex, 0).x) + 0.5);
    vColor = Lit(BlockColor(blockType, kColorRow), WorldNormal(), 1.0, 1.0);
    gl_Position = _ViewProjection * (_Model * vec4(aPosition, 1.0));
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif

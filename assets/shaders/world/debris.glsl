// Flying pieces of a block. The red of their colour is its type's place in "_MaterialTex".
//   DUST   soft, and only faintly in the block's colour
//   SPRAY  soft, and in their own colour: drops and feathers
#include "world/light.glsl"

varying vec3 vColor;

#ifdef VERTEX
#include "world/surface.glsl"

const vec3 kDustColor = vec3(0.97, 0.95, 0.90);

void main() {
#ifdef SPRAY
    vec3 albedo = aColor.rgb;
#else
    int blockType = int(aColor.r * float(textureSize(_MaterialTex, 0).x) + 0.5);
    vec3 albedo = BlockColor(blockType, kColorRow);
#endif
#ifdef DUST
    albedo = mix(albedo, kDustColor, 0.78);
#endif
    vColor = Lit(albedo, WorldNormal(), 1.0, 1.0);
#if defined(DUST) || defined(SPRAY)
    vColor = mix(vColor, albedo, 0.65);
#endif
    gl_Position = _ViewProjection * (_Model * vec4(aPosition, 1.0));
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif

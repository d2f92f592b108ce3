#pragma once

#include "engine/gfx/graphics.h"
#include "engine/scene/component.h"
#include "modules/byte_qube.h"

class MeshRenderer;

namespace Vellmark {

class WorldMaster;

// Gives the shaders a picture of the town's blocks as horizontal slices, one for each level, laid
// side by side in an atlas: "_VoxelTex" holds the blocks' colours and "_AoTex" the occlusion spread
// from them. "_Tex3dUvSize" and "_Tex3dWorldBounds" tell where a point of the world lies in it.
class AoBaker final : public UniqueComponent {
public:
    static constexpr int texSize = 1024;
    // The weights of a qube's four lower corners in an index of the look-up.
    static constexpr int4 powers{1, 17, 289, 4913};

    WorldMaster* master = nullptr;
    MeshRenderer* shadowMeshFilter = nullptr;
    ShaderPtr shader;
    ShaderPtr spreaderShader;
    ShaderPtr marchingSquaresShader;

    // A block of 2 x 2 texels for every combination of four corner values from 0 to 16, where 16
    // stands for no block. Null until OnStart.
    TexturePtr marchingSquaresTex;
    RenderTexturePtr coloredMarchingSquaresTex;
    RenderTexturePtr renderTexture0;  // "_VoxelTex"
    RenderTexturePtr renderTexture1;  // "_AoTex"

    // Where the look-up holds a qube's four lower corners, in their order.
    static std::array<float2, 4> LookupUvs(ByteQube cornerValues);

    void OnStart();
    void CreateBuffer();
    // Colours the look-up anew from "_MaterialTex".
    void ApplyMaterialColors();
    // Draws the graph's shadow mesh into the atlases, and the edit pulse after it.
    void BakeAo();

    void OnEnable() override;

private:
    void Restore();
    void PublishAtlasLayout() const;

    MaterialPtr material, spreaderMaterial, marchingSquaresMaterial;
    CommandBuffer buffer;
};

}  // namespace Vellmark

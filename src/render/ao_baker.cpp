/*
 * Bakes the town into an atlas with a tile for each level, then spreads that picture into a second
 * texture for occlusion. A look-up encodes a qube's four lower corners as one base-17 number;
 * LookupUvs finds its texels, and the atlas is drawn with a coloured copy of it. OnStart has to
 * create the textures and materials before a bake, and ApplyMaterialColors has to run again before
 * BakeAo when block colours change.
 */
#include "render/ao_baker.h"

#include "core/hex/hex_math.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/graph.h"
#include "render/atlas_material.h"
#include "render/voxel_bounce_effect.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

using Qz::Hex::HexMath::WorldToPlane;

constexpr int kUncovered = 16;
constexpr int kValueCount = kUncovered + 1;
constexpr int kEntryCount = kValueCount * kValueCount * kValueCount * kValueCount;
constexpr int2 kLookupSize{1024, 512};
// Round an entry's block, in the order of a qube's corners.
constexpr std::array<int2, 4> kCornerTexels{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// Empty room round each slice, so that spreading one does not reach into the next.
constexpr float kSliceMargin = 2;

int2 FirstTexelOf(int entry) {
    // Blocks fill the rows 512 at a time: entry 513 starts at texel (2, 2). The 83521 entries end
    // in texel row 327, within the 512 there are.
    return {2 * entry % kLookupSize.x, 2 * (2 * entry / kLookupSize.x)};
}

Picture MakeLookup() {
    std::array<Color32, kValueCount> codes;
    for (int value = 0; value < kUncovered; ++value) {
        // The half centres a code in its sixteenth, so that rounding to a byte cannot carry it
        // into a neighbour's: value 3 becomes 0.21875.
        codes[value] = ToColor32(Color(float3((value + 0.5f) / kUncovered), 0));
    }
    codes[kUncovered] = ToColor32(kWhite);

    Picture lookup(kLookupSize.x, kLookupSize.y);
    for (int entry = 0; entry < kEntryCount; ++entry) {
        const int2 origin = FirstTexelOf(entry);
        int values = entry;
        for (const int2& texel : kCornerTexels) {
            // Corner 0 is the lowest digit, as in `powers`: entry 291 gives 2, 0, 1, 0.
            lookup.at(origin.x + texel.x, origin.y + texel.y) = codes[values % kValueCount];
            values /= kValueCount;
        }
    }
    return lookup;
}

struct Tiling {
    int columns = 1;
    float side = std::numeric_limits<float>::max();  // of the square that holds all tiles
};

Tiling TightestTiling(int count, float2 tile) {
    Tiling best;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounded up, so that a part-filled last row counts: 5 tiles in 2 columns need 3 rows.
        const int rows = (count + columns - 1) / columns;
        const float side = std::max(columns * tile.x, rows * tile.y);
        if (side >= best.side) break;
        best = {columns, side};
    }
    return best;
}

RenderTexturePtr MakeTarget(int2 size) {
    return std::make_shared<RenderTexture>(size.x, size.y, TargetFormat{TargetFormat::ColorOnly});
}

}  // namespace

std::array<float2, 4> AoBaker::LookupUvs(ByteQube cornerValues) {
    int entry = 0;
    for (int k = 0; k < 4; ++k) {
        const bool covered = static_cast<VoxelType>(cornerValues[k]) != VoxelType::Empty;
        // A covered corner has to be below 16, or it would carry into the next corner's digit.
        entry += powers[k] * (covered ? cornerValues[k] : kUncovered);
    }
    std::array<float2, 4> uvs;
    for (int k = 0; k < 4; ++k) {
        uvs[k] = (float2(FirstTexelOf(entry) + kCornerTexels[k]) + 0.5f) / float2(kLookupSize);
    }
    return uvs;
}

void AoBaker::OnStart() {
    renderTexture0 = MakeTarget(int2(texSize));
    renderTexture1 = MakeTarget(int2(texSize));
    material = MakeAtlasMaterial(shader);
    spreaderMaterial = MakeAtlasMaterial(spreaderShader);
    marchingSquaresMaterial = MakeAtlasMaterial(marchingSquaresShader);
    marchingSquaresTex = std::make_shared<Texture>(MakeLookup(), Sampling{Sampling::Point});
    coloredMarchingSquaresTex = MakeTarget(kLookupSize);
    ApplyMaterialColors();
    Restore();
}

void AoBaker::OnEnable() {
    CreateBuffer();
    // The materials are null until OnStart, which calls Restore itself.
    if (material) Restore();
}

void AoBaker::CreateBuffer() {
    buffer = {};
}

void AoBaker::ApplyMaterialColors() {
    Graphics::Blit(marchingSquaresTex, coloredMarchingSquaresTex, marchingSquaresMaterial);
}

void AoBaker::BakeAo() {
    // Set before the commands execute, so that the slices are drawn by the layout of the present
    // bounds.
    PublishAtlasLayout();
    buffer.Clear();
    buffer.SetRenderTarget(renderTexture0);
    buffer.ClearRenderTarget(kWhite);
    buffer.SetProjection(Orthographic(0, 1, 0, 1, -10, 10));
    buffer.DrawMesh(master->graph->shadowMesh, float4x4(1), material);
    buffer.Blit(renderTexture0, renderTexture1, spreaderMaterial);
    master->voxelBounceEffect->AppendBuffer(buffer);
    buffer.Execute();
}

void AoBaker::Restore() {
    shadowMeshFilter->EditProperties().Set("_MainTex", coloredMarchingSquaresTex);
    material->properties.Set("_MainTex", coloredMarchingSquaresTex);
    Shader::globals().Set("_VoxelTex", renderTexture0);
    Shader::globals().Set("_AoTex", renderTexture1);
}

void AoBaker::PublishAtlasLayout() const {
    const Bounds& town = master->graph->shadowMeshBounds;
    const float2 origin = WorldToPlane(town.min) - kSliceMargin;
    const float2 tile = WorldToPlane(town.size()) + 2 * kSliceMargin;
    const Tiling tiling = TightestTiling(master->graph->boundsHeight + 1, tile);
    // A tile's part of the atlas; share.x / tile.x is then 1 / side, the scale from world to
    // atlas. Four tiles of 24 by 14 go in 2 columns with side 48, so each takes 0.5 by 0.29.
    const float2 share = tile / tiling.side;
    Shader::globals().Set("_Tex3dUvSize", float4(share, share.x / tile.x, tiling.columns));
    Shader::globals().Set("_Tex3dWorldBounds", float4(origin, tile));
}

}  // namespace Vellmark

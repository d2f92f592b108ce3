/*
 * Collects a pulse of block changes as coloured fans and draws them into a texture that is
 * published as a shader global. Begin opens the pulse and stamps its time, the Voxel calls add
 * fans to a pending mesh, and AppendBuffer copies that to the drawn mesh if something has changed,
 * then draws it. Before the first Begin, and after End until the next one, changes are ignored.
 */
#include "render/voxel_bounce_effect.h"

#include "engine/base/time.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/mesh_renderer.h"
#include "graph/corner.h"
#include "render/atlas_material.h"

namespace Vellmark {
namespace {

constexpr int kTexSize = 512;
constexpr float kLongAgo = -100;
constexpr Color kAtRest{0.5f};

// Red and blue hold the push along x and z, green the lift, and alpha the nearness to the centre.
void AddFan(MeshData& mesh, float3 center, std::span<const float2> outline, float push,
            float lift) {
    // Taken first, because the mesh may already hold the fans of other blocks.
    const int hub = mesh.vertexCount();
    const int spokes = static_cast<int>(outline.size());
    mesh.positions.push_back(center);
    mesh.colors.push_back(ToColor32({0.5f, lift, 0.5f, 1}));
    for (int k = 0; k < spokes; ++k) {
        const float2 out = outline[k];
        mesh.positions.push_back(center + float3(out.x, 0, out.y));
        // One half stands for no push: at an offset of 0.5 an added block gives 0.75 and a removed
        // one 0.25.
        mesh.colors.push_back(
            ToColor32({0.5f + push * out.x, 0.7f * lift, 0.5f + push * out.y, 0}));
        // The modulo joins the last spoke to the first.
        mesh.triangles.insert(mesh.triangles.end(), {hub, hub + 1 + k, hub + 1 + (k + 1) % spokes});
    }
}

}  // namespace

void VoxelBounceEffect::OnStart() {
    tex =
        std::make_shared<RenderTexture>(kTexSize, kTexSize, TargetFormat{TargetFormat::ColorOnly});
    material = MakeAtlasMaterial(shader);
    Shader::globals().Set("_VoxelBounceTex", tex);
    Shader::globals().Set("_VoxelBounceTime", kLongAgo);
    voxelBounceMesh = std::make_shared<Mesh>();
    mf->SetMesh(voxelBounceMesh);
}

void VoxelBounceEffect::Begin() {
    open_ = true;
    pending_.Clear();
    Shader::globals().Set("_VoxelBounceTime", Time::time());
}

void VoxelBounceEffect::End() {
    open_ = false;
    count = 0;
    voxelBounceMesh->Clear();
}

void VoxelBounceEffect::VoxelAdded(const Voxel& voxel, const Graphs::Corner& corner) {
    AddVoxel(voxel, corner, true);
}

void VoxelBounceEffect::VoxelPainted(const Voxel& voxel, const Graphs::Corner& corner) {
    AddVoxel(voxel, corner, true);
}

void VoxelBounceEffect::VoxelRemoved(const Voxel& voxel, const Graphs::Corner& corner) {
    AddVoxel(voxel, corner, false);
}

void VoxelBounceEffect::AppendBuffer(CommandBuffer& buffer) {
    MaybeExecute();
    buffer.SetRenderTarget(tex);
    buffer.ClearRenderTarget(kAtRest);
    buffer.DrawMesh(voxelBounceMesh, float4x4(1), material);
}

void VoxelBounceEffect::AddVoxel(const Voxel& voxel, const Graphs::Corner& corner, bool rises) {
    if (!open_) return;
    const float3 center = voxel.node().position();
    const float push = rises ? 0.5f : -0.5f;
    // A block that comes has its lift on the upper fan, and one that goes has it on the lower,
    // with the push reversed.
    AddFan(pending_, center, corner.blitVerts, push, rises ? 0 : 1);
    AddFan(pending_, center + kUp, corner.blitVerts, push, rises ? 1 : 0);
    ++count;
}

void VoxelBounceEffect::MaybeExecute() {
    if (count == 0) return;
    count = 0;
    // Copied, not moved, so that further changes in the same pulse join the earlier fans.
    voxelBounceMesh->Edit() = pending_;
}

}  // namespace Vellmark

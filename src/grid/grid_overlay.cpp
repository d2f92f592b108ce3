// The meshes that show the grid when the player switches it on.
#include "core/extra_math.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"
#include "grid/grid_generator.h"
#include "render/material_master.h"
#include "render/world_meshes.h"
#include "world/layer_master.h"
#include "world/world_master.h"

namespace Vellmark {
namespace {

// At five vertices a quad, a full mesh has 175.
constexpr int kQuadsPerMesh = 35;
constexpr std::array<float2, 4> kCornerUvs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

// A fan around the quad's centre. The first texture coordinates are hex positions, the second the
// place within the quad.
void AddQuad(MeshData& mesh, const Quads::Quad& quad, float2 origin) {
    const auto addVertex = [&](float2 planePos, float2 hexPos, float2 place) {
        mesh.positions.push_back(Qz::Utils::ExtraMath::GetXYZfromXZ(planePos - origin));
        mesh.uv0.push_back(hexPos);
        mesh.uv1.push_back(place);
    };
    // Read before anything is added, so that the indices below are relative to this quad.
    const int first = mesh.vertexCount();
    for (int i = 0; i < 4; ++i) {
        addVertex(quad.GetPlanePos(i), quad.GetVert(i), kCornerUvs[i]);
        // Vertex 4 is the centre, which is added only after the loop. The last triangle wraps: 3,
        // 0, 4.
        for (const int vertex : {i, (i + 1) % 4, 4}) mesh.triangles.push_back(first + vertex);
    }
    addVertex(quad.planePos(), float2(quad.hexPosSum()) * 0.25f, float2(0));
}

}  // namespace

void GridGenerator::BuildOverlay(const GridBit& bit) const {
    // Without a master there is no pool to draw renderers from, so the bit stays without children.
    if (!master) return;
    const HexPatch& patch = PatchAt(bit.hexPos);
    // The bit's node stands at this position, so the vertices are stored relative to it.
    const float2 origin = HexToPlane(bit.hexPos);
    // A patch of 80 quads, for example, fills three meshes with 35, 35 and 10.
    for (int first = 0; first < patch.quadCount(); first += kQuadsPerMesh) {
        MeshRenderer& renderer = master->worldMeshes->GetMeshFilter(bit.node());
        renderer.SetMaterial(master->materialMaster->gridMaterial);
        renderer.node().SetLayer(LayerMaster::gridLayer());
        MeshData& mesh = renderer.mesh()->Edit();
        const int end = std::min(first + kQuadsPerMesh, patch.quadCount());
        for (int i = first; i < end; ++i) AddQuad(mesh, MakeQuad(patch, bit, i), origin);
    }
}

void GridGenerator::ReturnOverlay(const GridBit& bit) const {
    // Ends only because returning a renderer takes its node away from the bit. Each child must
    // therefore carry a MeshRenderer from that pool.
    while (bit.node().childCount() > 0) {
        master->worldMeshes->ReturnMeshFilter(bit.node().lastChild().Get<MeshRenderer>());
    }
}

}  // namespace Vellmark

/*
 * Dresses a wire strung between two anchors, either with a ribbon of flags built station by
 * station or with a laundry mesh stretched to length. The ribbon borrows its mesh from the world's
 * pool in Setup and hands it back in Reset, so the two calls belong in pairs. The laundry line
 * seeds its variation from its position, which must be set before Setup.
 */
#include "props/prop_wire.h"

#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"
#include "graph/voxel_type.h"
#include "props/misc_references.h"
#include "props/prop_node.h"
#include "props/prop_placer.h"
#include "props/xorshift_random.h"
#include "render/world_meshes.h"
#include "world/world_master.h"

namespace Vellmark::Props {
namespace {

constexpr float kFlagsPerUnit = 5;
constexpr float kFlagHeight = 0.2f;
// How far a garland falls in its first stretch.
constexpr float kLeastFall = 0.03f, kFallPerUnit = 0.01f;
constexpr float kShortestLaundry = 0.7f, kLongestLaundry = 1.3f;

// Four vertices: the top and the bottom of the ribbon, each seen from the left and the right.
void AddStation(MeshData& ribbon, float3 top, float3 direction, float u, float4 uv) {
    // The direction turned a quarter in the yz plane, so that the ribbon hangs square to its own
    // slope: a level (0, 0, 1) gives (0, -1, 0), straight down.
    const float3 bottom = top + kFlagHeight * float3(0, -direction.z, direction.y);
    ribbon.positions.insert(ribbon.positions.end(), {top, top, bottom, bottom});
    ribbon.normals.insert(ribbon.normals.end(), {-kRight, kRight, -kRight, kRight});
    ribbon.uv0.insert(ribbon.uv0.end(), {{u, uv.y}, {u, uv.y + 2}, {u, uv.w + 1}, {u, uv.w + 3}});
}

void AddStretch(MeshData& ribbon, int station) {
    // Even vertices make the left face and odd ones the right, wound the other way.
    for (const int offset : {0, 2, 4, 4, 2, 6, 1, 5, 3, 3, 5, 7}) {
        ribbon.triangles.push_back(4 * station + offset);
    }
}

}  // namespace

int PropWireAnchor::paletteColor() const {
    return voxelType < kPaletteColorCount ? voxelType : 0;
}

void PropWireAnchor::Relink(const CopyMap& copies) {
    copies.Relink(wireConnectorNode);
}

void PropWireFlagMesh::Setup(WorldMaster& master, const PropWire& wire, float length) {
    const int flags = RoundToInt(kFlagsPerUnit * length);
    if (flags == 0) return;
    const int stretches = 2 * flags + 1;
    const float firstFall = kFallPerUnit * length + kLeastFall;

    const MeshPtr mesh = master.worldMeshes->GetMesh();
    MeshData& ribbon = mesh->Edit();
    float3 top(0, 0, -length / 2);
    for (int i = 0; i <= stretches; ++i) {
        // The falls shrink evenly into rises and cancel out: length 1 gives 5 flags and 11
        // stretches, the first falling 0.04, the sixth level, the last rising 0.04. The step taken
        // at the final station only gives its direction.
        const float3 step(0, -firstFall * (1 - static_cast<float>(i) / flags), length / stretches);
        // Stations 1 and 2 take the colour of `anchor0`, 3 and 4 that of `anchor1`, so both ends
        // of a flag agree and the colour changes in the gaps.
        const PropWireAnchor& end = (i + 1) / 2 % 2 == 1 ? *wire.anchor0 : *wire.anchor1;
        const float u = (i / 2 % 2 == 0 ? uv.x : uv.z) + end.paletteColor();
        AddStation(ribbon, top, Normalized(step), u, uv);
        if (i < stretches) AddStretch(ribbon, i);
        top += step;
    }
    node().Get<MeshRenderer>().SetMesh(mesh);
}

void PropWireFlagMesh::Reset(WorldMaster& master, const Node&) {
    MeshRenderer& renderer = node().Get<MeshRenderer>();
    // Setup takes no mesh when the length rounds to no flags.
    if (!renderer.mesh()) return;
    master.worldMeshes->ReturnMesh(renderer.mesh());
    renderer.SetMesh(nullptr);
}

void PropWireItalianMesh::Setup(WorldMaster& master, const PropWire& wire, float length) {
    Node& line = node();
    XorshiftRandom random(XorshiftRandom::Hash(line.position()));
    // Each draw shifts those after it, so a new order would change the laundry of existing towns.
    line.SetLocalScale({1, random.NextFloat(kShortestLaundry, kLongestLaundry), length});
    if (random.NextBool()) line.SetLocalRotation(line.localRotation() * AxisRotation(kUp, 180));

    const std::vector<MeshPtr>& meshes = master.miscReferences->italianMeshes;
    const MeshPtr& mesh = meshes.at(random.NextInt(static_cast<int>(meshes.size())));
    const PropWireAnchor& end = random.NextBool() ? *wire.anchor0 : *wire.anchor1;
    line.Get<MeshRenderer>().SetMesh(
        master.propPlacer->GetMeshWithVoxelType(mesh, end.paletteColor()));
}

}  // namespace Vellmark::Props

// The coming and going of qubes, and of their quads in the shadow mesh.
#include <algorithm>

#include <fmt/format.h>

#include "core/bitwise.h"
#include "core/extra_math.h"
#include "core/scene_functions.h"
#include "engine/gfx/mesh.h"
#include "graph/graph.h"
#include "modules/module_builder.h"
#include "modules/wave_function_collapse.h"
#include "render/ao_baker.h"
#include "render/sandbanker.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Utils;

namespace {

constexpr uint8_t kWaterRing = 0x0F;

bool HoldsBlocks(const Qube& qube) {
    return qube.voxelCount != (qube.level() == 0 ? kWaterRing : 0);
}

// Where the square's top qube can have neighbours: across the linked edges, and below.
uint8_t TopQubeSideMask(const Square& square) {
    const auto& [q0, q1, q2, q3] = square.q;
    return Bitwise::GetByte(q0.square, q1.square, q2.square, q3.square, true, false, false, false);
}

int FirstShadowVertex(const Qube& qube) {
    return 4 * static_cast<int>(qube.index);
}

// Of no size yet.
void AppendShadowQuad(MeshData& mesh) {
    const int first = mesh.vertexCount();
    mesh.positions.resize(first + 4);
    mesh.uv0.resize(first + 4);
    for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(first + corner);
}

}  // namespace

// On top of the square's others, and without blocks.
Qube& Graph::AddQube(Square& square) {
    const int level = square.qubes().size();
    Qube& qube = TakeQube();
    qube.node().SetLocalPosition(float3(0, level, 0));
    qube.node().SetParent(square.node());
    square.column_.push_back(&qube);
    if (level == 0) ++groundRevision_;
    qube.square_ = &square;
    qube.level_ = level;
    qube.lastPropagation = 0;
    for (int k = 0; k < 4; ++k) {
        qube.SetCornerValue(k, level == 0 ? VoxelType::Water : VoxelType::Empty);
    }
    if (level > 0) PlaceShadowQuad(qube);
    return qube;
}

// The qube is still in the pool.
Qube& Graph::TakeQube() {
    if (qubePool->childCount() > 0) {
        Qube& parked = qubePool->lastChild().Get<Qube>();
        ++parked.existanceIndex;
        return parked;
    }
    Qube& qube =
        SceneFunctions::GetNewObject<Qube>(fmt::format("Qube {}", qubeIterator), *qubePool);
    qube.index = qubeIterator++;
    AppendShadowQuad(shadowMesh->Edit());
    return qube;
}

void Graph::RemoveEmptyQubes(Square& square) {
    const auto qubes = square.qubes();
    while (!qubes.empty() && !HoldsBlocks(qubes.back())) {
        Qube& qube = qubes.back();
        master->waveFunctionCollapse->QubeRemoved(qube, TopQubeSideMask(square));
        if (qube.level() == 0 && !qube.empty()) master->sandbanker->Reset();
        HideShadowQuad(qube);
        master->moduleBuilder->MarkQubeForDeconstruction(qube);
        square.column_.pop_back();
        if (square.column_.empty()) ++groundRevision_;
        ++qube.existanceIndex;
    }
}

// The shadow mesh is edited where it lies, and only the quad is uploaded again: copying or packing
// the whole would cost every edit the whole town.
void Graph::PlaceShadowQuad(const Qube& qube) {
    const float foot = qube.level() - 0.5f;
    const int first = FirstShadowVertex(qube);
    auto vertex = shadowMesh->EditVertices(first, 4).positions.begin() + first;
    for (const float2& corner : qube.square().cornerPlanePositions()) {
        *vertex++ = ExtraMath::GetXYZfromXZ(corner, foot);
    }
}

void Graph::HideShadowQuad(const Qube& qube) {
    const int first = FirstShadowVertex(qube);
    std::fill_n(shadowMesh->EditVertices(first, 4).positions.begin() + first, 4, float3(0));
}

void Graph::TextureShadowQuad(const Qube& qube) {
    const int first = FirstShadowVertex(qube);
    std::ranges::copy(AoBaker::LookupUvs(qube.cornerValues),
                      shadowMesh->EditVertices(first, 4).uv0.begin() + first);
}

void Graph::BakeShadowMesh() {
    shadowMesh->SetBounds(shadowMeshBounds);
    master->aoBaker->BakeAo();
}

}  // namespace Vellmark::Graphs

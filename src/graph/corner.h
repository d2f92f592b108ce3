#pragma once

#include <limits>
#include <vector>

#include "engine/gfx/resources.h"
#include "graph/child_components.h"
#include "graph/voxel.h"

namespace Vellmark::Graphs {

class Square;

// What a corner knows of one block level.
struct FlowData {
    // The block that stands here, once the corner is integrated.
    Voxel* voxel = nullptr;
    // Blocks at most one level away, counted once for each square that they share with the corner.
    uint8_t neighbourCount = 0;

    // Working values of Flow.
    float dist = std::numeric_limits<float>::max();
    float newDist = std::numeric_limits<float>::max();
    float denom = 0;
    float3 dir;
    float3 newDir;
    bool target = false;

    static FlowData empty() { return {}; }
};

// A grid vertex that the town uses: it holds blocks, or belongs to a square next to some.
class Corner final : public UniqueComponent {
public:
    int2 hexPos;
    // Clockwise, starting from -z.
    std::vector<Square*> squares;
    // The shape that all its blocks collide with.
    MeshPtr colliderMesh;
    // The outline of the quads around it, relative to its own plane position.
    std::vector<float2> blitVerts;
    // By level.
    std::vector<FlowData> flowDatas;
    bool inFlowUpdateQueue = false;
    // The degrees that its squares span, signed, and measured on the axial coordinates.
    float angle = 0;
    // The ground blocks at the corners of each of its squares, added up.
    uint8_t groundCoverage = 0;

    // Whether its squares are made and its blocks written into their qubes.
    bool integrated() const { return colliderMesh != nullptr; }
    bool unused() const { return !integrated() && squares.empty() && voxels().empty(); }
    // From the lowest up.
    ChildComponents<Voxel> voxels() const { return ChildComponents<Voxel>(node()); }
    float2 planePos() const {
        const float3 position = node().position();
        return {position.x, position.z};
    }
};

}  // namespace Vellmark::Graphs

// The pieces that the grid is made in. Each is a pure function of its position.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "grid/quad.h"

namespace Vellmark::Quads::GridGeneration {

// How many others need a piece. One that nobody needs may be recycled.
struct MotivationCounter {
    uint8_t count = 0;

    // Both return the new count.
    int AddMotivation() { return ++count; }
    int RemoveMotivation() { return --count; }
};

// The vertices and quads of one hexagon of the grid, in whole hex positions.
struct HexPatch {
    int2 hexPos;
    // While it is built, so many entries at the front of `quads` are triangles.
    uint16_t quadTriCutoff = 0;
    bool done = false;
    // Four indices into `verts` for each quad, clockwise from its lowest corner in the plane. The
    // quads ascend by that corner.
    std::vector<uint8_t> quads;
    std::vector<int2> verts;
    MotivationCounter motivations;

    int quadCount() const { return static_cast<int>(quads.size() / 4); }
};

// The three patches that meet at a corner, relaxed as one.
struct HexCluster {
    int2 hexPos;
    MotivationCounter motivations;
    uint8_t relaxationSteps = 0;
    uint8_t patchCount = 0;  // found complete so far
    bool done = false;
    // For the vertices of each patch in turn, from its offset on: the index into `relaxedVerts`.
    int3 patchVertOffsets;
    std::vector<int16_t> vertIndexes;
    std::vector<float2> relaxedVerts;
};

}  // namespace Vellmark::Quads::GridGeneration

namespace Vellmark {

// The plane positions of one patch's vertices. Its node's children show the grid overlay.
class GridBit final : public UniqueComponent {
public:
    enum class State : uint8_t { Clusters, Verts, Relax, Compose, Mesh, Done };

    int2 hexPos;
    uint8_t motivations = 0;
    uint8_t relaxationSteps = 0;
    uint8_t clusterCount = 0;  // found done so far
    // It has seen its patch complete since it was last wanted anew.
    bool patchDone = false;
    State state = State::Clusters;
    std::vector<float2> verts;  // in the patch's order; final once composed

    bool done() const { return state == State::Done; }
    bool needsClusters() const { return state <= State::Compose; }
};

// One of the patch's quads, at the positions that its bit gives them.
inline Quads::Quad MakeQuad(const Quads::GridGeneration::HexPatch& patch, const GridBit& bit,
                            int index) {
    const uint8_t* v = &patch.quads[4 * index];
    const auto& hex = patch.verts;
    const auto& plane = bit.verts;
    return {static_cast<uint8_t>(index),
            hex[v[0]],
            hex[v[1]],
            hex[v[2]],
            hex[v[3]],
            plane[v[0]],
            plane[v[1]],
            plane[v[2]],
            plane[v[3]]};
}

}  // namespace Vellmark

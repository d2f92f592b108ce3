// From a patch's whole hex positions to the final plane positions. Floating-point sums are not
// associative, so every sum here keeps its order.
#include <cmath>

#include "core/extra_math.h"
#include "core/pools.h"
#include "engine/scene/node.h"
#include "grid/grid_generator.h"
#include "grid/plane_angle.h"

namespace Vellmark {
namespace {

using namespace Qz::Utils;

// How much of the summed pulls a vertex follows in one step.
constexpr float kStiffness = 0.4f;

// Blend weights miss a sum of 1 by a rounding error that grows with the distance from the origin,
// and multiply positions that grow with it too. Two bits then put the vertices that they share
// apart, by 0.03 at 1500 world units, which tears the grid and leaves spots where a tap finds no
// quad; further out quads fold. Beyond this distance differences are blended instead. Nearer, where
// the sample towns stand, the plain blend stays, and so do their props, which positions seed. The
// choice goes by the vertex's own position, which both bits see alike.
constexpr float kFarOut = 200;

// A plane position in one register. The pulls are nearly all of the grid's cost, and the compiler
// does not pair up the halves of a float2 by itself.
using Pair = float __attribute__((vector_size(8)));

Pair Load(float2 vector) {
    return Pair{vector.x, vector.y};
}

Pair Clockwise(Pair vector) {
    return Pair{vector[1], vector[0]} * Pair{1, -1};
}

void AddTo(float2& sum, Pair pull) {
    const Pair total = pull + Load(sum);
    sum = {total[0], total[1]};
}

// Pulls the corners of each quad towards those of the unit square that fits it best.
template <class Index>
void AddPulls(std::span<const float2> positions, std::span<const Index> quads,
              std::span<float2> deltas) {
    for (size_t i = 0; i < quads.size(); i += 4) {
        const Index a = quads[i], b = quads[i + 1], c = quads[i + 2], d = quads[i + 3];
        const Pair pa = Load(positions[a]), pb = Load(positions[b]), pc = Load(positions[c]),
                   pd = Load(positions[d]);
        const Pair centre = (pa + pb + pc + pd) * 0.25f;
        // Each corner's offset, turned back to the place of the first.
        const Pair fit =
            (pa - centre) - Clockwise(pb - centre) - (pc - centre) + Clockwise(pd - centre);
        const Pair squares = fit * fit;
        const Pair toA = fit * (1 / std::sqrt(squares[1] + squares[0])) * GridGenerator::diagonal;
        const Pair toB = Clockwise(toA);
        AddTo(deltas[a], centre + toA - pa);
        AddTo(deltas[b], centre + toB - pb);
        AddTo(deltas[c], centre - toA - pc);
        AddTo(deltas[d], centre - toB - pd);
    }
}

template <class Index>
void Relax(std::span<float2> positions, std::span<const Index> quads, uint8_t& steps,
           std::vector<float2>& deltas, const GridGenerator::Budget& keepGoing) {
    if (deltas.size() < positions.size()) deltas.resize(positions.size());
    while (steps < GridGenerator::relaxIterations && keepGoing()) {
        ++steps;
        AddPulls<Index>(positions, quads, deltas);
        for (size_t i = 0; i < positions.size(); ++i) {
            AddTo(positions[i], Load(std::exchange(deltas[i], float2(0))) * kStiffness);
        }
    }
}

// For each side of a patch, what a point's offset is dotted with to tell how far it lies from that
// side towards the centre: -m / |m|², with m the middle of the side.
std::array<float2, 6> MakeBaryVectors() {
    std::array<float2, 6> vectors;
    for (int side = 0; side < 6; ++side) {
        const float2 middle =
            (GridGenerator::HexToPlane(GridGenerator::GetClusterOffset(side)) +
             GridGenerator::HexToPlane(GridGenerator::GetClusterOffset(side + 1))) *
            0.5f;
        const float length = glm::length(middle);
        vectors[side] = -(middle / length / length);
    }
    return vectors;
}

// The corner of a patch after which, clockwise, an offset from its centre lies.
int SectorOf(float2 offset) {
    const float2 firstCorner = GridGenerator::HexToPlane(int2(1, -1));
    const float size = Quads::AngleBetween(offset, firstCorner);
    const float angle = ExtraMath::Cross2(offset, firstCorner) >= 0 ? size : -size;
    return static_cast<int>(std::fmod(angle + 360, 360.0f) / 60);
}

}  // namespace

void GridGenerator::IterateCluster(HexCluster& cluster, const Budget& keepGoing) {
    if (cluster.done) return;
    if (cluster.patchCount < 3) {
        HexPatch& patch = PatchAt(GetClusterPatches(cluster.hexPos)[cluster.patchCount]);
        if (patch.done) ++cluster.patchCount;
        IteratePatch(patch);
    } else if (cluster.vertIndexes.empty()) {
        MergePatches(cluster);
    } else if (cluster.relaxationSteps < relaxIterations) {
        RelaxCluster(cluster, keepGoing);
    } else {
        UnmotivateClusterChildren(cluster);
        cluster.done = true;
    }
}

void GridGenerator::MergePatches(HexCluster& cluster) const {
    auto indices = DictPool<int2, int16_t>::Get(768);
    const auto patchPositions = GetClusterPatches(cluster.hexPos);
    for (int i = 0; i < 3; ++i) {
        cluster.patchVertOffsets[i] = static_cast<int>(cluster.vertIndexes.size());
        for (const int2& vert : PatchAt(patchPositions[i]).verts) {
            const auto [entry, isNew] = indices.try_emplace(vert, cluster.relaxedVerts.size());
            if (isNew) cluster.relaxedVerts.push_back(HexToPlane(vert));
            cluster.vertIndexes.push_back(entry->second);
        }
    }
}

void GridGenerator::RelaxCluster(HexCluster& cluster, const Budget& keepGoing) {
    auto quads = ListPool<int16_t>::Get();
    const auto patchPositions = GetClusterPatches(cluster.hexPos);
    for (int i = 0; i < 3; ++i) {
        for (const uint8_t vert : PatchAt(patchPositions[i]).quads) {
            quads.push_back(cluster.vertIndexes[cluster.patchVertOffsets[i] + vert]);
        }
    }
    Relax<int16_t>(cluster.relaxedVerts, quads, cluster.relaxationSteps, deltas, keepGoing);
}

void GridGenerator::IterateBit(GridBit& bit, const Budget& keepGoing) {
    using State = GridBit::State;
    HexPatch& patch = PatchAt(bit.hexPos);
    if (!bit.patchDone) {
        IteratePatch(patch);
        if (!patch.done) return;
        bit.patchDone = true;
    }
    switch (bit.state) {
        case State::Clusters:
            if (AwaitClusters(bit, keepGoing)) bit.state = State::Verts;
            break;
        case State::Verts:
            for (const int2& vert : patch.verts) bit.verts.push_back(HexToPlane(vert));
            bit.state = State::Relax;
            break;
        case State::Relax:
            if (bit.relaxationSteps == relaxIterations) bit.state = State::Compose;
            Relax<uint8_t>(bit.verts, patch.quads, bit.relaxationSteps, deltas, keepGoing);
            break;
        case State::Compose:
            // Clusters may have been recycled while the bit was given up.
            if (!AwaitClusters(bit, keepGoing)) break;
            ComposeBit(bit);
            UnmotivateBitChildren(bit);
            bit.state = State::Mesh;
            break;
        case State::Mesh:
            BuildOverlay(bit);
            bit.state = State::Done;
            [[fallthrough]];
        case State::Done: bit.node().SetActive(true); break;
    }
}

// True once all six have been found done; until then, one step towards that.
bool GridGenerator::AwaitClusters(GridBit& bit, const Budget& keepGoing) {
    if (bit.clusterCount == 6) return true;
    HexCluster& cluster = ClusterAt(bit, bit.clusterCount);
    if (cluster.done) ++bit.clusterCount;
    IterateCluster(cluster, keepGoing);
    return false;
}

// Blends each vertex between the bit's own result and those of the two clusters that it lies
// towards. On a border the bit's own weight is zero, so its neighbour comes to the same position.
void GridGenerator::ComposeBit(GridBit& bit) const {
    static const std::array<float2, 6> baryVectors = MakeBaryVectors();
    const auto cornerPos = [&](int corner) {
        return HexToPlane(bit.hexPos + GetClusterOffset(corner));
    };
    const auto relaxedAt = [&](int corner, size_t vert) {
        const HexCluster& cluster = ClusterAt(bit, corner);
        return cluster
            .relaxedVerts[cluster.vertIndexes[cluster.patchVertOffsets[2 - corner % 3] + vert]];
    };

    const HexPatch& patch = PatchAt(bit.hexPos);
    const float2 centre = HexToPlane(bit.hexPos);
    for (size_t i = 0; i < patch.verts.size(); ++i) {
        const float2 p = HexToPlane(patch.verts[i]);
        const bool farOut = glm::length(p) > kFarOut;
        const int a = SectorOf(p - centre), b = (a + 1) % 6;
        const float weightA = glm::dot(p - cornerPos(b), baryVectors[(a + 2) % 6]);
        const float weightOwn = glm::dot(p - cornerPos(a), baryVectors[a]);
        const float weightB = glm::dot(p - centre, baryVectors[(a + 4) % 6]);
        const float2 atA = relaxedAt(a, i), own = bit.verts[i], atB = relaxedAt(b, i);
        bit.verts[i] = farOut ? own + (weightA * (atA - own) + weightB * (atB - own))
                              : weightA * atA + weightOwn * own + weightB * atB;
    }
}

}  // namespace Vellmark

/*
 * Keeps a cell's corner values in step with a byte of occupancy bits, and interpolates coverage
 * and a surface normal from those bits. The sampler takes its directions from the square's frames,
 * so a partly filled qube needs its square set before it is sampled.
 */
#include "graph/qube.h"

#include "core/bitwise.h"

namespace Vellmark::Graphs {

using namespace Qz::Utils;

namespace {

enum Axis { kU, kT, kV };

// In cell coordinates.
constexpr std::array<int3, 8> kCornerPlaces{
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}};

// `from` is the end at 0 along the axis and `to` the end at 1, so the axis points from the first
// to the second. The sampler's weight and sign rest on that.
struct CellEdge {
    int from, to;
    Axis axis;
};

// clang-format off
constexpr std::array<CellEdge, 12> kCellEdges{{
    {0, 1, kU}, {4, 5, kU}, {3, 2, kU}, {7, 6, kU},
    {0, 3, kV}, {4, 7, kV}, {1, 2, kV}, {5, 6, kV},
    {0, 4, kT}, {1, 5, kT}, {2, 6, kT}, {3, 7, kT}}};
// clang-format on

// For each axis, how near the point is to the corner's end of it.
float3 LinearWeights(int corner, float3 cellPos) {
    const float3 place(kCornerPlaces[corner]);
    return place * cellPos + (1.0f - place) * (1.0f - cellPos);
}

float Product(float3 factors) {
    return factors.x * factors.y * factors.z;
}

}  // namespace

Qube::Qube() : cornerValues(static_cast<uint8_t>(VoxelType::Empty)) {}

VoxelType Qube::CornerValue(int corner) const {
    return static_cast<VoxelType>(cornerValues[corner]);
}

void Qube::SetCornerValue(int corner, VoxelType value) {
    cornerValues[corner] = static_cast<uint8_t>(value);
    Bitwise::SetBit(voxelCount, corner, value != VoxelType::Empty);
}

NormalCoverage Qube::SampleNormalCoverage(float3 cellPos) const {
    if (fullyCovered()) return {float3(0), 1};
    if (voxelCount == 0) return {};

    const auto occupied = [&](int corner) { return Bitwise::IsBitSet(voxelCount, corner); };
    NormalCoverage sample;
    for (int corner = 0; corner < ByteQube::kCornerCount; ++corner) {
        if (occupied(corner)) sample.coverage += Product(LinearWeights(corner, cellPos));
    }

    const auto& frames = square().m;
    for (const auto [from, to, axis] : kCellEdges) {
        if (occupied(from) == occupied(to)) continue;
        // The surface crosses this edge. Its pull peaks half way along.
        float3 weights = LinearWeights(from, cellPos);
        // The weight from `from` is 1 - t here, so this makes it 2t(1 - t): 0 at both ends and 0.5
        // at t = 0.5.
        weights[axis] *= 2 * cellPos[axis];
        const float3 direction(frames[from % 4][axis]);
        // Turned to point from the occupied end to the empty one.
        sample.normal += Product(weights) * (occupied(from) ? direction : -direction);
    }
    return sample;
}

}  // namespace Vellmark::Graphs

/*
 * Spreads distances outwards from the targets, one sweep a frame, through cells that stand one to
 * a level at each corner. A sweep compares cells by their current dist and writes newDist, newDir
 * and denom, so quads may be visited in any order; Roll makes the results current at the start of
 * the next Update. AddFlowTarget seeds the cells around a target. RelaxColumn and RelaxQuads then
 * compare open cells in pairs, and the farther one learns its distance and direction from the
 * nearer.
 */
#include "graph/flow.h"

#include <algorithm>
#include <numbers>

#include "core/extra_math.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Hex;
using namespace Qz::Utils;

namespace {

// How far beyond the town's bounds each is looked at, in cube units.
constexpr int kTargetMargin = 288;
constexpr int kPatchMargin = 72;
constexpr int kQuadMargin = 18;

constexpr float kFaceDiagonal = std::numbers::sqrt2_v<float>;
constexpr float kSpaceDiagonal = std::numbers::sqrt3_v<float>;
constexpr float kMaxWholeDistance = 65535;

// One cell of the field. Where the graph keeps no record, it is open but takes no part.
struct FlowCalcData {
    FlowData* flowData = nullptr;
    float3 pos;

    bool open() const { return !flowData || !flowData->voxel; }
};

using Ring = std::array<FlowCalcData, 4>;

FlowCalcData CellAt(Corner* corner, int level) {
    if (!corner || level < 0 || level >= std::ssize(corner->flowDatas)) return {};
    return {&corner->flowDatas[level], ExtraMath::GetXYZfromXZ(corner->planePos(), level + 0.5f)};
}

template <class... Cells>
bool AllOpen(const Cells&... cells) {
    return (cells.open() && ...);
}

bool AllOpen(const Ring& ring) {
    return std::ranges::all_of(ring, &FlowCalcData::open);
}

bool IsNearTown(const Graph& graph, float3 cube, int margin) {
    return ExtraMath::Contains({graph.bounds.c0 - margin, graph.bounds.c1 + margin}, cube);
}

bool IsNearTown(const Graph& graph, int2 hexPos, int margin) {
    return IsNearTown(graph, float3(HexMath::GetHex3(hexPos)), margin);
}

// Makes the last sweep's results current. A distance that nothing confirms grows, so the field
// recovers when a target moves or a way is closed.
void Roll(FlowData& cell) {
    cell.dist = cell.newDist;
    // A cell at 3 beside one at 2 ages to 4 and is brought back to 3 by that neighbour; with
    // nothing to confirm it, it goes on to 5.
    cell.newDist += 1;
    // An average over the pairs counted in denom. With none, the old direction stands.
    if (cell.denom > 0) cell.dir = cell.newDir / std::exchange(cell.denom, 0.0f);
    cell.newDir = float3(0);
}

void RelaxColumn(std::vector<FlowData>& levels) {
    const auto lead = [](FlowData& farther, const FlowData& nearer, float3 direction) {
        farther.newDir += direction;
        // Cut to a whole number: a nearer cell at 2.9 offers 3, not 3.9, and a distance still
        // unset comes down to 65535 at most.
        farther.newDist =
            std::trunc(std::min({farther.newDist, nearer.dist + 1, kMaxWholeDistance}));
    };
    for (size_t level = 1; level < levels.size(); ++level) {
        FlowData& lower = levels[level - 1];
        FlowData& upper = levels[level];
        if (lower.voxel || upper.voxel) continue;
        if (lower.dist > upper.dist) lead(lower, upper, kUp);
        if (lower.dist < upper.dist) lead(upper, lower, -kUp);
    }
}

void FlowTwoFlows(const FlowCalcData& a, const FlowCalcData& b, float step) {
    if (!a.flowData || !b.flowData) return;
    // The sign picks the farther cell and turns the direction towards the nearer; the size, at
    // most one step, is the strength of the pull. With a at 5, b at 3 and a step of 1, a is drawn
    // to b at full strength and offered 4.
    const float slope = std::clamp(a.flowData->dist - b.flowData->dist, -step, step);
    FlowData& farther = slope > 0 ? *a.flowData : *b.flowData;
    const FlowData& nearer = slope > 0 ? *b.flowData : *a.flowData;
    farther.newDir += slope * (b.pos - a.pos) / step;
    farther.newDist = std::min(farther.newDist, nearer.dist + step);
    farther.denom += 1;
}

void RelaxWithin(const Ring& ring) {
    // A diagonal counts only when all four cells are open, or the way would cut past the edge of a
    // block.
    if (AllOpen(ring)) {
        FlowTwoFlows(ring[0], ring[2], kFaceDiagonal);
        FlowTwoFlows(ring[1], ring[3], kFaceDiagonal);
    }
    for (int k = 0; k < 4; ++k) {
        const FlowCalcData& next = ring[(k + 1) % 4];
        if (AllOpen(ring[k], next)) FlowTwoFlows(ring[k], next, 1);
    }
}

void RelaxBetween(const Ring& lower, const Ring& upper) {
    const bool clear = AllOpen(lower) && AllOpen(upper);
    for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4;
        if (clear) FlowTwoFlows(lower[k], upper[(k + 2) % 4], kSpaceDiagonal);
        // The diagonals of an upright face need just that face's four cells open.
        if (AllOpen(lower[k], lower[next], upper[k], upper[next])) {
            FlowTwoFlows(lower[k], upper[next], kFaceDiagonal);
            FlowTwoFlows(lower[next], upper[k], kFaceDiagonal);
        }
        if (AllOpen(lower[k], upper[k])) FlowTwoFlows(lower[k], upper[k], 1);
    }
}

void RelaxQuad(const std::array<Corner*, 4>& corners) {
    const auto ringAt = [&](int level) {
        return Ring{CellAt(corners[0], level), CellAt(corners[1], level), CellAt(corners[2], level),
                    CellAt(corners[3], level)};
    };
    int levels = 0;
    for (const Corner* corner : corners) {
        if (corner) levels = std::max<int>(levels, std::ssize(corner->flowDatas));
    }
    // At the top level the upper ring has no records, and FlowTwoFlows skips such cells.
    for (int level = 0; level < levels; ++level) {
        RelaxWithin(ringAt(level));
        RelaxBetween(ringAt(level), ringAt(level + 1));
    }
}

}  // namespace

void Flow::Update() {
    for (Corner& corner : master->graph->allCorners()) {
        for (FlowData& cell : corner.flowDatas) Roll(cell);
        RelaxColumn(corner.flowDatas);
    }
    for (const Node& target : node().children()) AddFlowTarget(target.position());
    // Comes after the loop over the corners, since it reads the dist of neighbouring corners,
    // which must all have been rolled.
    RelaxQuads();
}

// Gives the eight cells around the point their distances from it.
void Flow::AddFlowTarget(float3 worldPos) {
    const Graph& graph = *master->graph;
    const float2 point = ExtraMath::GetXZ(worldPos);
    // Cells are centred half a level up, so a point at height 2.2 lies between the centres of
    // levels 1 and 2.
    const float below = std::floor(worldPos.y - 0.5f);
    // A lower level of -1 is let through because the cell above it is level 0; CellAt drops the
    // other.
    const bool withinHeight = below >= -1 && below <= graph.boundsHeight + 1;
    if (!withinHeight || !IsNearTown(graph, GridGenerator::PlaneToHex(point), kTargetMargin))
        return;
    const Quads::Quad quad = master->grid->GetQuad(point);
    if (!quad.IsValid()) return;

    const int lowerLevel = static_cast<int>(below);
    for (int k = 0; k < 4; ++k) {
        for (const int level : {lowerLevel, lowerLevel + 1}) {
            const auto [cell, pos] = CellAt(graph.FindCorner(quad.GetVert(k)), level);
            if (cell) cell->newDist = std::min(cell->newDist, glm::distance(pos, worldPos));
        }
    }
}

// The grid's quads, not the graph's squares: the field also crosses those that no block touches.
void Flow::RelaxQuads() {
    const Graph& graph = *master->graph;
    for (const auto& patch : master->grid->patches) {
        if (!patch->done || !IsNearTown(graph, patch->hexPos, kPatchMargin)) continue;
        for (int quad = 0; quad < patch->quadCount(); ++quad) {
            const auto vert = [&](int k) { return patch->verts[patch->quads[4 * quad + k]]; };
            // The quad's first vertex stands for all four.
            if (!IsNearTown(graph, vert(0), kQuadMargin)) continue;
            RelaxQuad({graph.FindCorner(vert(0)), graph.FindCorner(vert(1)),
                       graph.FindCorner(vert(2)), graph.FindCorner(vert(3))});
        }
    }
}

}  // namespace Vellmark::Graphs

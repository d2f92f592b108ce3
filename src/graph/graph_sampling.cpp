// What lies at a point of the world.
#include "core/extra_math.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "grid/quad_edges.h"

namespace Vellmark::Graphs {

using namespace Qz::Utils;

namespace {

// No square reaches further than this from the town's bounds, in cube units. The bounds hold the
// hex positions of the corners with blocks; a square reaches a quad further, and relaxation moves
// each vertex about 20 units from its own. Over 400 patches, a point inside a square lay at most
// 34.2 units out, and a narrower margin would hide the edge of the town from the birds.
constexpr int kSquareMargin = 48;
// Nor from its own position. The tips of the longest quads lie 1.5 away.
constexpr float kSquareReach = 1.6f;

// Searches the x-ordered squares outwards from index `start`, both ways in turn. Rounding can leave
// a point on the edge of two squares outside both, so a square that misses the point by no more
// than the slack is kept in case no square holds it exactly. Only such a point takes the slack, and
// every other keeps the square it has always found.
Square* FindSquareUnder(const Node& squares, int start, float2 point) {
    struct Cursor {
        int index, step;
        bool exhausted = false;
    };
    std::array<Cursor, 2> cursors{{{start, +1}, {start - 1, -1}}};
    Square* nearest = nullptr;
    while (!cursors[0].exhausted || !cursors[1].exhausted) {
        for (auto& [index, step, exhausted] : cursors) {
            exhausted = exhausted || index < 0 || index >= squares.childCount();
            if (exhausted) continue;
            const Node& candidate = squares.child(index);
            index += step;
            const float2 offset = ExtraMath::GetXZ(candidate.localPosition()) - point;
            exhausted = std::abs(offset.x) > kSquareReach;
            if (LengthSquared(offset) > ExtraMath::Pow2(kSquareReach)) continue;
            Square& square = candidate.Get<Square>();
            const std::array<float2, 4> corners = square.cornerPlanePositions();
            if (Quads::Encloses(corners, point)) return &square;
            if (!nearest && Quads::Encloses(corners, point, Quads::EdgeSlack(point)))
                nearest = &square;
        }
    }
    return nearest;
}

NormalCoverage SampleSea(float y) {
    return y <= 0.5f ? NormalCoverage{kUp, Clamp01(0.5f - y)} : NormalCoverage{};
}

}  // namespace

Graph::QubeContext Graph::GetQubeWithContext(float3 worldPos) const {
    const float2 point = ExtraMath::GetXZ(worldPos);
    const int3x2 region{bounds.c0 - kSquareMargin, bounds.c1 + kSquareMargin};
    const bool withinHeight = worldPos.y >= 0 && std::rint(worldPos.y) <= boundsHeight;
    if (!withinHeight || !ExtraMath::Contains(region, GridGenerator::PlaneToHex(point))) return {};

    const int level = RoundToInt(worldPos.y);
    Square* square = FindSquareUnder(*squares, SquareIndexAt(worldPos), point);
    Qube* qube = square ? square->QubeAt(level) : nullptr;
    if (!qube) return {};
    return {qube, square, square->cornerPlanePositions(), level};
}

NormalCoverage Graph::SampleNormalCoverage(float3 worldPos) const {
    return SampleNormalCoverage(worldPos, GetQubeWithContext(worldPos).qube);
}

NormalCoverage Graph::SampleNormalCoverage(float3 worldPos, const Node& qubeChild) {
    return SampleNormalCoverage(worldPos, qubeChild.FindInParents<Qube>());
}

NormalCoverage Graph::SampleNormalCoverage(float3 worldPos, const Qube* qube) {
    if (!qube || !qube->inUse()) return SampleSea(worldPos.y);
    const auto [p0, p1, p2, p3] = qube->square().cornerPlanePositions();
    const float2 uv = ExtraMath::InvBilinear(p0, p1, p2, p3, ExtraMath::GetXZ(worldPos));
    return qube->SampleNormalCoverage({uv.x, worldPos.y + 0.5f - std::rint(worldPos.y), uv.y});
}

}  // namespace Vellmark::Graphs

/*
 * Gives a railed pavement octant its share of the quay's iron railing: two rails swept along the
 * quay path, half a post at the seam, and one upright at the path's far end, chosen by whether the
 * next octant along the quay is railed too.
 */
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kPostHalfWidth = 4;
constexpr float kBalusterHalfWidth = 2;
constexpr float kPostY = kRailingY + 7;

// A post stands on every seam, half in each cell.
constexpr Knot kSeamPost[]{{kRailingOut - kPostHalfWidth, kCopingY, Iron},
                           {kRailingOut - kPostHalfWidth, kPostY, Iron},
                           {kRailingOut + kPostHalfWidth, kPostY, Iron},
                           {kRailingOut + kPostHalfWidth, kCopingY}};

// Three-sided, with its flat face up.
constexpr std::array<Knot, 4> Rail(float y, float halfWidth) {
    // The last knot repeats the first to close the triangle. A half-width of 3 gives a top 6 wide
    // and an edge 6 below it.
    return {{{kRailingOut - halfWidth, y, Iron},
             {kRailingOut + halfWidth, y, Iron},
             {kRailingOut, y - 2 * halfWidth, Iron},
             {kRailingOut - halfWidth, y}}};
}

float2 FootAt(const Station& station) {
    const float3 foot = station.Place(kRailingOut, 0);
    return {foot.x, foot.z};
}

}  // namespace

void BuildRailing(Kit& kit, const Octant& octant) {
    if (!octant.isPavement() || !octant.railed()) return;
    const std::vector<Station> path = QuayPath(octant);
    kit.Sweep(Rail(kRailingY, 3), path);
    kit.Sweep(Rail((kCopingY + kRailingY) / 2, 2), path);
    kit.Sweep(kSeamPost, kSeam, SquareAt(-kHalf + kPostHalfWidth));
    kit.Cap(kSeamPost, -kHalf + kPostHalfWidth, 1, Iron);

    const Octant next = AlongQuay(octant);
    if (!next.railed()) {
        // Where the railing ends, the upright is as thick and as tall as a post.
        kit.Bar(FootAt(path.back()), kPostHalfWidth, kCopingY, kPostY, Iron, true);
    } else if (!kit.mirrored()) {
        // Only an unmirrored octant adds the baluster. It stops 1 below the upper rail's face,
        // within that rail's depth of 6.
        kit.Bar(FootAt(path.back()), kBalusterHalfWidth, kCopingY, kRailingY - 1, Iron, false);
    }
}

}  // namespace Vellmark::Architecture

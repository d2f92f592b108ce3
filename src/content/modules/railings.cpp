// A railing spans one cell, from seam to seam. It ends in half a post, which the railing of the
// next cell makes whole if there is one; so no two cells need to agree.
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kPostHalfWidth = 5;
constexpr float kBalusterHalfWidth = 2;
constexpr float kPostY = kRailingY + 8;

constexpr Knot kEndPost[]{{kRailingOut - kPostHalfWidth, kCopingY, Iron},
                          {kRailingOut - kPostHalfWidth, kPostY - 3, Iron},
                          {kRailingOut, kPostY, Iron},
                          {kRailingOut + kPostHalfWidth, kPostY - 3, Iron},
                          {kRailingOut + kPostHalfWidth, kCopingY}};

// Three-sided, with its flat face up.
constexpr std::array<Knot, 4> Rail(float y, float halfWidth) {
    return {{{kRailingOut - halfWidth, y, Iron},
             {kRailingOut + halfWidth, y, Iron},
             {kRailingOut, y - 2 * halfWidth, Iron},
             {kRailingOut - halfWidth, y}}};
}

void BuildBaluster(Kit& kit, const Station& station) {
    const float3 foot = station.Place(kRailingOut, kCopingY);
    kit.Bar({foot.x, foot.z}, kBalusterHalfWidth, foot.y, kRailingY - 1, Iron, false);
}

}  // namespace

bool TakesRailing(const Shape& shape) {
    const int paved = shape.Count(Column::Top), open = shape.Count(Column::Open);
    return shape.stratum == Stratum::Quay && open > 0 && paved + open == 4;
}

void BuildRailing(Kit& kit, const Octant& octant) {
    if (!HasQuayEdge(octant)) return;
    const std::vector<Station> path = QuayPath(octant);
    kit.Sweep(Rail(kRailingY, 3), path);
    kit.Sweep(Rail((kCopingY + kRailingY) / 2, 2), path);
    kit.Extrude(kEndPost, -kHalf, -kHalf + kPostHalfWidth);
    BuildBaluster(kit, SquareAt(-kHalf / 2));
    if (!kit.mirrored()) BuildBaluster(kit, path.back());
}

}  // namespace Vellmark::Architecture

// A quay is a little wider than the houses on it, so that they stand on a ledge.
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kLipY = kCopingY - 16;
constexpr float kBatter = 7;

// It ends on the water line, where the shoreline looks for its edge.
constexpr Knot kSeaWall[]{{kQuayWallOut, kHalf, Masonry}, {kQuayWallOut + kBatter, kWaterY}};

constexpr Knot kCopedWall[]{{-2, kPavementY, Stone, Shade::Light},
                            {0, kCopingY, Stone},
                            {kCopingOut, kCopingY, Stone},
                            {kCopingOut, kLipY, Stone},
                            {kQuayWallOut, kLipY - 2, Masonry, Shade::Medium},
                            {kQuayWallOut, -kHalf}};

// On the way round a corner, of which each octant has half.
Station RoundingAt(float degrees) {
    const float2 facing(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return {(facing - 1.0f) * kQuayRounding, facing, facing};
}

}  // namespace

bool HasQuayEdge(const Octant& octant) {
    if (octant.stratum() == Stratum::Houses) return false;
    const auto isGround = octant.stratum() == Stratum::Sea ? HasUpper : HasLower;
    return isGround(octant.own()) && !isGround(octant.ahead());
}

// Quays that only touch at a corner would overlap there, so they join in a neck.
Octant AlongQuay(const Octant& octant) {
    if (HasQuayEdge(octant.innerCorner())) return octant.innerCorner();
    return HasQuayEdge(octant.straightOn()) ? octant.straightOn() : octant.roundCorner();
}

std::vector<Station> QuayPath(const Octant& octant) {
    if (HasQuayEdge(octant.innerCorner())) return {kSeam, kInnerMitre};
    if (HasQuayEdge(octant.straightOn())) return {kSeam, kCentre};
    return {kSeam, RoundingAt(0), RoundingAt(22.5f), RoundingAt(45)};
}

void BuildQuay(Kit& kit, const Octant& octant) {
    kit.PaintAs(Block::Lower);
    if (octant.isPavement() && octant.cover() == Cover::Plain) kit.Floor(kPavementY, Paving);
    if (!HasQuayEdge(octant)) return;
    kit.Sweep(octant.stratum() == Stratum::Sea ? Profile(kSeaWall) : kCopedWall, QuayPath(octant));
}

}  // namespace Vellmark::Architecture

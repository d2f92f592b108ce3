#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kCornerInset = 4;

constexpr Knot kPlinth[]{{-1, kPlinthY, DarkPlaster},
                         {kPlinthOut, kPlinthY - 4, DarkPlaster},
                         {kPlinthOut, kPavementY, DarkPlaster, Shade::Light}};

bool HasPlinth(const Octant& octant) {
    return octant.stratum() == Stratum::Quay && octant.own() == Column::Solid &&
           octant.ahead() != Column::Solid;
}

bool TurnsCorner(const Octant& octant, OctantTest hasWall) {
    return hasWall(octant) && hasWall(octant.roundCorner());
}

void BuildPanel(Kit& kit, float seamY, float toZ) {
    kit.Flat({{0, 0, -kHalf}, {0, seamY, -kHalf}, {0, seamY, toZ}, {0, 0, toZ}}, kRight, Plaster);
}

// Where a corner does not go on through the floor, it comes to a point there, as whatever it meets
// does; its normals keep it round.
void BuildEasedCorner(Kit& kit, float seamY, bool goesOn) {
    const float3 diagonal = Normalized(float3(1, 0, 1));
    const float floorInset = goesOn ? kCornerInset : 0;
    const Kit::Vertex strip[]{{{0, 0, -kCornerEasing}, kRight},
                              {{0, seamY, -kCornerEasing}, kRight},
                              {{-kCornerInset, seamY, -kCornerInset}, diagonal},
                              {{-floorInset, 0, -floorInset}, diagonal}};
    kit.Face(strip, Plaster);
}

void BuildWall(Kit& kit, const Octant& octant, OctantTest hasWall, float seamY) {
    if (!hasWall(octant)) return;
    if (!TurnsCorner(octant, hasWall)) return BuildPanel(kit, seamY, 0);
    BuildPanel(kit, seamY, -kCornerEasing);
    BuildEasedCorner(kit, seamY,
                     TurnsCorner(octant, HasLowerWall) && TurnsCorner(octant, HasUpperWall));
}

}  // namespace

bool HasLowerWall(const Octant& octant) {
    return octant.stratum() == Stratum::Houses && HasLower(octant.own()) &&
           !HasLower(octant.ahead());
}

bool HasUpperWall(const Octant& octant) {
    return octant.stratum() != Stratum::Sea && HasUpper(octant.own()) && !HasUpper(octant.ahead());
}

void BuildWalls(Kit& kit, const Octant& octant) {
    kit.PaintAs(Block::Lower);
    BuildWall(kit, octant, HasLowerWall, -kHalf);
    kit.PaintAs(Block::Upper);
    BuildWall(kit, octant, HasUpperWall, kHalf);
    BuildBand(kit, octant, HasPlinth, kPlinth);
}

}  // namespace Vellmark::Architecture

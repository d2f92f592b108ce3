#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kCornerInset = 3;

constexpr Knot kPlinth[]{{-1, kPlinthY, DarkPlaster},
                         {kPlinthOut, kPlinthY - 4, DarkPlaster},
                         {kPlinthOut, kPavementY, DarkPlaster, Shade::Light}};

// Covers the joint between two colours.
constexpr Knot kStringCourse[]{{-kCornerInset, 10, Trim},
                               {6, 5, Trim},
                               {6, -4, Trim},
                               {-kCornerInset, -10, Trim, Shade::Medium}};

bool HasStringCourse(const Octant& octant) {
    return octant.twoTone() && octant.ahead() == Column::Open;
}

bool HasPlinth(const Octant& octant) {
    return octant.stratum() == Stratum::Quay && octant.own() == Column::Solid &&
           octant.ahead() != Column::Solid;
}

// Two houses that touch at a corner keep it sharp, or the light would show between them.
bool IsEased(const Octant& octant, OctantTest hasWall) {
    return hasWall(octant) && hasWall(octant.roundCorner()) && !hasWall(octant.innerCorner());
}

void BuildPanel(Kit& kit, float toY, float toZ, float fromZ = -kHalf) {
    kit.Flat({{0, 0, fromZ}, {0, toY, fromZ}, {0, toY, toZ}, {0, 0, toZ}}, kRight, Plaster);
}

// The strip between a panel and the corner, where the corner is cut back by `inset`.
void BuildCornerStrip(Kit& kit, float fromY, float fromInset, float toY, float toInset) {
    const float3 diagonal = Normalized(float3(1, 0, 1));
    const Kit::Vertex strip[]{{{0, fromY, -kCornerEasing}, kRight},
                              {{0, toY, -kCornerEasing}, kRight},
                              {{-toInset, toY, -toInset}, diagonal},
                              {{-fromInset, fromY, -fromInset}, diagonal}};
    kit.Face(strip, Plaster);
}

// Unless a corner goes on through the floor it comes to a point there, as whatever it meets does.
// Its normals keep it round all the same.
void BuildCorner(Kit& kit, const Octant& octant, float seamY) {
    const bool goesOn = IsEased(octant, HasLowerWall) && IsEased(octant, HasUpperWall);
    BuildPanel(kit, seamY, -kCornerEasing);
    BuildCornerStrip(kit, 0, goesOn ? kCornerInset : 0, seamY, kCornerInset);
}

// The face of an arch carries the wall straight on, down to its spring.
void BuildPier(Kit& kit) {
    BuildPanel(kit, -kHalf, -kCornerEasing);
    BuildPanel(kit, kSpringY, 0, -kCornerEasing);
    BuildCornerStrip(kit, kSpringY, 0, -kHalf, kCornerInset);
}

void BuildLowerWall(Kit& kit, const Octant& octant) {
    if (!IsEased(octant, HasLowerWall)) return BuildPanel(kit, -kHalf, 0);
    if (HasVault(octant.facing()) || HasVault(octant.roundCorner().facing())) return BuildPier(kit);
    BuildCorner(kit, octant, -kHalf);
}

void BuildUpperWall(Kit& kit, const Octant& octant) {
    if (!IsEased(octant, HasUpperWall)) return BuildPanel(kit, kHalf, 0);
    BuildCorner(kit, octant, kHalf);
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
    if (HasLowerWall(octant)) BuildLowerWall(kit, octant);
    kit.PaintAs(Block::Upper);
    if (HasUpperWall(octant)) BuildUpperWall(kit, octant);
    BuildBand(kit, octant, HasPlinth, kPlinth, DarkPlaster);
    BuildBand(kit, octant, HasStringCourse, kStringCourse, Trim);
}

}  // namespace Vellmark::Architecture

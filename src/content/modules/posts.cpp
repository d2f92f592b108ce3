// A post stands in the middle of its cell, which is under a corner of the block that it carries.
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kDiagonal = 0.70710678f;
// Sweeping a profile between these two turns one eighth of a column.
constexpr Station kEighth[]{{{0, 0}, {1, 0}, {1, 0}},
                            {{0, 0}, {kDiagonal, kDiagonal}, {kDiagonal, kDiagonal}}};

constexpr Knot kBrace[]{{-72, kBeamY, DarkWood},
                        {-54, kBeamY, DarkWood},
                        {-6, -62, DarkWood},
                        {-6, -80, DarkWood},
                        {-72, kBeamY}};

constexpr Knot kFooting[]{
    {kPostRadius, kCopingY + 22, Stone}, {16, kCopingY + 18, Stone}, {16, kPavementY}};

constexpr Knot kPileCollar[]{
    {kPostRadius, kWaterY + 46, Masonry}, {22, kWaterY + 40, Masonry}, {25, kWaterY}};

void BuildShaft(Kit& kit, float topY, float bottomY) {
    kit.Sweep(std::array{Knot{kPostRadius, topY, Wood}, Knot{kPostRadius, bottomY}}, kEighth);
}

void BuildFoot(Kit& kit, Stratum stratum) {
    // On a roof it sinks into the corner of the wall below.
    if (stratum == Stratum::Houses) {
        BuildShaft(kit, kHalf, kCorniceY);
        return kit.Sweep(std::array{Knot{kPostRadius, kCorniceY, Wood}, Knot{0, kCorniceY - 20}},
                         kEighth);
    }
    const Profile base = stratum == Stratum::Sea ? Profile(kPileCollar) : kFooting;
    BuildShaft(kit, kHalf, base[0].y);
    kit.Sweep(base, kEighth);
}

}  // namespace

void BuildPost(Kit& kit, const Octant& octant) {
    kit.PaintAs(Block::Lower);
    switch (octant.post()) {
        case Post::None: return;
        case Post::Shaft: return BuildShaft(kit, kHalf, -kHalf);
        case Post::Foot: return BuildFoot(kit, octant.stratum());
        case Post::Head:
            BuildShaft(kit, kBeamY, -kHalf);
            if (octant.own() == Column::Under && octant.beside() == Column::Open) {
                kit.Extrude(kBrace, -5, 5);
            }
    }
}

}  // namespace Vellmark::Architecture

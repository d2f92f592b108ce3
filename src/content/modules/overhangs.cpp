// The underside of a block. An arch is two halves, each of which rises from its wall to the middle
// of the block next to that wall; between them the ceiling is flat.
#include <algorithm>

#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr int kArchSteps = 5;
constexpr float kRingWidth = 15;
constexpr float kRingOut = 5;
constexpr float kBracketZ = -42, kBracketWidth = 16;

constexpr Knot kBeam[]{{0, 10, DarkWood},
                       {kPostRadius, 5, DarkWood},
                       {kPostRadius, kBeamY, DarkWood},
                       {-kPostRadius, kBeamY, DarkWood},
                       {-kPostRadius, 0}};

// The ring of an arch, where it runs on level.
constexpr Knot kLintel[]{
    {0, kRingWidth, Stone}, {kRingOut, kRingWidth, Stone}, {kRingOut, 0, Stone}, {0, 0}};

constexpr Knot kBracket[]{{2, 0, DarkWood},
                          {2, -96, DarkWood},
                          {-14, -92, DarkWood},
                          {-24, -52, DarkWood},
                          {-52, -28, DarkWood},
                          {-98, -18, DarkWood},
                          {-102, 0}};

bool HasOpenEdge(const Octant& octant) {
    return octant.own() == Column::Under && !HasUpper(octant.ahead());
}

bool HasBeam(const Octant& octant) {
    return HasOpenEdge(octant) && octant.support() != Support::Arch;
}

bool HasLintel(const Octant& octant) {
    return HasOpenEdge(octant) && octant.support() == Support::Arch && !HasVault(octant) &&
           !HasVault(octant.roundCorner());
}

// From the spring to the crown, `depth` into the masonry.
std::array<Knot, kArchSteps + 1> ArchCurve(float depth) {
    std::array<Knot, kArchSteps + 1> curve;
    for (int step = 0; step <= kArchSteps; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / kArchSteps;
        curve[step] = {-kHalf + (kHalf - kRingWidth + depth) * std::cos(angle),
                       kSpringY + (depth - kSpringY) * std::sin(angle), Stone, Shade::None, true};
    }
    return curve;
}

// The vault with the ledge that it springs from, fanning out from the top of the wall.
std::vector<Knot> Haunch() {
    std::vector<Knot> haunch{{0, 0, Stone}, {0, kSpringY, Stone}};
    for (const Knot& knot : ArchCurve(0)) haunch.push_back(knot);
    haunch[2].smooth = false;
    return haunch;
}

void BuildArchRing(Kit& kit) {
    const auto inner = ArchCurve(0);
    auto outer = ArchCurve(kRingWidth);
    for (int i = 0; i < kArchSteps; ++i) {
        kit.Cap(std::array{inner[i], inner[i + 1], outer[i + 1], outer[i]}, kRingOut, 1, Stone);
    }
    std::ranges::reverse(outer);
    kit.Sweep(outer, kCentre, SquareAt(kRingOut));
    kit.Sweep(Profile(Haunch()).subspan(1), kCentre, SquareAt(kRingOut));
}

void BuildVault(Kit& kit, const Octant& octant) {
    const std::vector<Knot> haunch = Haunch();
    // Its back shows only where it rises above a pavement.
    const Profile shown = Profile(haunch).subspan(octant.facing().isPavement() ? 0 : 1);
    if (HasVault(octant.roundCorner())) return kit.Sweep(shown, kSeam, kOuterMitre);
    kit.Sweep(shown, kSeam, kCentre);
    if (!HasVault(octant.straightOn())) kit.Cap(haunch, 0, 1, Plaster);
    if (octant.beside() == Column::Open) BuildArchRing(kit);
}

}  // namespace

bool HasVault(const Octant& octant) {
    return octant.support() == Support::Arch && HasLower(octant.ahead());
}

void BuildOverhang(Kit& kit, const Octant& octant) {
    if (octant.own() != Column::Under) return;
    kit.PaintAs(Block::Upper);
    if (HasVault(octant)) return BuildVault(kit, octant);

    const bool arched = octant.support() == Support::Arch;
    if (!HasVault(octant.roundCorner())) kit.Ceiling(0, arched ? Stone : Wood);
    BuildBand(kit, octant, HasBeam, kBeam, DarkWood);
    BuildBand(kit, octant, HasLintel, kLintel, Stone);
    if (HasLower(octant.ahead())) kit.Extrude(kBracket, kBracketZ, kBracketZ + kBracketWidth);
}

}  // namespace Vellmark::Architecture

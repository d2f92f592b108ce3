// Over each column a roof is a hip, one straight slope or a valley, as it is level towards none,
// one or both of its neighbours. An octant builds the slope that runs along x.
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kThickness = 11;
constexpr Knot kCappingFoot{-kHalf + 10, 107, RoofTiles, Shade::Light};

constexpr Knot kPitched[]{{-kHalf, kRidgeY, Ridge},
                          {-kHalf + 7, kRidgeY - 3, Ridge, Shade::None, true},
                          kCappingFoot,
                          {}};
constexpr Knot kLowerLeanTo[]{{-kHalf, kLeanToRise, LowTiles}, {}};
constexpr Knot kUpperLeanTo[]{{-kHalf, kLeanToRise, LowTiles}, {0, 2 * kLeanToRise}};

// The tiles flare out over a boxed cornice.
constexpr Knot kEave[]{{0, 0, RoofTiles},
                       {kEaveOut, kEaveY, Ridge},
                       {kEaveOut - 1, kEaveY - 7, Trim},
                       {9, kEaveY - 9, Trim, Shade::Light},
                       {-2, kCorniceY, Trim, Shade::Light}};

Profile SlopeOf(const Octant& octant) {
    if (octant.cover() != Cover::LeanTo) return kPitched;
    return octant.climbs() ? Profile(kUpperLeanTo) : kLowerLeanTo;
}

float ApexY(const Octant& octant) {
    return octant.cover() == Cover::LeanTo ? kLeanToRise : kApexY;
}

float CentreY(const Octant& octant) {
    return SlopeOf(octant).back().y;
}

// The wall under the roof's edge, from `fromZ` to the centre.
void BuildGableWall(Kit& kit, const Octant& octant, float fromZ) {
    const float centreY = CentreY(octant);
    const float fromY =
        octant.levelAhead() ? Lerp(centreY, ApexY(octant), -fromZ / kHalf) : centreY;
    if (fromY == 0) return;
    kit.Flat({{0, 0, fromZ}, {0, fromY, fromZ}, {0, centreY, 0}, {0, 0, 0}}, kRight, Plaster);
}

// The wall ahead turns away at an eased corner, and would leave the roof's edge open.
bool MeetsCorner(const Octant& octant) {
    return octant.ahead() == Column::Solid && !HasUpper(octant.across());
}

// The edge and the underside of a slope where it reaches past its gable.
void BuildVerge(Kit& kit, const Octant& octant) {
    const Profile slope = SlopeOf(octant);
    const Knot head = slope[slope.size() - 2], foot = slope.back();
    const Knot underHead{-kHalf, ApexY(octant) - kThickness, Trim, Shade::Medium};
    const Knot underFoot{0, foot.y - kThickness, Trim, Shade::Medium};
    const Knot crown{-kHalf, head.y};
    kit.Cap(std::array{head, foot, underFoot, underHead, crown}, kVergeOut, 1, Trim);
    if (slope.size() > 2) kit.Cap(std::array{crown, slope[0], slope[1], head}, kVergeOut, 1, Ridge);

    const Knot end = HasEave(octant) ? Knot{kEave[4].out, kCorniceY, Trim} : Knot{0, foot.y, Trim};
    kit.Sweep(std::array{end, underFoot, underHead}, kCentre, SquareAt(kVergeOut));
}

void BuildEave(Kit& kit, const Octant& octant, bool verge) {
    if (!verge || !HasEave(octant) || HasLower(octant.beside())) {
        return BuildBand(kit, octant, HasEave, kEave);
    }
    kit.Sweep(kEave, kSeam, SquareAt(kVergeOut));
    kit.Cap(kEave, kVergeOut, 1, Trim);
}

// Half of the roll that covers a hip.
void BuildHipRoll(Kit& kit, const Octant& octant) {
    constexpr float kWidth = 9, kHeight = 6;
    const auto crest = [](const Knot& at, float lift) {
        return float3(at.out, at.y + lift, at.out);
    };
    const auto edge = [](const Knot& at) { return float3(at.out, at.y, at.out - kWidth); };
    const Profile slope = SlopeOf(octant);
    const Knot head = slope[slope.size() - 2], foot = slope.back(), tip = kEave[1];
    const bool pitched = slope.size() > 2;
    const bool flares = HasEave(octant) && HasEave(octant.roundCorner());
    const float3 footCrest = crest(foot, flares ? kHeight : 0);
    if (pitched) {
        kit.Flat({crest(head, kHeight), edge(head), edge(foot), footCrest}, kUp, Ridge);
    } else if (flares) {
        kit.Flat({crest(head, 0), edge(foot), footCrest}, kUp, Ridge);
    }
    if (!flares) return;
    kit.Flat({footCrest, edge(foot), edge(tip), crest(tip, kHeight)}, kUp, Ridge);
    kit.Flat({crest(tip, kHeight), edge(tip), crest(tip, 0)}, kRight, Ridge);
}

}  // namespace

bool HasTiles(const Octant& octant) {
    return octant.isRoof() && octant.cover() != Cover::Terrace;
}

bool HasEave(const Octant& octant) {
    return HasTiles(octant) && !octant.levelAhead() && !HasLower(octant.ahead());
}

bool HasGable(const Octant& octant) {
    return HasTiles(octant) && octant.levelAhead() &&
           (octant.ahead() == Column::Open || octant.coverAhead() == Cover::Terrace);
}

void BuildRoof(Kit& kit, const Octant& octant) {
    if (!HasTiles(octant)) return;
    kit.PaintAs(Block::Lower);
    if (HasGable(octant)) BuildGableWall(kit, octant, -kHalf);
    if (MeetsCorner(octant)) BuildGableWall(kit, octant, -kCornerEasing);
    if (octant.levelAhead() && !octant.levelBeside()) return;

    const bool verge = HasGable(octant.roundCorner());
    const Station from = octant.levelAhead() ? kOuterMitre : kSeam;
    const Station to = octant.levelBeside() ? SquareAt(verge ? kVergeOut : 0) : kOuterMitre;
    kit.Sweep(SlopeOf(octant), from, to);
    BuildEave(kit, octant, verge);
    if (verge) BuildVerge(kit, octant);
    if (!octant.levelBeside() && !octant.climbs()) BuildHipRoll(kit, octant);
}

}  // namespace Vellmark::Architecture

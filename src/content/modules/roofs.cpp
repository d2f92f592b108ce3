// Over each column a roof is a hip, one straight slope or a valley, as it is level towards none,
// one or both of its neighbours. An octant builds the slope that runs along x.
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kThickness = 11;
constexpr float kRollWidth = 9, kRollHeight = 6;

// The capping of the ridge, then the tiles.
constexpr Knot kPitched[]{{-kHalf, kRidgeY, Ridge},
                          {-kHalf + 7, kRidgeY - 3, Ridge, Shade::None, true},
                          {-kHalf + 10, 107, RoofTiles, Shade::Light},
                          {0, 0}};
constexpr Knot kLowerLeanTo[]{{-kHalf, kLeanToRise, LowTiles}, {0, 0}};
constexpr Knot kUpperLeanTo[]{{-kHalf, kLeanToRise, LowTiles}, {0, 2 * kLeanToRise}};

// Along the top of a lean-to.
constexpr Knot kFlashing[]{{-13, 2 * kLeanToRise - 6, Ridge, Shade::Light},
                           {-8, 2 * kLeanToRise + 4, Ridge, Shade::None, true},
                           {0, 2 * kLeanToRise + 6, Ridge},
                           {0, 2 * kLeanToRise}};

constexpr Knot kEaveTip{kEaveOut, kEaveY, Ridge};
constexpr Knot kCorniceFoot{-2, kCorniceY, Trim, Shade::Light};

// The tiles flare out over a boxed cornice.
constexpr std::array<Knot, 6> Eave(Surface tiles) {
    return {{{0, 0, tiles},
             kEaveTip,
             {kEaveOut - 1, kEaveY - 7, Trim},
             {11, kEaveY - 9, Trim, Shade::Light},
             {7, kCorniceY + 1, Trim},
             kCorniceFoot}};
}

struct Slope {
    Profile profile;
    float apexY;  // of the tiles, were they to reach the block's centre

    bool capped() const { return profile.size() > 2; }
    // The two ends of the tiles.
    const Knot& head() const { return profile[profile.size() - 2]; }
    const Knot& foot() const { return profile.back(); }
};

Slope SlopeOf(const Octant& octant) {
    if (octant.cover() != Cover::LeanTo) return {kPitched, kApexY};
    return {octant.climbs() ? kUpperLeanTo : kLowerLeanTo, kLeanToRise};
}

// It stops short within the verge: on a crooked plot it would otherwise show through the tiles.
void BuildGableWall(Kit& kit, const Slope& slope) {
    constexpr float kShort = kThickness / 2;
    const float centreY = slope.foot().y;
    const float3 foot = centreY > 0 ? float3(0, centreY - kShort, 0) : float3(0, 0, -kShort);
    kit.Flat({{0, 0, -kHalf}, {0, slope.apexY - kShort, -kHalf}, foot, {0, 0, 0}}, kRight, Plaster);
}

// Where the wall ahead turns away at an eased corner, it would leave the roof's edge open.
void CloseBesideCorner(Kit& kit, const Octant& octant, const Slope& slope) {
    if (octant.ahead() != Column::Solid || HasUpper(octant.across())) return;
    const float centreY = slope.foot().y;
    const float y = Lerp(centreY, slope.apexY, octant.levelAhead() ? kCornerEasing / kHalf : 0);
    if (y == 0) return;
    kit.Flat({{0, 0, -kCornerEasing}, {0, y, -kCornerEasing}, {0, centreY, 0}, {0, 0, 0}}, kRight,
             Plaster);
}

// The edge and the underside of a slope where it reaches past its gable.
void BuildVerge(Kit& kit, const Slope& slope, bool eave) {
    const Knot crown{-kHalf, slope.head().y};
    const Knot underHead{-kHalf, slope.apexY - kThickness, Trim, Shade::Medium};
    const Knot underFoot{0, slope.foot().y - kThickness, Trim, Shade::Medium};
    kit.Cap(std::array{slope.head(), slope.foot(), underFoot, underHead, crown}, kVergeOut, 1,
            Trim);
    if (slope.capped()) {
        kit.Cap(std::array{crown, kPitched[0], kPitched[1], kPitched[2]}, kVergeOut, 1, Ridge);
    }
    kit.Sweep(std::array{underFoot, underHead}, kCentre, SquareAt(kVergeOut));

    // With an eave this is the back of the cornice, which reaches into the wall's eased corner.
    const Knot end = eave ? kCorniceFoot : Knot{0, slope.foot().y, Trim};
    kit.Sweep(std::array{end, underFoot}, SquareAt(eave ? -3 : 0), SquareAt(kVergeOut));
}

void BuildEave(Kit& kit, const Octant& octant, const Slope& slope, bool verge) {
    const auto eave = Eave(slope.head().surface);
    if (!verge || HasLower(octant.beside())) return BuildBand(kit, octant, HasEave, eave, Trim);
    kit.Sweep(eave, kSeam, SquareAt(kVergeOut));
    kit.Cap(eave, kVergeOut, 1, Trim);
}

// Half of the roll that covers a hip, or the joint with another house's roof. It runs from the
// capping to the eave, and tapers to nothing where there is no such thing to end on.
void BuildRoll(Kit& kit, const Slope& slope, const Station& along, bool eave) {
    if (!slope.capped() && !eave) return;
    const auto crest = [&](const Knot& at, float lift) { return along.Place(at.out, at.y + lift); };
    const auto edge = [&](const Knot& at) { return crest(at, 0) - kForward * kRollWidth; };
    const Knot &head = slope.head(), &foot = slope.foot();
    const float3 footCrest = crest(foot, eave ? kRollHeight : 0);
    const float3 headCrest =
        slope.capped() ? crest({head.out - 2, head.y + 2}, kRollHeight) : crest(head, 0);
    const float3 headEdge = slope.capped() ? edge(head) : headCrest;
    const float3 footEdge = eave ? edge(foot) : footCrest;
    kit.Flat({headCrest, headEdge, footEdge, footCrest}, kUp, Ridge);
    if (!eave) return;
    const float3 tipCrest = crest(kEaveTip, kRollHeight);
    kit.Flat({footCrest, footEdge, edge(kEaveTip), tipCrest}, kUp, Ridge);
    kit.Flat({tipCrest, edge(kEaveTip), crest(kEaveTip, 0)}, kRight, Ridge);
}

bool HasFlashing(const Octant& octant) {
    return octant.climbs() && octant.ahead() == Column::Solid;
}

void BuildFlashing(Kit& kit, const Octant& octant, bool verge) {
    if (!verge) return BuildBand(kit, octant, HasFlashing, kFlashing, Ridge);
    kit.Sweep(kFlashing, kSeam, SquareAt(kVergeOut + 1));
    kit.Cap(kFlashing, kVergeOut + 1, 1, Ridge);
}

void BuildRolls(Kit& kit, const Octant& octant, const Slope& slope) {
    const Octant next = octant.straightOn();
    if (!octant.levelBeside()) {
        BuildRoll(kit, slope, kOuterMitre, HasEave(octant) && HasEave(octant.roundCorner()));
    } else if (slope.capped() && HasTiles(next) && !octant.oneRoofBeside() && !next.levelAhead()) {
        BuildRoll(kit, slope, kCentre, HasEave(octant) && HasEave(next));
    }
}

}  // namespace

bool HasTiles(const Octant& octant) {
    return octant.isRoof() && octant.cover() != Cover::Terrace;
}

bool HasEave(const Octant& octant) {
    return HasTiles(octant) && !octant.levelAhead() && !HasLower(octant.ahead()) &&
           !HasVault(octant.facing());
}

bool HasGable(const Octant& octant) {
    return HasTiles(octant) && octant.levelAhead() &&
           (octant.ahead() == Column::Open || octant.coverAhead() == Cover::Terrace);
}

void BuildRoof(Kit& kit, const Octant& octant) {
    if (!HasTiles(octant)) return;
    kit.PaintAs(Block::Lower);
    const Slope slope = SlopeOf(octant);
    if (HasGable(octant)) BuildGableWall(kit, slope);
    CloseBesideCorner(kit, octant, slope);
    if (octant.levelAhead() && !octant.levelBeside()) return;

    const bool verge = HasGable(octant.roundCorner());
    const Station from = octant.levelAhead() ? kOuterMitre : kSeam;
    const Station to = octant.levelBeside() ? SquareAt(verge ? kVergeOut : 0) : kOuterMitre;
    kit.Sweep(slope.profile, from, to);
    if (HasEave(octant)) BuildEave(kit, octant, slope, verge);
    if (HasFlashing(octant)) BuildFlashing(kit, octant, verge);
    if (verge) BuildVerge(kit, slope, HasEave(octant));
    BuildRolls(kit, octant, slope);
}

}  // namespace Vellmark::Architecture

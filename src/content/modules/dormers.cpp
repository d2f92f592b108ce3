/*
 * Decides where a dormer may stand on a roof and builds it: front wall, cheek, window and a small
 * roof of its own. All of it lies at z up to 0, so it is half a dormer, which a mirrored half
 * completes. Back edges are put on the main slope by OnSlope.
 */
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kFront = -12;
constexpr float kHalfWidth = 38;
constexpr float kCheekY = 72;
constexpr float kCrestY = 106;
constexpr float kOverhang = 8;

// The point of the main roof at that height.
float3 OnSlope(float y, float z) {
    return {-y * kHalf / kApexY, y, z};
}

void BuildWindow(Kit& kit) {
    const auto pane = [&](float out, float fromZ, float toZ, float fromY, float toY,
                          Surface glass) {
        const float x = kFront + out;
        kit.Flat({{x, fromY, fromZ}, {x, toY, fromZ}, {x, toY, toZ}, {x, fromY, toZ}}, kRight,
                 glass);
    };
    // The glass lies 1 in front of the trim, which shows round it as a frame 5 wide. Stopping at z
    // = -2 leaves a bar 4 wide between the mirrored panes.
    pane(2, -27, 0, 18, 70, Trim);
    pane(3, -22, -2, 23, 65, Glass);
}

}  // namespace

bool TakesDormer(const Octant& octant) {
    const auto hasFreeSlope = [](const Octant& half) {
        return HasEave(half) && half.cover() == Cover::Plain && half.ahead() == Column::Open;
    };
    return octant.oneRoofBeside() && hasFreeSlope(octant) && hasFreeSlope(octant.straightOn());
}

void BuildDormer(Kit& kit) {
    // The main roof's height at the front wall, less 1 so that the wall's foot sinks into the
    // slope and leaves no gap.
    const float sillY = -kFront * kApexY / kHalf - 1;
    const float3 sill{kFront, sillY, -kHalfWidth}, shoulder{kFront, kCheekY, -kHalfWidth};
    kit.Flat({{kFront, sillY, 0}, sill, shoulder, {kFront, kCrestY - 2, 0}}, kRight, Plaster);
    kit.Flat({sill, shoulder, OnSlope(kCheekY, -kHalfWidth)}, -kForward, Plaster);
    BuildWindow(kit);

    // This gives y 66 at z -46. On the line up to the crest the roof passes z -38 at about y 73,
    // just clear of the shoulder at 72.
    const float eaveY = kCheekY - kOverhang + 2, eaveZ = -kHalfWidth - kOverhang;
    const float3 crest{kFront + kOverhang, kCrestY, 0}, eave{kFront + kOverhang, eaveY, eaveZ};
    const float3 drop{0, -8, 0};
    kit.Flat({crest, OnSlope(kCrestY, 0), OnSlope(eaveY, eaveZ), eave}, kUp, RoofTiles);
    kit.Flat({crest, eave, eave + drop, crest + drop}, kRight, Trim);
    kit.Flat({eave, OnSlope(eaveY, eaveZ), eave + drop}, -kForward, Ridge);
    // The underside drops by 8 at the front but meets the roof's own edge at the back, so the slab
    // is a wedge and its side above a triangle.
    kit.Flat({crest + drop, eave + drop, OnSlope(eaveY, eaveZ), OnSlope(kCrestY, 0)}, -kUp, Trim);
}

}  // namespace Vellmark::Architecture

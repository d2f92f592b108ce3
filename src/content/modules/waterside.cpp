// What breaks up a long quay wall. Each stands at the middle of a cell on the lowest level.
#include "content/modules/parts.h"

namespace Vellmark::Architecture {
namespace {

using enum Surface;

constexpr float kMouthOut = 32;
constexpr float kMouthRadius = 32, kRimRadius = 46;
constexpr float kMouthSpringY = kWaterY + 42;
constexpr int kMouthSteps = 3;

constexpr float kPileOut = 44, kPileZ = -46, kPileHalfWidth = 8;

// Step 0 is at the water, and the last at the crown.
float3 OnMouth(int step, float radius, float out) {
    // Step 0 lies straight below step 1, which makes the upright side of the mouth. With three
    // arch steps, steps 1 to 4 stand at 0, 30, 60 and 90 degrees.
    if (step == 0) return {out, kWaterY, -radius};
    const float angle = kPi / 2 * static_cast<float>(step - 1) / kMouthSteps;
    return {out, kMouthSpringY + radius * std::sin(angle), -radius * std::cos(angle)};
}

}  // namespace

// The pieces meet at the middle of the cell, so the octant straight on must have a quay edge as
// well.
bool TakesWaterside(const Octant& octant) {
    return octant.stratum() == Stratum::Sea && HasQuayEdge(octant) &&
           HasQuayEdge(octant.straightOn());
}

void BuildCulvert(Kit& kit) {
    constexpr float kRimOut = kMouthOut + 4;
    // Runs to kMouthSteps inclusive: one upright piece and three of the arch, the last ending at
    // step 4, the crown.
    for (int i = 0; i <= kMouthSteps; ++i) {
        const auto strip = [&](float radius0, float out0, float radius1, float out1,
                               float3 outward) {
            kit.Flat({OnMouth(i, radius0, out0), OnMouth(i + 1, radius0, out0),
                      OnMouth(i + 1, radius1, out1), OnMouth(i, radius1, out1)},
                     outward, Stone);
        };
        strip(kMouthRadius, kMouthOut, kRimRadius - 2, kRimOut, kRight);
        // Slopes the rim from its raised face back to the quay wall, over the last 2 of its
        // radius.
        strip(kRimRadius - 2, kRimOut, kRimRadius, kQuayWallOut, kUp - kForward);
        // A fan of triangles about the middle of the waterline fills the opening.
        kit.Flat({{kMouthOut, kWaterY, 0},
                  OnMouth(i, kMouthRadius, kMouthOut),
                  OnMouth(i + 1, kMouthRadius, kMouthOut)},
                 kRight, Black);
    }
    // The mouth's straight-edged outline is about 29 above the spring at z -11, which is where
    // this bar ends.
    kit.Bar({kMouthOut, -11}, 2, kWaterY, kMouthSpringY + kMouthRadius - 3, Slate, true);
}

void BuildFender(Kit& kit) {
    constexpr float kWaleY = kHalf - 34;
    kit.Bar({kPileOut, kPileZ}, kPileHalfWidth, kWaterY, kHalf, DarkWood, true);
    // The beam's face lies at 37, 1 inside the pile's near side at 36, so no gap shows between
    // them. The profile is left open towards the quay wall.
    constexpr Knot kWale[]{{kQuayWallOut, kWaleY + 14, Wood},
                           {kPileOut - kPileHalfWidth + 1, kWaleY + 14, Wood},
                           {kPileOut - kPileHalfWidth + 1, kWaleY, Wood},
                           {kQuayWallOut, kWaleY}};
    kit.Sweep(kWale, SquareAt(kPileZ - 30), kCentre);
    // Closes the beam's outer end; the other end is at the centre, where it needs no cap.
    kit.Cap(kWale, kPileZ - 30, -1, Wood);
}

}  // namespace Vellmark::Architecture

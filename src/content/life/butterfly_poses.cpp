/*
 * Models one butterfly in three poses that differ in pitch, wing rise and beat. The body is added
 * once and keeps still; feelers and wings are built for the right and mirrored to the left through
 * the placement. Placement and beat apply to whatever is added next, so their order against the
 * Add calls matters.
 */
#include "content/life/butterfly_poses.h"

#include "content/life/figure.h"

namespace Vellmark::Life {
namespace {

constexpr Color kBody = Rgb(0x3D3540);
// These take the tint.
constexpr Color kWingRoot = Rgb(0xD0B8A8, 0);
constexpr Color kWing = Rgb(0xFFFFFF, 0);
constexpr Color kWingEdge = Rgb(0x70585E, 0);

constexpr float3 kForewing[] = {{8, 0, 22},  {26, 0, 42}, {48, 0, 52}, {61, 0, 46},
                                {62, 0, 30}, {51, 0, 9},  {30, 0, -2}};
// Lies one below the forewing, so that the two do not share a plane where they overlap near the
// root.
constexpr float3 kHindwing[] = {{30, -1, 2},   {45, -1, -9},  {47, -1, -25},
                                {36, -1, -39}, {19, -1, -40}, {6, -1, -22}};

void AddWing(Figure& butterfly, std::span<const float3> outline) {
    constexpr float kShareWithinEdge = 0.87f;
    std::vector<float3> inner(outline.begin(), outline.end());
    // Shrinks towards the root at the origin: (48, 0, 52) becomes (41.76, 0, 45.24), and the strip
    // left over is the dark edge.
    for (float3& point : inner) point *= kShareWithinEdge;
    butterfly.AddFan(float3(0), inner, kWingRoot, kWing);
    butterfly.AddBand(inner, outline, kWingEdge);
}

MeshPtr MakeButterfly(float pitch, float wingRise, const Wingbeat& beat) {
    const float4x4 body = Trs(float3(0), AxisRotation(kRight, -pitch), float3(1));
    Figure butterfly;
    butterfly.placement = body;
    butterfly.AddBall({0, -1, -4}, {5, 5, 22}, kBody, 6);
    butterfly.AddBall({0, 1, 20}, float3(5.5f), kBody, 6);
    for (const float side : {-1.0f, 1.0f}) {
        butterfly.beat = {};
        butterfly.placement = OnSide(side) * body;
        butterfly.AddLoft(Figure::Axis::Z, 3,
                          {{{1, 3, 22}, float2(0.9f), kBody},
                           {{9, 13, 41}, float2(1.7f), kBody},
                           {{10, 14, 45}, float2(0), kBody}});
        butterfly.beat = beat;
        // Multiplied on the right, the rise acts before the pitch and the mirroring, so both wings
        // go up.
        butterfly.placement *= glm::mat4_cast(AxisRotation(kForward, wingRise));
        AddWing(butterfly, kForewing);
        AddWing(butterfly, kHindwing);
    }
    return butterfly.Finish();
}

}  // namespace

// The beat swings about the rise: flap covers 24 ± 52 degrees, from -28 to 76, while sit stays
// between 68 and 80.
ButterflyPoses::ButterflyPoses()
    : flap(MakeButterfly(20, 24, {.degrees = 52, .perSecond = 7})),
      sit(MakeButterfly(8, 74, {.degrees = 6, .perSecond = 0.6f, .resting = 0.5f})),
      sitFlap(MakeButterfly(8, 40, {.degrees = 32, .perSecond = 0.8f, .resting = 0.25f})) {}

}  // namespace Vellmark::Life

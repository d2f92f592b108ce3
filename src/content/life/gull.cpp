/*
 * Models a gull in seven poses from one set of parts. A Pose gives the body's rise and pitch, the
 * head and, if present, the feet and open wings; MakeGull turns it into a mesh, with the
 * right-hand parts mirrored to the left. Body and wings follow the pitched body frame, while head
 * and feet are given in the gull's own space, so that pitching the breast up leaves them in place.
 */
#include "content/life/gull.h"

#include <optional>

#include "content/life/figure.h"

namespace Vellmark::Life {
namespace {

using Axis = Figure::Axis;

constexpr Color kPlumage = Rgb(0xFBFAF5);
constexpr Color kMantle = Rgb(0xB4BFCC);
constexpr Color kUnderwing = Rgb(0xEEF0F2);
constexpr Color kWingTip = Rgb(0x3A4150);
constexpr Color kEye = Rgb(0x23262F);
constexpr Color kBill = Rgb(0xF8C23E);
constexpr Color kBillSpot = Rgb(0xE2543C);
constexpr Color kLegs = Rgb(0xF09A4A);

// How steeply the inner and the outer half of an open wing rise, in degrees.
struct OpenWings {
    // Both are measured from the body's level, not from each other: with 16 and -10 the wing
    // climbs to the wrist and droops beyond it.
    float arm, hand;
    Wingbeat beat;
};

struct Pose {
    float rise = 0;   // of the body
    float pitch = 0;  // degrees, breast up
    // The middle of the head in the gull's own space, not moved by rise or pitch.
    float3 head;
    float headTurn = 0;
    float tailWidth = 16;
    std::optional<float3> foot;      // the right one; tucked away without
    std::optional<OpenWings> wings;  // folded without
};

float4x4 BodyFrame(const Pose& pose) {
    // The rise is applied after the pitch, so it lifts straight up however steep the body is.
    return Trs(pose.rise * kUp, AxisRotation(kRight, -pose.pitch), float3(1));
}

void AddBody(Figure& gull, const Pose& pose) {
    // In flight the body is slimmer, 31.92 instead of 38 at its widest, and the tail lies lower.
    const float plump = pose.wings ? 0.84f : 1;
    const float tail = pose.wings ? 4 : 16;
    gull.placement = BodyFrame(pose);
    gull.AddLoft(Axis::Z, 8,
                 {{{0, tail, -116}, {0, 0}, kPlumage},
                  {{0, tail, -110}, {pose.tailWidth, 3}, kPlumage},
                  {{0, 0.55f * tail, -72}, {18, 12}, kPlumage},
                  {{0, 2, -38}, plump * float2(31, 28), kMantle, kPlumage},
                  {{0, -1, 0}, plump * float2(38, 38), kPlumage},
                  {{0, 0, 32}, plump * float2(36, 37), kPlumage},
                  {{0, 3, 55}, plump * float2(24, 26), kPlumage},
                  {{0, 6, 65}, {0, 0}, kPlumage}});
}

void AddHead(Figure& gull, const Pose& pose) {
    // The neck starts inside the body, so its root must follow the pitch. It is transformed here
    // by hand because the neck is then added without a placement.
    const float3 nape = TransformPoint(BodyFrame(pose), {0, 6, 32});
    gull.placement = float4x4(1);
    // Rings lie square to the loft's axis, so the neck runs along whichever way it reaches
    // further. Sitting, it goes 41 up and 10 forward and is upright; flying, it goes 6 up and 38
    // forward and runs along z.
    gull.AddLoft(pose.head.y - nape.y > pose.head.z - nape.z ? Axis::Y : Axis::Z, 8,
                 {{nape, {28, 28}, kPlumage},
                  {Lerp(nape, pose.head, 0.6f), {21, 22}, kPlumage},
                  {pose.head, {21, 21}, kPlumage}});

    gull.placement = Trs(pose.head, AxisRotation(kUp, pose.headTurn), float3(1));
    gull.AddBall({0, 0, 2}, {24, 25, 28}, kPlumage, 8);
    // With four sides, the underside is the lowest corner alone, which puts the spot beneath the
    // bill near its tip.
    gull.AddLoft(Axis::Z, 4,
                 {{{0, -3, 22}, {10, 10}, kBill},
                  {{0, -4, 42}, {6, 7}, kBill},
                  {{0, -6, 53}, {5, 8}, kBill, kBillSpot},
                  {{0, -11, 64}, {0, 0}, kBill}});
    for (const float side : {-1.0f, 1.0f}) gull.AddBall({side * 18, 7, 14}, float3(4.8f), kEye, 4);
}

// The black tips meet over the tail.
void AddFoldedWing(Figure& gull) {
    // Colours blend from ring to ring, so the close rings at -80, -86 and -90 keep the white band
    // and the start of the black tip crisp.
    gull.AddLoft(Axis::Z, 6,
                 {{{28, 8, 36}, {0, 0}, kMantle},
                  {{32, 9, 22}, {10, 19}, kMantle},
                  {{30, 11, -8}, {15, 28}, kMantle},
                  {{22, 14, -48}, {14, 23}, kMantle},
                  {{14, 20, -80}, {9, 14}, kMantle},
                  {{13, 22, -86}, {8, 12}, kPlumage},
                  {{12, 23, -90}, {7, 11}, kWingTip},
                  {{4, 33, -140}, {0, 0}, kWingTip}});
}

// Long and narrow, cranked at the wrist and swept back from there.
void AddOpenWing(Figure& gull, const OpenWings& wings) {
    constexpr float3 kShoulder{18, 12, 6};
    // An offset that rises by the angle; a positive sweep leads backwards, a negative one
    // forwards.
    const auto along = [](float degrees, float length, float sweep) {
        return AxisRotation(kForward, degrees) * float3(length, 0, -sweep);
    };
    // With an arm of 16 degrees the wrist lies near (96.8, 34.6, 20), ahead of the shoulder. The
    // hand's rings are measured from it.
    const float3 wrist = kShoulder + along(wings.arm, 82, -14);
    gull.beat = wings.beat;
    gull.beat.shoulder = float2(kShoulder);
    // The first ring lies 10 inside the shoulder, within the body, which hides the wing's open
    // end.
    gull.AddLoft(Axis::X, 6,
                 {{kShoulder - 10.0f * kRight, {36, 11}, kMantle, kUnderwing},
                  {kShoulder + along(wings.arm, 42, -7), {35, 8}, kMantle, kUnderwing},
                  {wrist, {34, 6}, kMantle, kUnderwing},
                  {wrist + along(wings.hand, 40, 9), {29, 4}, kMantle, kUnderwing},
                  {wrist + along(wings.hand, 76, 24), {21, 3}, kMantle, kUnderwing},
                  {wrist + along(wings.hand, 82, 27), {20, 3}, kWingTip},
                  {wrist + along(wings.hand, 110, 44), {11, 2}, kWingTip},
                  {wrist + along(wings.hand, 130, 64), {0, 0}, kWingTip}});
    // The leg may be added next, and would swing with the wing if the beat stayed set.
    gull.beat = {};
}

void AddLeg(Figure& gull, float3 hip, float3 foot) {
    // Runs down from hip to foot, and the loft works out its winding from that direction.
    gull.AddLoft(Axis::Y, 4, {{hip, {4.5f, 4.5f}, kLegs}, {foot, {3.5f, 3.5f}, kLegs}});
    gull.AddLoft(Axis::Z, 4,
                 {{foot + float3(0, 2, -5), {2, 3}, kLegs},
                  {foot + float3(3, 1, 20), {12, 2}, kLegs},
                  {foot + float3(3, 0, 26), {0, 0}, kLegs}});
}

MeshPtr MakeGull(const Pose& pose) {
    Figure gull;
    AddBody(gull, pose);
    AddHead(gull, pose);
    for (const float side : {-1.0f, 1.0f}) {
        gull.placement = OnSide(side) * BodyFrame(pose);
        if (pose.wings) {
            AddOpenWing(gull, *pose.wings);
        } else {
            AddFoldedWing(gull);
        }
        // Without the body frame, because the hip below is already taken through it and the foot
        // must stay level.
        gull.placement = OnSide(side);
        if (pose.foot) AddLeg(gull, TransformPoint(BodyFrame(pose), {13, -22, -4}), *pose.foot);
    }
    return gull.Finish();
}

MeshPtr MakeFlyingGull(const OpenWings& wings) {
    return MakeGull({.head = {0, 12, 70}, .tailWidth = 24, .wings = wings});
}

}  // namespace

// The feet are set to meet the ground: in stand they are at -48 and their undersides reach -49,
// just within the 0.05 below the origin. The poses without a foot show no legs, and glide has an
// empty beat, so its wings hold still.
GullPoses::GullPoses()
    : sit(MakeGull({.rise = -5, .head = {0, 42, 42}})),
      halfSit(MakeGull({.rise = 12,
                        .pitch = 10,
                        .head = {0, 72, 42},
                        .headTurn = 18,
                        .foot = float3(14, -40, 2)})),
      stand(MakeGull({.rise = 24,
                      .pitch = 20,
                      .head = {0, 98, 38},
                      .headTurn = -28,
                      .foot = float3(14, -48, 0)})),
      land(MakeGull({.rise = 14,
                     .pitch = 32,
                     .head = {0, 66, 56},
                     .tailWidth = 40,
                     .foot = float3(16, -38, 30),
                     .wings = OpenWings{42, 18, {.degrees = 24, .perSecond = 6}}})),
      flap(MakeFlyingGull({16, 6, {.degrees = 48, .perSecond = 5.5f}})),
      fly(MakeFlyingGull({18, -8, {.degrees = 32, .perSecond = 3.2f, .resting = 0.45f}})),
      glide(MakeFlyingGull({16, -10, {}})) {}

}  // namespace Vellmark::Life

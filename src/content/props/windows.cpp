// The largest town has thousands of windows, so each has about 20 triangles.
#include <cmath>

#include "content/props/joinery.h"
#include "content/props/templates.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;

constexpr float kFrameOut = 0.01f;
constexpr float kFrameWidth = 0.022f;
// The sill line that the family windows share. The flower box and the balcony take their heights
// from it, so they fit under each of the four styles, and moving it moves them all.
constexpr float kSillY = -0.17f;

void AddCasement(MeshKit& kit, const Opening& frame, int columns, int rows) {
    const Opening glass = frame.Inset(kFrameWidth);
    // Frame, glass and bars lie one kCoat apart, since surfaces in the same plane would flicker.
    // The frame is a full panel, and the glass before it leaves a border of 0.022 in view.
    AddPanel(kit, kFrameOut, frame, Trim);
    AddPanel(kit, kFrameOut + kCoat, glass, Glass);
    AddBars(kit, kFrameOut + 2 * kCoat, glass, columns, rows, Trim);
    AddLedge(kit, 0.04f, {frame.halfWidth + 0.015f, frame.bottom - 0.02f, frame.bottom + 0.005f},
             Trim);
}

void AddShutters(MeshKit& kit, const Opening& frame, Surface paint) {
    for (const float side : {-1.0f, 1.0f}) {
        // The leaf is hinged at the frame's edge and stands a little open: x grows from 0.01 at
        // the hinge to 0.024 at the outer edge. With a half width of 0.085 it covers z from 0.085
        // to 0.155, mirrored on the other side.
        const float hinge = side * frame.halfWidth, edge = hinge + side * 0.07f;
        // The leaf starts 0.012 above the frame's bottom to clear the sill, which rises 0.005
        // above it and juts out sideways under the hinge.
        const float low = frame.bottom + 0.012f, high = frame.top - 0.008f;
        kit.Face({{kFrameOut, low, hinge},
                  {kFrameOut, high, hinge},
                  {0.024f, high, edge},
                  {0.024f, low, edge}},
                 kRight, paint);
    }
}

void AddHoodedWindow(MeshKit& kit) {
    AddCasement(kit, {0.105f, kSillY, 0.16f}, 2, 2);
    // The hood starts at 0.155, below the frame's top at 0.16, so no wall shows between them.
    AddLedge(kit, 0.035f, {0.125f, 0.155f, 0.19f}, Trim);
}

void AddTallShutteredWindow(MeshKit& kit) {
    constexpr Opening frame{0.085f, kSillY, 0.17f};
    AddCasement(kit, frame, 1, 3);
    AddShutters(kit, frame, Green);
}

void AddArchedWindow(MeshKit& kit) {
    AddCasement(kit, {0.1f, kSillY, 0.2f, true}, 2, 2);
}

void AddCottageWindow(MeshKit& kit) {
    constexpr Opening frame{0.095f, kSillY, 0.1f};
    AddCasement(kit, frame, 2, 2);
    AddShutters(kit, frame, Blue);
}

Prop* SetIntoWall(TemplatePart window, MeshKit& kit, float halfHeight) {
    // The claim is centred on the origin and reaches equally far up and down. A window that stands
    // above its origin thus needs a larger half height, as the small one does with 0.2.
    return window.Show(kit)
        .Claim(Layer::InWall, {0, -halfHeight, -0.06f}, {0.02f, halfHeight, 0.06f})
        .Fit()
        .prop();
}

// What hangs round a window takes the room before it, so that a window has one such at most.
Prop* HangAtWindow(TemplatePart& part) {
    return part.Claim(Layer::Object, {0, -0.15f, -0.1f}, {0.08f, 0.1f, 0.1f}).Fit().prop();
}

}  // namespace

Prop* Window(const WorldMaterials& materials, int family, float priority) {
    // Indexed by family, so there must be a style for each of the kFamilyCount families. The
    // family is not checked here and must be from 0 to 3.
    constexpr void (*kStyles[kFamilyCount])(MeshKit&){AddHoodedWindow, AddTallShutteredWindow,
                                                      AddArchedWindow, AddCottageWindow};
    MeshKit kit;
    kStyles[family](kit);
    return SetIntoWall(TemplatePart(materials, "Window", priority).OnlyFor(family), kit, 0.16f);
}

// It stands above its origin, which cannot leave the cell, to clear a roof below.
Prop* SmallWindow(const WorldMaterials& materials) {
    MeshKit kit;
    AddCasement(kit, {0.085f, 0.02f, 0.21f}, 2, 1);
    return SetIntoWall(TemplatePart(materials, "Small window", Chance(0.8f)), kit, 0.2f);
}

// It sits on the bend in the middle of a gable, so it is a drum that reaches well into the wall.
Prop* Porthole(const WorldMaterials& materials, int family) {
    constexpr float kFront = 0.035f;
    const int sides = family % 2 == 0 ? 8 : 4;
    MeshKit kit;
    // The turn about z lays the upright lathe on its side, so that heights in the profile become
    // distances out of the wall, from -0.04 inside to 0.035 in front. The turn by 45 comes first,
    // about the drum's own axis: it swaps corners and sides of the square one, and leaves the
    // octagon as it was, since 360 / 8 = 45.
    kit.SetFrame(Trs(float3(0), AxisRotation(kForward, -90) * AxisRotation(kUp, 45), float3(1)));
    kit.Lathe({}, sides,
              {{0.09f, -0.04f, Trim}, {0.09f, kFront, Trim}, {0.062f, kFront, Glass}, {0, kFront}});
    return TemplatePart(materials, "Porthole", kAlways)
        .OnlyFor(family)
        .Show(kit)
        .Claim(Layer::InWall, float3(-0.04f), float3(0.04f))
        .prop();
}

Prop* FlowerBox(const WorldMaterials& materials, Surface petals) {
    constexpr float kRim = kSillY + 0.005f, kLeaves = kRim + 0.05f;
    MeshKit kit;
    // The face against the wall is left out, as it can't be seen.
    kit.Box({0, kRim - 0.06f, -0.115f}, {0.075f, kRim, 0.115f}, Terracotta,
            MeshKit::kUpright & ~MeshKit::kMinX);
    // Squeezes the leaves from the wall outwards, where the radius of 0.175 becomes 0.0665, and
    // leaves their length along the box alone.
    kit.SetFrame(Trs({0.042f, 0, 0}, quaternion(), {0.38f, 1, 1}));
    kit.Lathe({}, 4, {{0.175f, kRim - 0.005f, Foliage, Shade::Light}, {0, kLeaves + 0.01f}});
    // Without this reset the flowers would be shifted and squeezed like the leaves.
    kit.SetFrame(float4x4(1));
    for (const float3& at :
         {float3(0.078f, kRim + 0.018f, -0.09f), float3(0.062f, kLeaves, -0.03f),
          float3(0.08f, kRim + 0.02f, 0.025f), float3(0.066f, kRim + 0.035f, 0.085f)}) {
        // The facing fans out with z: the flower at -0.09 leans by -0.36 and the one at 0.085 by
        // 0.34, each towards its own end of the box.
        AddFlower(kit, at, {1, 0.9f, 4 * at.z}, petals);
    }
    TemplatePart box(materials, "Flower box", Chance(0.11f));
    // AddBlossom returns the box and not the blossom, so the claim and the fit land on the root.
    return HangAtWindow(box.Show(kit).AddBlossom({0.05f, kLeaves + 0.02f, 0}));
}

Prop* Balcony(const WorldMaterials& materials) {
    // The floor comes to -0.21 and the rail to -0.02, a little below the window's middle.
    constexpr float kFloor = kSillY - 0.04f, kRail = kFloor + 0.19f;
    constexpr float kReach = 0.13f, kHalfWidth = 0.16f;
    MeshKit kit;
    kit.Box({0, kFloor - 0.03f, -kHalfWidth - 0.015f},
            {kReach + 0.015f, kFloor, kHalfWidth + 0.015f}, Trim,
            MeshKit::kClosed & ~MeshKit::kMinX);
    kit.Rod({kReach, kRail, -kHalfWidth}, {kReach, kRail, kHalfWidth}, 0.011f, Iron);
    for (const float z : {-kHalfWidth, kHalfWidth}) {
        kit.Rod({0, kRail, z}, {kReach, kRail, z}, 0.011f, Iron);
    }
    // Shares of the half width, which put the bars 0.08 apart. The outer two stand at the corners,
    // where the side rails meet the front one.
    for (const float share : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        const float z = share * kHalfWidth;
        kit.Rod({kReach, kFloor, z}, {kReach, kRail, z}, 0.007f, Iron);
    }
    TemplatePart balcony(materials, "Balcony", Chance(0.06f));
    return HangAtWindow(balcony.Show(kit));
}

Prop* Awning(const WorldMaterials& materials, int family) {
    constexpr Surface kDyes[kFamilyCount]{DeepPaint, Green, Red, Blue};
    // An odd count, so that both outer stripes are dyed and match the cheeks at the ends. Each is
    // 0.33 / 5 = 0.066 wide, and the first runs from z = -0.165 to -0.099.
    constexpr int kStripes = 5;
    constexpr float kHalfWidth = 0.165f, kStripe = 2 * kHalfWidth / kStripes;
    constexpr float3 kHead{0, 0.235f, 0}, kLip{0.15f, 0.125f, 0}, kHem{0.15f, 0.085f, 0};
    MeshKit kit;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float3 from = kForward * (stripe * kStripe - kHalfWidth);
        const float3 to = from + kForward * kStripe;
        const Surface cloth = stripe % 2 == 0 ? kDyes[family] : White;
        kit.Face({kHead + from, kHead + to, kLip + to, kLip + from}, kUp, cloth);
        kit.Face({kLip + from, kLip + to, kHem + to, kHem + from}, kRight, cloth);
    }
    for (const float3& end : {kForward * kHalfWidth, -kForward * kHalfWidth}) {
        // The cheek closes the end between slope and wall. Its last corner lies on the wall at the
        // height of the lip.
        kit.Sheet({kHead + end, kLip + end, kHem + end, float3(0, kLip.y, 0) + end}, kDyes[family]);
    }
    TemplatePart awning(materials, "Awning", Chance(0.22f));
    return HangAtWindow(awning.OnlyFor(family).ShowColored(kit));
}

Prop* Springer(const WorldMaterials& materials) {
    // At 9 it ranks above doors, at 2, and windows, below 1. It has no mesh, just its two claims,
    // of which the one in the path layer is the wider and taller.
    return TemplatePart(materials, "Springer", kMasonryPriority)
        .Claim(Layer::InWall, {-0.02f, 0.03f, -0.1f}, {0.1f, 0.3f, 0.1f})
        .Claim(Layer::Path, {0, -0.15f, -0.2f}, {0.1f, 0.4f, 0.2f})
        .prop();
}

}  // namespace Vellmark::Furniture

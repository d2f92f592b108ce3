#include "content/props/joinery.h"
#include "content/props/templates.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;

constexpr float kStepHeight = 0.055f;
// Proud of the plinth.
constexpr float kFrameOut = 0.032f, kLeafOut = kFrameOut + kCoat, kDetailOut = kLeafOut + kCoat;
constexpr float kHalfWidth = 0.14f, kTop = 0.58f;

// A door keeps others off along its wall and round the nearest corners. Its claim is deep enough
// for a wavy front, but leaves the back of the house alone.
constexpr float kFrontReach = 1, kFrontDepth = 0.13f;
constexpr float kShelfHeight = 0.05f;

// Returns the leaf.
Opening AddDoorway(MeshKit& kit, bool arched, Surface frame, Surface paint) {
    const Opening surround{kHalfWidth, 0, arched ? kTop + 0.03f : kTop, arched};
    Opening leaf = surround.Inset(0.032f);
    leaf.bottom = kStepHeight;
    AddSlab(kit, kFrameOut, surround, frame);
    AddPanel(kit, kLeafOut, leaf, paint);
    AddPanel(kit, kDetailOut, {0.012f, 0.25f, 0.275f}, Brass, 0.07f);
    return leaf;
}

void AddPedimentedDoor(MeshKit& kit) {
    const Opening leaf = AddDoorway(kit, false, Trim, Green);
    AddPanel(kit, kDetailOut, {0.07f, 0.4f, leaf.top - 0.035f}, Glass);
    const float3 peak{0.06f, kTop + 0.085f, 0}, back{-0.06f, 0, 0};
    const float3 left{0.06f, kTop - 0.005f, -0.17f}, right{0.06f, kTop - 0.005f, 0.17f};
    kit.Face({left, peak, right}, kRight, Trim);
    for (const float3& end : {left, right})
        kit.Face({end, peak, peak + back, end + back}, kUp, Trim);
}

void AddPlankDoor(MeshKit& kit) {
    const Opening leaf = AddDoorway(kit, true, Stone, Brown);
    for (const float y : {0.15f, 0.39f}) {
        AddPanel(kit, kDetailOut, {leaf.halfWidth, y, y + 0.016f}, Iron);
    }
}

void AddPorchDoor(MeshKit& kit) {
    AddDoorway(kit, false, Trim, Red);
    constexpr Opening light{0.065f, 0.34f, 0.5f};
    AddPanel(kit, kDetailOut, light, Glass);
    AddBars(kit, kDetailOut + kCoat, light, 2, 2, Red);
    kit.SetFrame(Trs({0, kTop + 0.06f, 0}, AxisRotation(kForward, -25), float3(1)));
    kit.Box({-0.01f, -0.022f, -0.17f}, {0.125f, 0, 0.17f}, Copper, MeshKit::kClosed);
    kit.SetFrame(float4x4(1));
}

void AddFanlightDoor(MeshKit& kit) {
    const Opening leaf = AddDoorway(kit, true, Trim, Navy);
    AddPanel(kit, kDetailOut, {0.08f, 0.45f, leaf.top - 0.025f, true}, Glass);
}

// No deeper than the ledge of a quay, for a door that opens onto the water.
void AddStep(MeshKit& kit) {
    kit.Box({0, -0.01f, -0.16f}, {0.105f, kStepHeight, 0.16f}, Stone,
            MeshKit::kStanding & ~MeshKit::kMinX);
}

void AddDoorLamp(const TemplatePart& door) {
    MeshKit kit;
    kit.Rod({0, 0.125f, 0}, {0.08f, 0.125f, 0}, 0.009f, Iron);
    AddLantern(kit, {0.075f, 0, 0});
    door.AddNode("Door lamp", {0, kTop + 0.115f, 0}, Chance(0.45f))
        .Show(kit)
        .Claim(Layer::InWall, {0, 0, -0.04f}, {0.1f, 0.12f, 0.04f});
}

}  // namespace

// Each family claims its front on a shelf of its own, so that the house next door, if it is of
// another, has a door too.
Prop* Door(const WorldMaterials& materials, int family) {
    constexpr void (*kStyles[kFamilyCount])(MeshKit&){AddPedimentedDoor, AddPlankDoor, AddPorchDoor,
                                                      AddFanlightDoor};
    MeshKit kit;
    kStyles[family](kit);
    AddStep(kit);

    const float shelf = kShelfHeight * static_cast<float>(family);
    TemplatePart door(materials, "Door", kDoorPriority);
    door.OnlyFor(family).Show(kit).Fit();
    door.Claim(Layer::InWall, {0, 0, -0.06f}, {0.02f, 0.5f, 0.06f});
    door.Claim(Layer::Step, {0, 0, -0.15f}, {0.28f, 0.5f, 0.15f});
    door.Claim(Layer::Door, {-kFrontDepth, shelf, -kFrontReach},
               {kFrontDepth, shelf + kShelfHeight / 2, kFrontReach});
    AddDoorLamp(door);
    return door.prop();
}

}  // namespace Vellmark::Furniture

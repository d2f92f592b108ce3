/*
 * Models what stands on roofs and wraps it in prop templates. Shapes go into a MeshKit, Show moves
 * the finished mesh onto a TemplatePart, further calls add claims and variation, and prop() hands
 * back the root. Perch differs in having a landing place and no mesh.
 */
#include "content/props/templates.h"
#include "engine/scene/node.h"
#include "props/prop_modifiers.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;

void AddCompass(MeshKit& kit) {
    kit.Rod({0, -0.12f, 0}, {0, 0.12f, 0}, 0.01f, Iron);
    // Two rods through the centre, one along x and one along z, give four arms of 0.08.
    for (const float3& arm : {kRight, kForward}) kit.Rod(arm * -0.08f, arm * 0.08f, 0.008f, Iron);
}

// It swims into the wind.
void AddFish(MeshKit& kit) {
    kit.Sheet({{0.13f, 0.045f, 0},
               {0.07f, 0.09f, 0},
               {0, 0.09f, 0},
               {-0.08f, 0.045f, 0},
               {0, 0, 0},
               {0.07f, 0, 0}},
              Brass);
    // Tail and fin overlap the body so that no gap shows: the tail starts at x = -0.06, inside the
    // body's end at -0.08.
    kit.Sheet({{-0.06f, 0.045f, 0}, {-0.15f, 0.1f, 0}, {-0.15f, -0.01f, 0}}, Brass);
    kit.Sheet({{0.06f, 0.088f, 0}, {-0.015f, 0.125f, 0}, {0, 0.088f, 0}}, Brass);
}

void AddVane(const TemplatePart& finial) {
    // The vane has a luck of its own, 0.6 - 1 = -0.4. Its rod spans 0.08 to 0.32 above the
    // finial's origin, so it starts inside the finial, whose tip is at 0.125.
    const TemplatePart vane = finial.AddNode("Vane", {0, 0.2f, 0}, Chance(0.6f));
    Props::WindVane& wind = vane.node().Add<Props::WindVane>();
    MeshKit kit;
    AddCompass(kit);
    wind.compass = &vane.AddPiece("Compass").Show(kit).node();
    AddFish(kit);
    wind.rotator = &vane.AddPiece("Fish", {0, 0.085f, 0}).Show(kit).node();
}

}  // namespace

// Its foot reaches down to meet any slope.
Prop* Chimney(const WorldMaterials& materials) {
    constexpr float kTop = 0.36f, kCap = kTop + 0.035f;
    MeshKit kit;
    kit.Box({-0.07f, -0.14f, -0.085f}, {0.07f, kTop, 0.085f}, Brick, MeshKit::kUpright);
    kit.Box({-0.088f, kTop, -0.103f}, {0.088f, kCap, 0.103f}, Stone);
    // The profile falls from 0.085 at the rim to 0.07 in the middle, which hollows the pot's
    // mouth.
    kit.Lathe({0, kCap, 0}, 5, {{0.046f, 0, Terracotta}, {0.036f, 0.085f, Black}, {0, 0.07f}});
    return TemplatePart(materials, "Chimney", Chance(0.16f))
        .Show(kit)
        .Fit()
        .Vary(0.12f, 0)
        .KeepApart(0.6f, kTop)
        .prop();
}

Prop* Finial(const WorldMaterials& materials) {
    MeshKit kit;
    kit.Lathe(
        {}, 5,
        {{0.05f, -0.03f, Copper}, {0.014f, 0.05f, Brass}, {0.036f, 0.08f, Brass}, {0, 0.125f}});
    TemplatePart finial(materials, "Finial", 1);
    finial.Show(kit).Occupy(0.04f, 0.1f);
    AddVane(finial);
    return finial.prop();
}

Prop* Perch(const WorldMaterials& materials, Layer layer) {
    return TemplatePart(materials, "Perch", kAlways).BePerch(layer).prop();
}

Prop* Cat(const WorldMaterials& materials, Surface fur, float priority) {
    MeshKit kit;
    kit.Lathe({}, 6, {{0.04f, -0.01f, fur, Shade::Light}, {0.05f, 0.035f, fur}, {0.024f, 0.115f}});
    kit.Ball({0.012f, 0.135f, 0}, {0.038f, 0.036f, 0.042f}, fur);
    for (const float side : {-1.0f, 1.0f}) {
        kit.Lathe({0.01f, 0.15f, side * 0.023f}, 3, {{0.018f, 0, fur}, {0, 0.045f}});
        kit.Lathe({0.04f, 0, side * 0.016f}, 4, {{0.015f, 0, White}, {0, 0.05f}});
        kit.Lathe({0.044f, 0.138f, side * 0.016f}, 4,
                  {{0, -0.008f, Green}, {0.008f, 0, Green}, {0, 0.008f}});
    }
    kit.Rod({-0.04f, 0.012f, 0}, {-0.085f, 0.04f, 0.02f}, 0.013f, fur);
    // It starts slightly below the end of the first rod, so the bend in the tail stays closed.
    kit.Rod({-0.085f, 0.034f, 0.02f}, {-0.078f, 0.105f, 0.035f}, 0.012f, fur);
    return TemplatePart(materials, "Cat", priority)
        .Show(kit)
        .Vary(0.1f, 50)
        .Occupy(0.04f, 0.15f)
        .prop();
}

}  // namespace Vellmark::Furniture

/*
 * Models street furniture as prop templates. Helpers add a barrel, stool, canopy or lantern to a
 * MeshKit that the caller owns, and the template functions combine them, show the mesh and add
 * claims. A frame set on the kit applies to the shapes added after it, so the order of SetFrame
 * and shape calls matters.
 */
#include <cmath>

#include "content/props/templates.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;
using Facets = MeshKit::Facets;

// It leaves the kit in the barrel's frame, so whatever is added next must set its own frame or be
// meant for this one. The lid lies at 0.172, a little under the rim at 0.18.
void AddBarrel(MeshKit& kit, float3 foot, float size) {
    kit.SetFrame(Trs(foot, quaternion(), float3(size)));
    kit.Lathe({}, 7,
              {{0.056f, 0, Wood, Shade::Medium},
               {0.068f, 0.05f, Iron},
               {0.07f, 0.064f, Wood},
               {0.07f, 0.116f, Iron},
               {0.068f, 0.13f, Wood},
               {0.056f, 0.18f, DarkWood},
               {0, 0.172f}});
}

void AddStool(MeshKit& kit, float3 foot) {
    kit.Lathe(foot, 5,
              {{0.03f, 0, Iron}, {0.012f, 0.085f, Wood}, {0.045f, 0.105f, Wood}, {0, 0.11f}});
}

void AddCanopy(MeshKit& kit, Surface stripe) {
    // An even count, so that the two cloths still alternate where the last gore meets the first.
    constexpr int kGores = 8;
    constexpr float kRadius = 0.27f;
    constexpr float3 kTip{0, 0.58f, 0}, kFringe{0, -0.03f, 0};
    // Gore 8 comes round to the angle of gore 0, which closes the canopy without a special case.
    const auto rim = [](int gore) {
        const float angle = 2 * kPi * static_cast<float>(gore) / kGores;
        return float3(kRadius * std::cos(angle), 0.47f, kRadius * std::sin(angle));
    };
    for (int gore = 0; gore < kGores; ++gore) {
        const float3 from = rim(gore), to = rim(gore + 1);
        const Surface cloth = gore % 2 == 0 ? stripe : White;
        kit.Sheet({kTip, from, to}, cloth);
        // The fringe hangs from 0.47 down to 0.44. The rim point itself serves as the facing,
        // since it points away from the pole.
        kit.Face({from, to, to + kFringe, from + kFringe}, from, cloth);
    }
}

}  // namespace

void AddLantern(MeshKit& kit, float3 foot) {
    kit.Lathe(foot, 4, {{0.028f, 0, Lamp}, {0.046f, 0.075f}}, Facets::Flat);
    // The roof starts at 0.072, just under the top of the glass at 0.075, so the two overlap.
    kit.Lathe(foot, 4, {{0.06f, 0.072f, Iron}, {0, 0.125f}}, Facets::Flat);
}

Prop* StreetLamp(const WorldMaterials& materials) {
    constexpr float kPole = 0.56f;
    MeshKit kit;
    kit.Lathe(
        {}, 5,
        {{0.034f, 0, Iron}, {0.014f, 0.12f, Iron}, {0.01f, kPole - 0.03f, Iron}, {0.028f, kPole}});
    // The frame both lifts and enlarges the lantern, which is why its foot is the origin. Its tip
    // comes to 0.56 + 1.2 * 0.125 = 0.71. The perch below is not subject to this frame, and sits
    // at 0.70, just under the tip.
    kit.SetFrame(Trs({0, kPole, 0}, quaternion(), float3(1.2f)));
    AddLantern(kit, {});
    return TemplatePart(materials, "Street lamp", Chance(0.35f))
        .Show(kit)
        .Occupy(0.04f, kPole)
        .KeepApart(0.9f, kPole)
        .AddPerch({0, kPole + 0.14f, 0})
        .prop();
}

Prop* Bench(const WorldMaterials& materials, float priority) {
    constexpr float kHalfLength = 0.17f, kSeat = 0.105f;
    MeshKit kit;
    kit.Box({-0.05f, kSeat - 0.018f, -kHalfLength}, {0.055f, kSeat, kHalfLength}, Wood);
    kit.Box({-0.062f, kSeat + 0.04f, -kHalfLength}, {-0.046f, kSeat + 0.11f, kHalfLength}, Wood);
    for (const float z : {-0.135f, 0.135f}) {
        kit.Rod({0.045f, 0, z}, {0.04f, kSeat - 0.01f, z}, 0.012f, Iron);
        // The back legs run on past the seat to 0.205 and carry the backrest, which spans 0.145 to
        // 0.215.
        kit.Rod({-0.05f, 0, z}, {-0.06f, kSeat + 0.1f, z}, 0.012f, Iron);
    }
    // The claim reaches x = 0.08, beyond the seat's edge at 0.055, and so keeps a strip in front
    // of the bench free.
    return TemplatePart(materials, "Bench", priority)
        .Show(kit)
        .Claim(Layer::Object, {-0.05f, 0, -kHalfLength}, {0.08f, 0.2f, kHalfLength})
        .Fit()
        .prop();
}

Prop* Barrels(const WorldMaterials& materials) {
    MeshKit kit;
    TemplatePart barrels(materials, "Barrels", Chance(0.07f));
    AddBarrel(kit, {0, 0, -0.05f}, 1);
    barrels.Show(kit).Occupy(0.11f, 0.2f).Vary(0.1f, 20);
    // Show has already taken the first barrel, so the kit now holds the keg alone. It is modelled
    // at the origin because its node places it. Its radius of 0.78 * 0.07 = 0.055 just clears the
    // barrel.
    AddBarrel(kit, {}, 0.78f);
    barrels.AddNode("Keg", {0.02f, 0, 0.08f}, Chance(0.6f)).Show(kit);
    return barrels.prop();
}

Prop* Crates(const WorldMaterials& materials) {
    MeshKit kit;
    kit.Box({-0.07f, 0, -0.11f}, {0.07f, 0.11f, 0.11f}, Boards);
    // From here on the origin is on the lid of the lower crate, at 0.11, and turned by 18 degrees.
    // The oranges share this frame, so they stay in the upper crate.
    kit.SetFrame(Trs({0, 0.11f, 0.015f}, AxisRotation(kUp, 18), float3(1)));
    kit.Box({-0.055f, 0, -0.075f}, {0.055f, 0.05f, 0.075f}, Wood);
    for (const float z : {-0.045f, 0.0f, 0.045f}) {
        for (const float x : {-0.024f, 0.024f}) {
            kit.Lathe({x, 0.05f, z}, 5, {{0.028f, 0, Orange}, {0, 0.028f}});
        }
    }
    return TemplatePart(materials, "Crates", Chance(0.05f))
        .Show(kit)
        .Occupy(0.11f, 0.2f)
        .Vary(0.1f, 12)
        .prop();
}

Prop* Parasol(const WorldMaterials& materials, Surface stripe, float priority) {
    MeshKit kit;
    kit.Rod({}, {0, 0.6f, 0}, 0.011f, Wood);
    kit.Lathe({}, 7, {{0.1f, 0.15f, White}, {0.1f, 0.17f, White}, {0, 0.17f}});
    for (const float z : {-0.18f, 0.18f}) AddStool(kit, {0, 0, z});
    AddCanopy(kit, stripe);
    // The claim is narrower than the canopy, 0.2 against a radius of 0.27, so the cloth reaches
    // out over the ground beside it.
    return TemplatePart(materials, "Parasol", priority)
        .Show(kit)
        .Occupy(0.2f, 0.6f)
        .Vary(0.08f, 180)
        .prop();
}

Prop* Fountain(const WorldMaterials& materials) {
    constexpr float kRim = 0.11f;
    MeshKit kit;
    // One unbroken profile, so the order of the points is the shape: up the outer wall, over the
    // rim, down to the water at 0.075, up the column, out to the bowl at 0.3 and up the jet to
    // 0.43.
    kit.Lathe({}, 8,
              {{0.3f, 0, Stone, Shade::Light},
               {0.3f, kRim, Trim},
               {0.25f, kRim, Stone},
               {0.25f, 0.075f, Teal, Shade::Light},
               {0.14f, 0.075f, SkyBlue},
               {0.05f, 0.075f, Stone},
               {0.028f, 0.24f, Stone, Shade::Light},
               {0.13f, 0.3f, Trim},
               {0.105f, 0.3f, SkyBlue},
               {0.022f, 0.295f, White},
               {0.034f, 0.39f, White},
               {0, 0.43f}},
              Facets::Flat);
    // The reach of 2.5 keeps fountains 5 apart. The perches at 0.26 lie on the rim, which runs
    // from 0.25 to 0.3.
    return TemplatePart(materials, "Fountain", Chance(0.1f))
        .Show(kit)
        .Occupy(0.3f, 0.4f)
        .KeepApart(2.5f, 0.4f)
        .AddPerch({0.26f, kRim, 0})
        .AddPerch({-0.26f, kRim, 0})
        .prop();
}

}  // namespace Vellmark::Furniture

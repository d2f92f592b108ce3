/*
 * Builds the templates for potted plants, a climbing rose, flower borders, shrubs and trees. Small
 * helpers add balls of leaves, pots, trunks and crowns to a MeshKit, which is then shown on a
 * TemplatePart that carries the chance, the room taken and the landing places for butterflies.
 * Flowers go into the mesh but landings go to the part, so AddFloweringBall needs both, and they
 * must belong together. The garden trees end in PlantInGarden, which gives them the same footprint
 * and variation.
 */
#include <cmath>

#include "content/props/templates.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;

constexpr float kFlowerRadius = 0.027f;

// Spread evenly over the top of a ball, `depth` of the way down from its crown to its waist.
float3 OnBall(float3 center, float3 radii, int index, int count, float depth) {
    // Turning by the golden angle, about 137.5 degrees, keeps successive points from lining up,
    // whatever their count.
    constexpr float kGoldenAngle = 2.39996f;
    // Five points at a depth of 0.8 get the heights 0.92, 0.76, 0.6, 0.44 and 0.28. A depth above
    // 1 goes past the waist; it must not exceed 2, or the square root below could get a negative
    // argument.
    const float y = 1 - depth * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    const float out = std::sqrt(1 - y * y), angle = kGoldenAngle * static_cast<float>(index);
    return center + 0.92f * radii * float3(out * std::cos(angle), y, out * std::sin(angle));
}

// With a butterfly landing on each of the first few flowers.
void AddFloweringBall(MeshKit& kit, TemplatePart& part, float3 center, float3 radii, Surface petals,
                      int flowers, int landings) {
    kit.Ball(center, radii, Foliage);
    for (int i = 0; i < flowers; ++i) {
        const float3 at = OnBall(center, radii, i, flowers, 0.8f);
        AddFlower(kit, at, at - center, petals);
        // The lowest indexes lie nearest the crown, so the topmost flowers get the landings. The
        // lift of 0.012 clears the heart of the flower, which is 0.01 out.
        if (i < landings) part.AddBlossom(at + kUp * 0.012f);
    }
}

// Returns the height of its rim.
float AddPot(MeshKit& kit, float3 foot, float radius) {
    const float height = 1.6f * radius;
    kit.Lathe(foot, 6,
              {{0.7f * radius, 0, Terracotta, Shade::Light}, {radius, height, Soil}, {0, height}});
    // Measured from the foot, so the caller has to add the foot's own height.
    return height;
}

void AddTrunk(MeshKit& kit, float radius, float height) {
    // The top stays open and has to end inside the leaves. In FruitTree it stops at 0.45, while
    // the main ball of the crown reaches down to 0.36.
    kit.Lathe({}, 5, {{radius, 0, DarkWood}, {0.6f * radius, height}});
}

void AddCrown(MeshKit& kit, float3 center, Surface leaves, Surface lower, Surface top) {
    kit.Ball(center, {0.22f, 0.2f, 0.22f}, leaves);
    kit.Ball(center + float3(0.12f, -0.07f, 0.09f), float3(0.15f), leaves);
    kit.Ball(center + float3(-0.14f, -0.05f, 0.05f), float3(0.14f), lower);
    kit.Ball(center + float3(0.02f, -0.06f, -0.14f), float3(0.14f), lower);
    kit.Ball(center + float3(-0.02f, 0.13f, 0.02f), float3(0.14f), top);
}

Prop* PlantInGarden(TemplatePart tree, MeshKit& kit) {
    // The room taken is that of a trunk, not of the far wider crown.
    return tree.Show(kit).Occupy(0.06f, 0.7f).Vary(0.2f, 180, {0.05f, 0, 0.05f}).prop();
}

}  // namespace

void AddFlower(MeshKit& kit, float3 center, float3 facing, Surface petals) {
    // The discs are drawn in the plane across this direction, with their third coordinate moving
    // them out along it.
    const quaternion turn = LookRotation(facing);
    const auto addDisc = [&](int corners, float radius, float out, Surface surface) {
        std::vector<float3> outline;
        for (int i = 0; i < corners; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
            outline.push_back(
                center + turn * float3(radius * std::sin(angle), radius * std::cos(angle), out));
        }
        kit.Face(outline, facing, surface);
    };
    addDisc(6, kFlowerRadius, 0.006f, petals);
    // The heart lies 0.004 in front of the petals so that the two don't coincide, and turns orange
    // on yellow petals, where it would not show otherwise.
    addDisc(3, 0.4f * kFlowerRadius, 0.01f, petals == Yellow ? Orange : Yellow);
}

Prop* FlowerPots(const WorldMaterials& materials, float priority) {
    TemplatePart pots(materials, "Flower pots", priority);
    MeshKit kit;
    const auto addPlant = [&](float3 foot, float radius, Surface petals) {
        // The ball's centre is 2.2 radii up and its own radius 1.25, so it dips below the rim at
        // 1.6 and no gap shows. For the larger pot that is a centre at 0.121, a rim at 0.088 and
        // an underside at 0.052.
        const float3 center = foot + kUp * (AddPot(kit, foot, radius) + 0.6f * radius);
        AddFloweringBall(kit, pots, center, float3(1.25f * radius), petals, 5, 1);
    };
    addPlant({0, 0, -0.06f}, 0.055f, Red);
    addPlant({0.015f, 0, 0.07f}, 0.04f, Yellow);
    return pots.Show(kit).Occupy(0.1f, 0.2f).Vary(0.15f, 25).prop();
}

Prop* BayTree(const WorldMaterials& materials, float priority) {
    MeshKit kit;
    AddPot(kit, {}, 0.058f);
    // Starts at the ground inside the pot and ends within the ball, whose underside is at 0.195,
    // so neither end shows.
    kit.Rod({}, {0, 0.24f, 0}, 0.011f, DarkWood);
    kit.Ball({0, 0.29f, 0}, float3(0.095f), DarkFoliage);
    return TemplatePart(materials, "Bay tree", priority)
        .Show(kit)
        .Occupy(0.07f, 0.2f)
        .Vary(0.18f, 180)
        .prop();
}

Prop* ClimbingRose(const WorldMaterials& materials) {
    // Each clump of leaves: how high, how far along the wall, and how large.
    constexpr float3 kClumps[]{{0.2f, -0.02f, 0.065f},   {0.32f, 0.02f, 0.085f},
                               {0.46f, -0.025f, 0.095f}, {0.6f, 0.02f, 0.11f},
                               {0.72f, -0.075f, 0.1f},   {0.75f, 0.1f, 0.09f}};
    TemplatePart rose(materials, "Climbing rose", Chance(0.14f));
    MeshKit kit;
    // The stem need only reach the lowest clump, because from there up each clump overlaps the
    // next.
    kit.Rod({0.04f, 0, 0.015f}, {0.015f, 0.24f, -0.02f}, 0.012f, DarkWood);
    float side = 1;
    for (const float3& clump : kClumps) {
        // Half as deep as it is wide, so that the clump lies flat against the wall.
        const float3 center(0.005f, clump.x, clump.y), radii = clump.z * float3(0.5f, 1.2f, 1);
        kit.Ball(center, radii, Foliage);
        // Offsets are shares of the radii and about 1 long in all, which puts the flowers close to
        // the surface. Flipping the side swaps the pair from clump to clump.
        AddFlower(kit, center + radii * float3(0.85f, 0.4f, 0.3f * side), {1, 0.5f, 0}, Pink);
        AddFlower(kit, center + radii * float3(0.95f, -0.25f, -0.35f * side), kRight, Pink);
        side = -side;
    }
    return rose.Show(kit).Occupy(0.05f, 0.2f).Fit().AddBlossom({0.06f, 0.68f, 0.05f}).prop();
}

// Each clump is fitted by itself, so that the border keeps to its path however long the cell is.
Prop* FlowerBorder(const WorldMaterials& materials, Surface first, Surface second, float priority) {
    TemplatePart border(materials, "Flower border", priority);
    const auto addClump = [&](float z, Surface petals) {
        // The landings must go to the clump and not to the border, because their positions are
        // relative to this piece.
        TemplatePart clump = border.AddPiece("Clump", {0, 0, z});
        MeshKit kit;
        // The centre is low, so much of the ball is underground and its top, at 0.097, stays below
        // the 0.1 claimed for the border.
        AddFloweringBall(kit, clump, {0, 0.025f, 0}, float3(0.072f), petals, 5, 2);
        clump.Show(kit).Fit().Vary(0.2f, 180);
    };
    addClump(-0.06f, first);
    addClump(0.06f, second);
    return border.Claim(Layer::Object, {-0.03f, 0, -0.08f}, {0.03f, 0.1f, 0.08f}).prop();
}

Prop* Shrub(const WorldMaterials& materials, Surface petals) {
    TemplatePart shrub(materials, "Shrub", Chance(0.07f));
    MeshKit kit;
    // Both balls of the shrub reach 0.045 below the ground, which leaves no gap under their curve.
    AddFloweringBall(kit, shrub, {0, 0.08f, 0}, float3(0.125f), petals, 9, 3);
    kit.Ball({0.09f, 0.04f, 0.05f}, float3(0.085f), DarkFoliage);
    return shrub.Show(kit).Occupy(0.08f, 0.2f).Vary(0.3f, 180, {0.05f, 0, 0.05f}).prop();
}

Prop* FruitTree(const WorldMaterials& materials) {
    constexpr float3 kCrown{0, 0.56f, 0};
    constexpr int kFruits = 11;
    MeshKit kit;
    AddTrunk(kit, 0.042f, 0.45f);
    AddCrown(kit, kCrown, Foliage, Foliage, LightFoliage);
    for (int i = 0; i < kFruits; ++i) {
        // A depth of 1.2 lets the fruits go slightly past the waist: the last has a height of
        // -0.145 of the radius. Each is a four-sided spindle, pointed at both ends.
        kit.Lathe(OnBall(kCrown, float3(0.225f), i, kFruits, 1.2f), 4,
                  {{0, -0.026f, Orange}, {0.03f, 0, Orange}, {0, 0.026f}});
    }
    return PlantInGarden({materials, "Fruit tree", Chance(0.25f)}, kit);
}

Prop* CherryTree(const WorldMaterials& materials) {
    MeshKit kit;
    AddTrunk(kit, 0.036f, 0.42f);
    AddCrown(kit, {0, 0.52f, 0}, Blossom, Blossom, Blossom);
    TemplatePart tree(materials, "Cherry tree", Chance(0.17f));
    // Tied to the crown by hand: its top ball is centred at 0.65 with a radius of 0.14, so it ends
    // at 0.79, just above the landing. Move the two together.
    return PlantInGarden(tree.AddBlossom({-0.02f, 0.78f, 0.02f}), kit);
}

Prop* Cypress(const WorldMaterials& materials) {
    MeshKit kit;
    AddTrunk(kit, 0.03f, 0.15f);
    // The leaves begin at 0.08, already wider than the trunk there, and enclose its open top at
    // 0.15.
    kit.Lathe({}, 7,
              {{0.03f, 0.08f, DarkFoliage, Shade::Deep},
               {0.125f, 0.22f, DarkFoliage, Shade::Light},
               {0.115f, 0.48f, DarkFoliage},
               {0.06f, 0.76f, DarkFoliage},
               {0, 0.92f}});
    return PlantInGarden({materials, "Cypress", Chance(0.17f)}, kit);
}

Prop* StreetTree(const WorldMaterials& materials) {
    MeshKit kit;
    kit.Lathe({}, 8, {{0.16f, 0, Stone}, {0.16f, 0.04f, Stone}, {0.13f, 0.04f, Soil}, {0, 0.03f}},
              MeshKit::Facets::Flat);
    AddTrunk(kit, 0.04f, 0.55f);
    AddCrown(kit, {0, 0.66f, 0}, LightFoliage, Foliage, LightFoliage);
    // Takes the radius of the stone ring, 0.16, rather than the 0.06 that PlantInGarden would give
    // it.
    return TemplatePart(materials, "Street tree", Chance(0.16f))
        .Show(kit)
        .Occupy(0.16f, 0.7f)
        .Vary(0.15f, 180)
        .prop();
}

}  // namespace Vellmark::Furniture

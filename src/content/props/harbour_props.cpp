/*
 * Builds the templates for a mooring post, a life ring and a rowing boat. Each fills a MeshKit
 * with shapes and hands it to a TemplatePart, which adds the chance and the room needed and yields
 * the Prop. The boat's hull comes from ribs: Section turns a rib into six points, AddHullSide
 * joins neighbouring ribs with faces, and AddTransom closes the stern, so both depend on the order
 * of those points.
 */
#include <array>
#include <cmath>

#include "content/materials.h"
#include "content/props/templates.h"

namespace Vellmark::Furniture {
namespace {

using enum Surface;

// A cross-section of a boat, from the stern to the bow.
struct Rib {
    float z, halfBeam, sheer;
};

// Must run from stern to bow, since neighbours are joined in pairs and the first rib also carries
// the transom. The last is just 0.008 wide, which all but shuts the bow without a face of its own.
constexpr Rib kRibs[]{{-0.28f, 0.08f, 0.1f},
                      {-0.1f, 0.125f, 0.085f},
                      {0.12f, 0.115f, 0.09f},
                      {0.32f, 0.004f, 0.125f}};
constexpr float kBoardsY = 0.03f;
// From the placement, which cannot leave its cell, to where the sand ends.
constexpr float3 kMooring{0.12f, 0.02f, 0};

// One side of it: from under the water, over the gunwale, and down to the middle of the boards.
std::array<float3, 6> Section(const Rib& rib, float side) {
    // The rake pulls a point towards z = 0, so that both ends lean outwards: at 0.82 the lowest
    // point of the stern rib lies at z = -0.23 instead of -0.28.
    const auto at = [&](float share, float y, float rake = 1) {
        return float3(side * share * rib.halfBeam, y, rib.z * rake);
    };
    return {at(0.62f, -0.03f, 0.82f),  at(0.95f, rib.sheer - 0.028f, 0.97f),
            at(1, rib.sheer),          at(0.84f, rib.sheer, 0.95f),
            at(0.55f, kBoardsY, 0.8f), at(0, kBoardsY, 0.8f)};
}

void AddHullSide(MeshKit& kit, float side, Surface paint) {
    // Five strakes lie between the six points. Mirroring reverses the turn of the corners, so the
    // outward direction has to tell the two sides apart.
    const Surface strakes[]{paint, White, White, Wood, DarkWood};
    const float3 outward[]{kRight * side, kRight * side, kUp, -kRight * side, kUp};
    for (size_t rib = 1; rib < std::size(kRibs); ++rib) {
        const auto aft = Section(kRibs[rib - 1], side), fore = Section(kRibs[rib], side);
        for (size_t i = 0; i < std::size(strakes); ++i) {
            kit.Face({aft[i], fore[i], fore[i + 1], aft[i + 1]}, outward[i], strakes[i]);
        }
    }
}

void AddTransom(MeshKit& kit, Surface paint) {
    const auto port = Section(kRibs[0], -1), starboard = Section(kRibs[0], 1);
    const Surface strakes[]{paint, White, White, Wood};
    const float3 outward[]{-kForward, -kForward, kUp, kForward};
    // The boards are left out, because at the stern their four corners lie on one line and span no
    // area.
    for (size_t i = 0; i < std::size(strakes); ++i) {
        kit.Face({port[i], starboard[i], starboard[i + 1], port[i + 1]}, outward[i], strakes[i]);
    }
}

}  // namespace

Prop* MooringPost(const WorldMaterials& materials) {
    constexpr float kTop = 0.15f;
    MeshKit kit;
    kit.Lathe({}, 6,
              {{0.04f, 0, Iron},
               {0.024f, 0.03f, Iron},
               {0.022f, kTop - 0.05f, Iron},
               {0.044f, kTop - 0.025f, Iron},
               {0, kTop}});
    return TemplatePart(materials, "Mooring post", Chance(0.33f))
        .Show(kit)
        .Occupy(0.04f, kTop)
        .Vary(0.12f, 0)
        .AddPerch({0, kTop, 0})
        .prop();
}

// It hangs from its origin.
Prop* LifeRing(const WorldMaterials& materials) {
    constexpr int kPieces = 8;
    constexpr float kRadius = 0.062f;
    const auto at = [](float piece) {
        const float angle = 2 * kPi * piece / kPieces;
        return float3(0.025f, kRadius * (std::cos(angle) - 1.2f), kRadius * std::sin(angle));
    };
    MeshKit kit;
    for (int piece = 0; piece < kPieces; ++piece) {
        // Each rod runs a tenth of a piece past both its ends, so neighbours overlap and the
        // joints stay closed on the outside of the bend. The even count keeps the colours
        // alternating where the ring meets itself.
        kit.Rod(at(piece - 0.1f), at(piece + 1.1f), 0.021f, piece % 2 == 0 ? Red : White);
    }
    return TemplatePart(materials, "Life ring", Chance(0.04f)).Show(kit).Fit().prop();
}

// Its origin is on the water line, and it lies along z.
Prop* RowingBoat(const WorldMaterials& materials, Surface paint) {
    MeshKit kit;
    // This moves the shapes alone; the perch below has to add the mooring itself.
    kit.SetFrame(Translation(kMooring));
    for (const float side : {-1.0f, 1.0f}) AddHullSide(kit, side, paint);
    AddTransom(kit, paint);
    // The ends of the seats sink into the planking, so they need no faces.
    for (const float z : {-0.13f, 0.06f}) {
        kit.Box({-0.098f, 0.055f, z}, {0.098f, 0.07f, z + 0.055f}, Wood,
                MeshKit::kTop | MeshKit::kMinZ | MeshKit::kMaxZ);
    }
    kit.Rod({-0.04f, 0.075f, -0.2f}, {0.04f, 0.1f, 0.22f}, 0.009f, Cream);
    return TemplatePart(materials, "Rowing boat", Chance(0.07f))
        .Show(kit, materials.afloat)
        .Claim(Layer::Object, {-0.35f, 0, -0.5f}, {0.35f, 0.1f, 0.5f})
        .Vary(0.1f, 9, {0.02f, 0, 0.1f})
        .AddPerch(kMooring + float3(0, kRibs[0].sheer, kRibs[0].z))
        .prop();
}

}  // namespace Vellmark::Furniture

// The five smallest sample towns, of about 100 to 200 blocks.
#include "recipes.h"

namespace SampleTowns {
namespace {

using enum Paint;

// The box opens the round cove towards the viewer, and the bent line is a jetty that hooks around
// its mouth.
void FishingHamlet(Draft& town) {
    const Area cove = town.Disc({0, -1.6f}, 2.1f) + town.Box({-1.5f, -6}, {1.5f, -2});
    const Area shore = town.Oval({0, 0.4f}, {4.8f, 3.4f}) - cove;
    town.Pave(shore + town.Line({{-3, -1}, {-2.6f, -3.8f}, {-1, -4}}));
    town.Huts(shore - cove.Grown(), {{Coral, Linen, Sky, Yellow, White}, 1, 1, 2});
    town.Tower({-1, 3}, 4, White, Sky);
    // This spot lies beyond the shore's oval and nothing is paved there, so the hut starts a level
    // above open water.
    town.Huts(town.Spot({2, -3.4f}), {{Coral}, 1, 1}, 1);
}

void LighthouseRock(Draft& town) {
    const Area rock = town.Disc({0.5f, 0.5f}, 3.3f), foot = town.Spot({1, 1}).Grown();
    town.Pave(rock + town.Line({{-2, -1}, {-6, -2}}));
    town.Raise(foot, 2, White);
    town.Lighthouse({1, 1}, 8, Coral);
    // Huts keep off the lighthouse's foot and a margin around it, and off the front left corner,
    // where the causeway lands.
    town.Huts(rock - foot.Grown() - town.Box({-5, -5}, {0.5f, -1}), {{Indigo, White, Ice}, 1, 2});
    town.Raise(town.Spot({-6, -2}), 1, Coral);
}

void StiltVillage(Draft& town) {
    const Area walks = town.Line({{-7, 0}, {7, 0}}) + town.Line({{-3, -5}, {-3, 3}}) +
                       town.Line({{3, -5}, {3, 4}});
    // Keeps the water between the two cross walks free of huts on the viewer's side.
    const Area landing = town.Box({-3, -7}, {3, 0});
    town.Pave(walks);
    // Only the walks are paved, so the huts beside them stand over water, one level up.
    town.Huts(walks.Grown(2) - walks - landing, {{Teal, Yellow, Clay, Sage, Apricot}, 1, 2, 2}, 1);
    town.Tower({3, 0}, 5, Clay, Yellow);
}

void Cloister(Draft& town) {
    const Area abbey = town.Box({-3.4f, -2.4f}, {3.4f, 2.4f}), ranges = abbey.Rim();
    town.Pave(abbey.Grown() + town.Line({{0, -3}, {0, -5}}));
    town.Raise(ranges, 1, Linen);
    // Takes the right-hand range alone and stops at y 1, short of the church along y 2.
    town.Houses(ranges & town.Box({2.4f, -5}, {6, 1}), {{Apricot, Yellow}, 1, 2});
    town.Church({-3, 2}, {3, 2}, 3, White, Yellow);
    town.Tower({0, -2}, 2, Yellow, Yellow);
}

void TollBridge(Draft& town) {
    const Area west = town.Disc({-5.5f, 0}, 2.7f), east = town.Disc({5.5f, 0}, 2.5f);
    town.Pave(west + east);
    town.Houses(west.Shrunk(), {{Pink, Wine, White}, 1, 3, 2});
    town.Houses(east.Shrunk(), {{Sky, Indigo, White}, 1, 3, 2});
    town.Bridge({{-4, 0}, {4, 0}}, 2, Linen);
    town.Huts(town.Line({{-2, 0}, {2, 0}}), {{Yellow, Coral}, 1, 1, 1});
    // The towers follow the bridge because they stand on its two ends and replace them.
    town.Tower({-4, 0}, 5, Linen, Wine);
    town.Tower({4, 0}, 5, Linen, Indigo);
}

// Numbered from 0 in this order. Adding or removing a village shifts the number of every town and
// city after it.
constexpr Recipe kRecipes[] = {
    {"Fishing hamlet", FishingHamlet, {{15, -27}}, 32},
    {"Lighthouse rock", LighthouseRock, {{7, -14}}, 22},
    {"Stilt village", StiltVillage, kEastChessboard, 26, -20},
    {"Cloister", Cloister, kSmallChessboard, 38, -28},
    {"Toll bridge", TollBridge, {{5, 22}}, 22},
};

}  // namespace

std::span<const Recipe> Villages() {
    return kRecipes;
}

}  // namespace SampleTowns

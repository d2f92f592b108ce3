// The five smallest sample towns, of about 100 to 200 blocks.
#include "recipes.h"

namespace SampleTowns {
namespace {

using enum Paint;

void FishingHamlet(Draft& town) {
    const Area cove = town.Disc({0, -1.6f}, 2.1f) + town.Box({-1.5f, -6}, {1.5f, -2});
    const Area shore = town.Oval({0, 0.4f}, {4.8f, 3.4f}) - cove;
    town.Pave(shore);
    town.Pave(town.Line({{-3, -1}, {-2.6f, -3.8f}, {-1, -4}}));
    town.Huts(shore - cove.Grown(), {{Coral, Linen, Sky, Yellow}, 1, 2, 2});
    town.Tower({-1, 3}, 4, White, White);
    town.Huts(town.Spot({2, -3.4f}), {{Coral}, 1, 1}, 1);
}

void LighthouseRock(Draft& town) {
    const Area rock = town.Disc({0.5f, 0.5f}, 3.3f);
    town.Pave(rock + town.Line({{-2, -1}, {-6, -2}}));
    town.Raise(town.Spot({1, 1}).Grown(), 2, Slate);
    town.Lighthouse({1, 1}, 8, Coral);
    town.Houses(rock.Rim() & town.Box({-5, -0.5f}, {5, 5}), {{White, Ice, White, Indigo}, 1, 2});
    town.Raise(town.Spot({-6, -2}), 1, Coral);
}

void StiltVillage(Draft& town) {
    const Area walks = town.Line({{-7, 0}, {7, 0}}) + town.Line({{-3, -4}, {-3, 4}}) +
                       town.Line({{3, -4}, {3, 4}});
    town.Pave(walks);
    town.Huts(town.Oval({0, 0}, {8, 5}) - walks, {{Teal, Yellow, Clay, Sage, Apricot}, 1, 2, 2}, 1);
    town.Tower({3, 0}, 5, Clay, Yellow);
}

void Cloister(Draft& town) {
    const Area abbey = town.Box({-3.2f, -2.6f}, {3.2f, 2.6f});
    town.Pave(abbey.Grown());
    town.Raise(abbey.Rim(), 1, Linen);
    town.Raise(abbey.Rim() & town.Box({-5, 1.6f}, {5, 5}), 3, White);
    town.Tower({-3, 2.4f}, 6, White, Yellow);
    town.Houses(town.Line({{4, -2}, {4, 1}}), {{Apricot, Yellow}, 2, 2, 2});
    town.Pave(town.Line({{0, -3}, {0, -6}}));
}

void TollBridge(Draft& town) {
    const Area west = town.Disc({-5.5f, 0}, 2.7f), east = town.Disc({5.5f, 0}, 2.5f);
    town.Pave(west + east);
    town.Houses(west.Shrunk(), {{Pink, Wine, White}, 1, 3, 2});
    town.Houses(east.Shrunk(), {{Sky, Indigo, White}, 1, 3, 2});
    town.Bridge({{-4, 0}, {4, 0}}, 2, Linen);
    town.Tower({-4, 0}, 5, Linen, Wine);
    town.Tower({4, 0}, 5, Linen, Indigo);
}

constexpr Recipe kRecipes[] = {
    {"Fishing hamlet", FishingHamlet, {15, -27}, 32},
    {"Lighthouse rock", LighthouseRock, {7, -14}, 20},
    {"Stilt village", StiltVillage, {5, 23}, 24, 20},
    {"Cloister", Cloister, {5, 24}, 38, 18},
    {"Toll bridge", TollBridge, {5, 22}, 22},
};

}  // namespace

std::span<const Recipe> Villages() {
    return kRecipes;
}

}  // namespace SampleTowns

// The sample towns of 700 to 1,500 blocks.
#include "recipes.h"

namespace SampleTowns {
namespace {

using enum Paint;

void CanalTown(Draft& town) {
    const Area canal = town.Line({{-11, 0}, {11, 0}}).Grown();
    const Area land = town.Box({-9, -5.5f}, {9, 6.5f}) - canal;
    town.CanalQuarter(land - canal.Grown(), 22, {{Wine, Clay, Indigo, White, Teal}, 2, 3, 1});
    town.Pave(land & canal.Grown());
    for (const float x : {-5, 4}) town.Bridge({{x, -2}, {x, 2}}, 2, White);
    town.Tower({0, 3}, 7, Clay, White);
}

void MoatedCastle(Draft& town) {
    const Area castle = town.Box({-4.6f, -4}, {4.6f, 4});
    const Area dike = castle.Grown(3).Rim();
    town.Pave(castle + dike + town.Line({{0, -4}, {0, -10}}));
    town.Raise(castle.Rim(), 2, Slate);
    town.Raise(town.Box({-2.5f, 1.5f}, {2.5f, 4}), 4, White);
    town.Keep({0, 2.4f}, 7, White, Indigo);
    for (const float x : {-4.2f, 4.2f}) {
        for (const float y : {-3.6f, 3.6f}) town.Raise(town.Cell({x, y}), 5, Slate);
    }
    for (const float x : {-1, 1}) town.Tower({x, -3.8f}, 4, White, Indigo);
    town.Huts((dike & town.Box({-12, -12}, {12, -5})) - town.Line({{0, -4}, {0, -10}}),
              {{Yellow, Linen}, 1, 1, 2});
}

void Atoll(Draft& town) {
    const Area reef = town.Disc({0, 0}, 10.5f);
    const Area pass = town.Strip({{2, -5}, {4, -13}}, 3);
    town.Pave(reef.Rim(3) - pass);
    town.Houses(reef.Ring(1) - pass.Grown(), {{Pink, Ice, White, Teal, Yellow}, 1, 3});
    town.Huts(reef.Ring(3) - pass.Grown(), {{White, Teal}, 1, 1, 1}, 1);
    town.Lighthouse({0, 0}, 6, Teal);
}

void WhiteHill(Draft& town) {
    const Area island = town.Oval({0, 0}, {8, 6.6f});
    town.Pave(island + town.Line({{-3, -5}, {-4, -9}}));
    town.Houses(island.Shrunk(), {{White, White, White, Linen, Ice, Sky}, 1, 1},
                Cone({0.5f, 2}, 7.5f, 7));
    town.Keep({0.5f, 2}, 7, White, Indigo);
}

void Aqueduct(Draft& town) {
    const Area spring = town.Disc({-12, 1}, 4.6f), village = town.Disc({12, 0}, 5);
    town.Pave(spring + village);
    town.Houses(spring.Shrunk(), {{Sage, Linen, White}, 1, 1}, Cone({-12, 1}, 5, 7));
    town.Quarter(village.Shrunk(), 20, {{Apricot, Coral, Yellow}, 1, 3});
    const Points course{{-10, 0}, {10, 0}};
    town.Bridge(course, 3, Clay);
    town.Bridge(course, 6, Apricot, 1);
    town.Keep({11, 0}, 7, Linen, Coral);
}

void Harbour(Draft& town) {
    const Area basin = town.Oval({0, -4}, {7, 6});
    const Area shore = town.Oval({0, 2.5f}, {12, 6.5f}) - basin;
    town.Pave(shore);
    town.Houses(basin.Grown(3).Rim() & shore, {{Coral, Yellow, Sky, White, Apricot}, 2, 3, 2});
    town.Quarter(shore - basin.Grown(4), 24, {{Linen, White, Yellow}, 2, 4});
    town.Pave(town.Line(Arc({0, -3}, 9, 170, 255)) + town.Line(Arc({0, -3}, 9, 10, -70)));
    for (const float x : {-3, 0, 3}) town.Pave(town.Line({{x, 2}, {x, -2}}));
    town.Lighthouse({-2.3f, -11.7f}, 4, Coral);
    town.Lighthouse({3, -11.4f}, 4, Sage);
    town.Tower({1, 6}, 8, White, Coral);
}

void Monastery(Draft& town) {
    const Area close = town.Box({-10, -7}, {10, 6});
    town.Pave(close.Grown() + town.Line({{0, -7}, {0, -11}}));
    town.Raise(close, 1, Linen);
    for (const Area& garth : close.Shrunk().Blocks(48)) town.Square(garth);
    town.Houses(close.Rim() - town.Box({-8, -9}, {8, -4}), {{Linen, Yellow, Apricot}, 1, 1, 4});
    town.Church({-5, 3}, {5, 3}, 5, White, Yellow);
    town.Tower({0, -6.6f}, 3, Yellow, Yellow);
}

void SnailShell(Draft& town) {
    constexpr int kStretches = 12;
    constexpr float kSweep = 800, kOuter = 12.5f, kInner = 1.5f;
    const Paints dusk{Ice, Sky, Indigo, Lilac, Wine, Coral, Apricot, Yellow};
    const Points whorl = Spiral({0, 0}, kOuter, kInner, -60, kSweep - 60);
    town.Pave(town.Line(whorl).Grown());
    town.Ramp(whorl, 1, kStretches - 1, dusk);
    town.Tower(whorl.back(), kStretches + 1, Yellow, White);
}

void TownOfTowers(Draft& town) {
    const Area island = town.Oval({0, 0}, {11, 8});
    town.Pave(island);
    town.Quarter(island.Shrunk(), 26, {{Clay, Apricot, Linen, Yellow}, 1, 3});
    town.Square(town.Disc({0, -2}, 2));
    const Points rivals{{-7, 0}, {-5, 4}, {-3.5f, -3}, {3, -4}, {5, 3}, {7.5f, -1}, {-1, 5}};
    for (int i = 0; const float2& place : rivals) town.Tower(place, 7 + i++ * 2 % 5, Linen, Clay);
    town.Raise(town.Cell({-2.5f, 1}), 10, Clay);
    town.Raise(town.Cell({2, 1}), 13, Linen);
}

void Archipelago(Draft& town) {
    struct Isle {
        float2 centre;
        float radius;
        Paints paints;
    };
    const Isle isles[] = {{{0, 1}, 4.4f, {White, Linen}},   {{-12, 0}, 3.5f, {Coral, Pink}},
                          {{12, 2}, 3.6f, {Sky, Ice}},      {{-1, -10}, 3.1f, {Yellow, Apricot}},
                          {{-6, 11}, 3.2f, {Sage, Teal}},   {{8, 11}, 2.8f, {Lilac, Wine}},
                          {{11, -8}, 2.6f, {Indigo, Lilac}}};
    for (const auto& [centre, radius, paints] : isles) {
        const Area isle = town.Disc(centre, radius);
        town.Pave(isle);
        town.Houses(isle.Shrunk(), {paints, 1, 2}, Cone(centre, radius, radius));
    }
    for (const auto& [from, to] : {std::pair{0, 1}, {0, 2}, {0, 3}, {0, 4}, {2, 5}, {2, 6}}) {
        town.Bridge({isles[from].centre, isles[to].centre}, 2, Linen);
    }
    town.Tower(isles[0].centre, 9, White, Coral);
}

void CathedralSquare(Draft& town) {
    const Area island = town.Box({-11, -7}, {11, 7}), square = town.Box({-7.5f, -9}, {7.5f, 4});
    town.Pave(island);
    town.Quarter(island.Shrunk() - square, 14, {{Wine, Pink, Apricot, Coral}, 2, 3, 2});
    town.Raise(town.Line({{-4, 0}, {5, 0}}).Grown(), 3, White);
    town.Raise(town.Line({{-4, 0}, {6, 0}}), 6, White);
    town.Raise(town.Line({{2, -3}, {2, 3}}), 6, White);
    town.Tower({2, 0}, 9, White, Slate);
    for (const float y : {-1, 1}) town.Tower({-5, y}, 11, White, Slate);
    town.Tower({-3, -5}, 1, Ice, Ice);
}

void StarFort(Draft& town) {
    const Area core = town.Spot({0, 0}).Grown(7);
    town.Pave(core.Grown());
    town.Raise(core.Rim(2), 1, Clay);
    town.Houses(core.Ring(3), {{Yellow, Linen}, 2, 2, 4});
    town.Keep({0, 0}, 5, White, Coral);
    for (int point = 0; point < 6; ++point) {
        town.Raise(town.Disc(Polar(11, 60.0f * point), 1.7f), 2, Clay);
        town.Tower(Polar(11, 60.0f * point), 4, White, Coral);
    }
}

constexpr Recipe kRecipes[] = {
    {"Canal town", CanalTown, {5, 23}, 40, 35},
    {"Moated castle", MoatedCastle, {5, 24}, 34, 18},
    {"Atoll", Atoll, {8, -13}, 36},
    {"White hill", WhiteHill, {15, 2}, 22},
    {"Aqueduct", Aqueduct, {3, 22}, 18},
    {"Harbour", Harbour, {22.7f, -13}, 30},
    {"Monastery", Monastery, {4, 25}, 42, 15},
    {"Snail shell", SnailShell, {0, -25}, 46},
    {"Town of towers", TownOfTowers, {-8, 13}, 22},
    {"Archipelago", Archipelago, {4, 22}, 32},
    {"Cathedral square", CathedralSquare, {5, 23}, 28, 22},
    {"Star fort", StarFort, {-23, 4.4f}, 45, 0},
};

}  // namespace

std::span<const Recipe> Towns() {
    return kRecipes;
}

}  // namespace SampleTowns

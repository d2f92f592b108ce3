// The sample towns of 2,000 blocks and more.
#include "recipes.h"

namespace SampleTowns {
namespace {

using enum Paint;

void Arena(Draft& town) {
    const Area island = town.Oval({0, 0}, {14, 11}), arena = town.Oval({0, 1}, {8.5f, 6.5f});
    town.Pave(island);
    town.Quarter(island.Shrunk() - arena.Grown(2) - town.Box({-3, -14}, {3, 0}), 12,
                 {{Coral, Wine, Apricot}, 1, 2});
    town.Raise(arena.Rim(), 6, Linen);
    town.Raise(arena.Ring(1) - town.Box({-12, -12}, {12, 0}), 2, Yellow);
    town.Raise(arena.Ring(2), 1, Yellow);
    for (const int level : {1, 3, 5}) town.Arcade(arena.Rim(), level);
}

void RainbowBay(Draft& town) {
    const Paints rainbow{Lilac, Indigo, Sky, Sage, Yellow, Apricot, Coral};
    const Area bay = town.Oval({0, -3}, {7, 6}), sea = town.Box({-30, -30}, {30, -5});
    town.Pave(bay.Grown(9) - bay - sea + town.Line({{0, 3}, {0, -3}}));
    for (int row = 1; const Paint paint : rainbow) {
        town.Raise(bay.Grown(row + 1).Rim() - sea.Grown(), row, paint);
        ++row;
    }
    for (const float degrees : {10, 50, 90, 130, 170}) {
        town.Tower(float2(0, -3) + Polar(13, degrees), 10, White, White);
    }
    town.Lighthouse({0, -3}, 4, Coral);
}

void SummerPalace(Draft& town) {
    const Area park = town.Box({-13, -13}, {13, 3}), pool = town.Box({-1.5f, -15}, {1.5f, -3});
    const Area palace = town.Box({-12, 4}, {12, 7});
    town.Pave((park + palace).Grown() - pool);
    const Area beds = park - pool.Grown() - town.Box({-6, -1}, {6, 5});
    town.Raise(beds, 1, Sage);
    for (const Area& bed : beds.Shrunk().Blocks(40)) town.Square(bed);
    town.Raise(palace, 2, Pink);
    town.Raise(town.Line({{-11, 5.5f}, {11, 5.5f}}), 4, Pink);
    for (const float x : {-10.5f, 10.5f}) town.Keep({x, 4.5f}, 4, White, Pink);
    town.Raise(town.Box({-3, 3}, {3, 7.5f}), 5, White);
    town.Keep({0, 5.5f}, 7, Pink, Yellow);
}

void CloudTown(Draft& town) {
    const std::pair<float2, int> decks[] = {
        {{0, 4}, 11}, {{-11, 2}, 7}, {{11, 3}, 8}, {{-5, -7}, 4}, {{6, -6}, 4}};
    for (const auto& [centre, level] : decks) {
        const Area deck = town.Disc(centre, 3.9f);
        town.Pave(deck.Shrunk());
        town.Fill(town.Spot(centre).Grown(), 1, level, Slate);
        town.Fill(deck.Shrunk(), level - 1, level, Slate);
        town.Fill(deck, level, level, White);
        town.Houses(deck.Shrunk(2), {{Lilac, Pink, Ice, Sky}, 1, 2, 2}, Cone(centre, 3, level + 3));
    }
    for (const auto& [from, to] : {std::pair{1, 0}, {2, 0}, {3, 1}, {4, 2}, {3, 4}}) {
        town.Gangway({decks[from].first, decks[to].first}, decks[from].second, White);
    }
}

void Citadel(Draft& town) {
    const Area walled = town.Oval({0, 0}, {14, 11}), ward = town.Oval({0, 3.5f}, {5.5f, 4});
    town.Pave(walled.Grown() + town.Strip({{0, -10}, {0, -15}}, 2));
    town.Raise(walled.Rim(2), 2, Slate);
    town.Quarter(walled.Shrunk(3) - ward.Grown(), 18, {{Linen, Coral, Yellow, White}, 1, 3});
    town.Raise(ward, 4, Slate);
    town.Houses(ward.Shrunk(2), {{White, Linen}, 2, 3});
    town.Keep({0, 4}, 10, White, Wine);
    town.Turrets(ward.Rim(), 4, 7, White, Wine);
    town.Turrets(walled.Rim(), 6, 5, Slate, Wine);
}

void RiverTown(Draft& town) {
    const Area river = town.Strip({{-5, -18}, {2, -7}, {-2, 3}, {4, 16}}, 5.5f);
    const Area banks = town.Oval({0, 0}, {15, 14}) - river;
    const Area west = town.Strip({{-17, -18}, {-10, -7}, {-14, 3}, {-8, 16}}, 24);
    town.Pave(banks);
    town.Quarter(banks.Shrunk() & west, 30, {{Yellow, Apricot, Coral, Linen}, 2, 3});
    town.Quarter(banks.Shrunk() - west, 30, {{Sky, Teal, Ice, White}, 2, 3});
    town.Bridge({{-4, -7}, {6, -7}}, 2, White);
    town.Bridge({{-6, 0}, {4, 0}}, 2, White);
    town.Bridge({{-5, 7}, {5, 7}}, 2, White);
    town.Church({-8, 3}, {-14, 3}, 5, Linen, Coral);
    town.Keep({10, 2}, 7, White, Indigo);
}

void StepPyramid(Draft& town) {
    const Area base = town.Box({-9.5f, -9}, {9.5f, 9});
    const Paints tiers{Clay, Apricot, Yellow, Linen, White};
    town.Pave(base.Grown(2) + town.Strip({{0, -9}, {0, -16}}, 3));
    for (int tier = 0; const Paint paint : tiers) {
        const Area terrace = base.Shrunk(2 * tier);
        const int level = 2 + 3 * tier++;
        town.Fill(terrace, std::max(level - 2, 1), level, paint);
        town.Arcade(terrace.Rim(), level - 1);
    }
    town.Ramp({{0, -11}, {0, -2}}, 1, 14, {Teal});
    town.Tower({0, 0}, 17, Teal, Yellow);
    town.Turrets(base.Grown(2).Rim(), 7, 3, Linen, Teal);
}

void TwinHills(Draft& town) {
    const auto hill = [&](float2 summit, const Paints& paints, Paint crown) {
        const Area island = town.Oval(summit - float2(0, 1), {9.5f, 10.5f});
        town.Pave(island);
        town.Houses(island.Shrunk(), {paints, 1, 2}, Cone(summit, 9, 12));
        town.Keep(summit, 15, White, crown);
    };
    hill({-13, 0}, {Coral, Pink, Wine, White}, Coral);
    hill({13, 0}, {Sky, Ice, Indigo, White}, Indigo);
    town.Bridge({{-9, 0}, {9, 0}}, 4, Linen);
    town.Bridge({{-10, 0}, {10, 0}}, 8, Linen);
}

void RingedCity(Draft& town) {
    const Area heart = town.Disc({0, 0}, 5.5f);
    const Area inner = town.Disc({0, 0}, 13).Rim(5), outer = town.Disc({0, 0}, 21).Rim(6);
    const Area channel = town.Strip({{0, -6}, {0, -25}}, 3);
    town.Pave(heart + inner + outer - channel);
    town.Houses(heart.Shrunk(), {{White, Yellow}, 1, 2}, Cone({0, 0}, 6, 9));
    town.Keep({0, 0}, 12, White, Yellow);
    town.Quarter((inner - channel).Shrunk(), 14, {{Teal, Ice, White}, 5, 6});
    town.Quarter((outer - channel).Shrunk(), 24, {{Indigo, Sky, White}, 3, 4});
    for (const float degrees : {-30, 30, 90, 150, 210}) {
        town.Bridge({Polar(4, degrees), Polar(18, degrees)}, 2, White);
        town.Tower(Polar(11, degrees), 8, White, Yellow);
    }
    for (const float x : {-3, 3}) town.Lighthouse({x, -20}, 6, Yellow);
}

void AbbeyMount(Draft& town) {
    const Area rock = town.Oval({0, 0}, {16, 13}), abbey = town.Oval({0, 3}, {6.5f, 4.5f});
    town.Pave(rock.Grown() + town.Strip({{-3, -12}, {-8, -21}}, 2));
    town.Raise(rock.Rim(2), 2, Slate);
    town.Houses(rock.Shrunk(3) - abbey, {{Linen, Clay, Sage, White}, 1, 2}, Cone({0, 3}, 14, 12));
    town.Raise(abbey, 11, Slate);
    town.Fill(town.Line({{-4, 3}, {4, 3}}).Grown(), 12, 13, Linen);
    town.Fill(town.Line({{-4, 3}, {4, 3}}), 14, 16, Linen);
    town.Tower({0, 3}, 21, Linen, Yellow);
    town.Turrets(abbey.Rim(), 5, 13, Slate, Linen);
    town.Turrets(rock.Rim(), 7, 4, Slate, Slate);
}

void LagoonCity(Draft& town) {
    const Area canal = town.Strip({{-24, 9}, {-10, 7}, {-4, 1}, {-9, -5}, {-3, -9}, {2, -18}}, 4);
    const Area piazza = town.Box({6, -15}, {13, -5});
    const Area city = town.Oval({0, 0}, {21, 20}) - canal;
    town.CanalQuarter(city - piazza.Grown(), 48,
                      {{Pink, Apricot, Coral, Linen, Yellow, Wine}, 6, 7});
    town.Pave(piazza.Grown());
    town.Raise(town.Box({6, -6}, {13, -2}), 4, White);
    for (const float x : {7.0f, 9.5f, 12.0f}) town.Tower({x, -4}, 6, White, Ice);
    town.Raise(town.Cell({6.5f, -11}), 10, Coral);
    town.Fill(town.Cell({6.5f, -11}), 11, 11, White);
    town.Bridge({{-8, 1}, {0, 1}}, 2, White);
    town.Church({-17, -3}, {-12, -3}, 6, White, Teal);
    town.Church({6, 9}, {12, 9}, 6, White, Teal);
}

void TowerOfArcades(Draft& town) {
    const Area island = town.Disc({0, 0}, 16), foot = town.Disc({0, 0}, 10);
    town.Pave(island);
    town.Quarter(island.Shrunk() - foot.Grown(), 16, {{White, Linen, Ice}, 1, 2});
    const Paints tiers{Wine, Coral, Apricot, Yellow, Linen};
    for (int tier = 0; const Paint paint : tiers) {
        const Area drum = foot.Shrunk(2 * tier);
        const int floor = 1 + 6 * tier++;
        town.Fill(drum, floor, floor + 5, paint);
        for (const int level : {floor, floor + 3}) town.Arcade(drum.Rim(), level, 2);
    }
    town.Tower({0, 0}, 33, Linen, White);
}

void Capital(Draft& town) {
    const Area harbour = town.Oval({2, -15}, {7, 7}), court = town.Oval({0, 6}, {6, 4.5f});
    const Area city = town.Oval({0, 0}, {20, 17}) - harbour;
    const Area wards = city.Shrunk() - court;
    const Area west = town.Box({-30, -30}, {-7, 30}), east = town.Box({8, -30}, {30, 30});
    const Relief hill = Cone({0, 6}, 19, 11);
    town.Pave(city + town.Line(Arc({2, -14}, 8, 180, 255)) + town.Line(Arc({2, -14}, 8, 0, -65)));
    town.Quarter(wards & west, 70, {{Coral, Pink, Wine}, 2, 3, 4}, hill);
    town.Quarter(wards & east, 70, {{Sky, Ice, Indigo}, 2, 3, 4}, hill);
    town.Houses(wards - west.Grown() - east.Grown(), {{Yellow, Linen, Apricot}, 1, 2, 4}, hill);
    town.Raise(court, 11, Linen);
    town.Houses(court.Shrunk(2), {{White}, 3, 3});
    town.Keep({0, 6}, 17, White, Yellow);
    town.Turrets(court.Rim(), 4, 14, White, Indigo);
    town.Church({-12, -4}, {-18, -4}, 6, White, Wine);
    town.Keep({14, -3}, 7, White, Indigo);
    town.Lighthouse({0, -21.7f}, 5, Coral);
    town.Lighthouse({5.4f, -21.2f}, 5, Sage);
}

constexpr Recipe kRecipes[] = {
    {"Arena", Arena, {8, -13}, 34},
    {"Rainbow bay", RainbowBay, {22.7f, -13}, 30, 5},
    {"Summer palace", SummerPalace, {3, 25}, 34},
    {"Cloud town", CloudTown, {0, -8}, 18},
    {"Citadel", Citadel, {-8, 13}, 30},
    {"River town", RiverTown, {4, 22}, 38},
    {"Step pyramid", StepPyramid, {16, -28}, 26, 22},
    {"Twin hills", TwinHills, {3, 22}, 18, 5},
    {"Ringed city", RingedCity, {0, 0}, 38},
    {"Abbey mount", AbbeyMount, {4, 20}, 18},
    {"Lagoon city", LagoonCity, {0, -8}, 40},
    {"Tower of arcades", TowerOfArcades, {8, -13}, 16},
    {"Capital", Capital, {0, 0}, 30},
};

}  // namespace

std::span<const Recipe> Cities() {
    return kRecipes;
}

}  // namespace SampleTowns

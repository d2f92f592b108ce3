// The sample towns of 2,000 blocks and more.
#include "recipes.h"

namespace SampleTowns {
namespace {

using enum Paint;

// The seating steps down inwards, from a rim at level 6 to rings at 2 and 1, each one plot wide.
// The ring at 2 keeps only its half above y = 0, and the box taken out of the quarter leaves an
// open way to the arena on that same lower side.
void Arena(Draft& town) {
    const Area island = town.Oval({0, 1}, {14, 11}), arena = town.Oval({0, 0}, {8.5f, 7});
    town.Pave(island);
    town.Quarter(island.Shrunk() - arena.Grown(2) - town.Box({-3, -14}, {3, 0}), 12,
                 {{Coral, Wine, Apricot}, 1, 2});
    town.Raise(arena.Rim(), 6, Linen);
    town.Raise(arena.Ring(1) - town.Box({-12, -12}, {12, 0}), 2, Yellow);
    town.Raise(arena.Ring(2), 1, Yellow);
    // Arcade opens a plot only while a block stands above the crown, so the course at level 6 is
    // never cut. The rim has to be raised before this.
    for (const int level : {1, 3, 5}) town.Arcade(arena.Rim(), level);
}

void RainbowBay(Draft& town) {
    const Paints rainbow{Lilac, Indigo, Sky, Sage, Yellow, Apricot, Coral};
    const Area bay = town.Disc({0, 0}, 7), sea = town.Box({-30, -30}, {30, -1});
    town.Pave(bay.Grown(9) - bay - sea + town.Line({{0, 7}, {0, 0}}));
    for (int row = 0; const Paint paint : rainbow) {
        // Has to be read before row++ below. Row 0 gets no bow at all, while row 6 has a crest of
        // 12: that is 12 at the top of the arch, 6 where the direction is 30 degrees above the
        // horizontal, and 0 at its feet.
        const float crest = 2.0f * static_cast<float>(row);
        const Relief bow = [=](float2 place) { return crest * glm::normalize(place).y; };
        town.Houses(bay.Grown(2 + row++).Rim() - sea.Grown(), {{paint}, 1, 1, 2}, bow);
    }
    town.Lighthouse({0, 0}, 4, Coral);
}

void SummerPalace(Draft& town) {
    const Area grounds = town.Box({-12.4f, -10.4f}, {12.4f, 7.4f});
    const Area pool = town.Box({-1.4f, -14}, {1.4f, -2.6f});
    town.Pave(grounds.Grown() - pool);
    for (const float side : {-1, 1}) {
        const Area parterre = town.Box({side * 8 - 4.4f, -10.4f}, {side * 8 + 4.4f, 1.4f});
        const Area walks = town.Line({{side * 4, -4}, {side * 12, -4}});
        town.Raise(parterre.Rim() + walks, 1, Sage);
        town.Tower({side * 8, -4}, 3, White, Pink);
        town.Turrets(parterre.Rim(), 7, 2, White, White);
    }
    // Raise empties its plots and fills them again from the ground, so the parts go from broad and
    // low to narrow and high: 4, 6, 7, then the keep at 10. In the reverse order the long wing
    // would cut the keeps down to 4.
    town.Raise(town.Box({-11.4f, 3.6f}, {11.4f, 6.4f}), 4, Pink);
    town.Raise(town.Line({{-11, 5}, {11, 5}}), 6, Pink);
    for (const float x : {-11, 11}) town.Keep({x, 4}, 7, White, Pink);
    town.Raise(town.Box({-2.4f, 1.6f}, {2.4f, 7.4f}), 7, White);
    town.Keep({0, 5}, 10, Pink, Yellow);
}

void CloudTown(Draft& town) {
    const std::pair<float2, int> decks[] = {
        {{0, 6}, 14}, {{-12, 3}, 9}, {{12, 4}, 10}, {{-6, -7}, 5}, {{7, -6}, 5}};
    for (const auto& [centre, level] : decks) {
        const Area deck = town.Disc(centre, 3.9f), stem = deck.Shrunk(2);
        town.Pave(stem.Grown());
        // Only the stem is solid from the quay up. For the deck at 14 the stem fills 1 to 14, the
        // ring round it 12 to 14, and the outermost ring just 14. The last fill also repaints the
        // whole top course white.
        town.Fill(stem, 1, level, Slate);
        town.Fill(stem.Grown(), level - 2, level, Ice);
        town.Fill(stem.Grown(2), level, level, White);
        // The cone is measured from level 0, not from the deck. For the deck at 14 its peak is 18,
        // and two units out it has fallen to 14, where the deck takes over as the floor.
        town.Houses(stem, {{Lilac, Pink, Yellow, Sky}, 1, 2, 2}, Cone(centre, 9, level + 4));
    }
    // No pair starts at the higher of its two decks, because the level comes from the first. From
    // 9 to 14, say, the gangway runs at 9 and meets the taller stem below its deck.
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
    // The gate: level 1 goes, while the paving at 0 and the wall's course at 2 stay as the way
    // through and its lintel. It comes last because raising the wall or a turret here would fill
    // it in again.
    town.Carve(town.Line({{0, -8}, {0, -13}}), 1, 1);
}

void RiverTown(Draft& town) {
    const Area river = town.Strip({{-3, -18}, {1.5f, -7}, {-1.5f, 3}, {3, 16}}, 7);
    const Area banks = town.Oval({0, 0}, {17, 12}) - river;
    const Area west = town.Box({-30, -30}, {0, 30}), castleHill = town.Disc({10, 4}, 5);
    town.Pave(banks);
    town.Quarter(banks.Shrunk() & west, 60, {{Yellow, Apricot, Coral, Linen}, 2, 3});
    town.Quarter(banks.Shrunk() - west - castleHill, 60, {{Sky, Teal, Ice, White}, 2, 3});
    // No ground is raised for the hill. The houses' own walls make up its height, so castleHill is
    // kept out of the quarter above, or these would be stacked on houses already there.
    town.Houses(banks.Shrunk() & castleHill, {{Sky, Ice, White}, 1, 2}, Cone({10, 4}, 7, 8));
    town.Keep({10, 4}, 10, White, Indigo);
    town.Church({-7, 4}, {-13, 4}, 7, White, Coral);
    for (const float2& middle : Points{{1.5f, -7}, {-0.5f, 0}, {0, 7}}) {
        // Half of the river's width is 3.5, so a reach of 4.5 carries both ends of the deck about
        // one unit inland, which is where the towers stand.
        const float2 reach{4.5f, 0};
        town.Bridge({middle - reach, middle + reach}, 2, White);
        for (const float2& end : {middle - reach, middle + reach}) town.Tower(end, 5, White, Wine);
    }
}

void StepPyramid(Draft& town) {
    const Area base = town.Box({-9.4f, -9.4f}, {9.4f, 9.4f});
    const Paints tiers{Clay, Apricot, Yellow, Linen, White};
    town.Pave(base.Grown(2) + town.Box({-1.4f, -15}, {1.4f, -9}));
    for (int tier = 0; const Paint paint : tiers) {
        // The terrace uses the tier before it is counted up, the level after: tier 0 fills 1 to 3
        // and tier 4 fills 13 to 15. Each arcade opens the lower two levels of its tier and leaves
        // the third to carry the next.
        const Area terrace = base.Shrunk(2 * tier);
        const int level = 3 * ++tier;
        town.Fill(terrace, level - 2, level, paint);
        town.Arcade(terrace.Rim(), level - 2, 2);
    }
    // Replaces the terraces in its path with solid steps, so it has to follow them and their
    // arcades.
    town.Ramp({{0, -11}, {0, -2}}, 1, 15, {Teal});
    town.Tower({0, 0}, 18, Teal, Yellow);
    town.Huts(base.Grown(2).Rim() - town.Box({-3, -15}, {3, 0}), {{White, Teal}, 1, 1, 2});
}

void Caldera(Draft& town) {
    const Area crater = town.Disc({0, -2}, 10), breach = town.Strip({{0, -9}, {0, -25}}, 13);
    const Area cliff = town.Oval({0, 0}, {17.5f, 16}) - crater - breach;
    const Paints strata{Slate, Wine, Clay, Apricot};
    town.Pave(cliff.Grown());
    for (int stratum = 0; const Paint paint : strata) {
        // The discs taken away grow from 8 to 18.5 round a point out in the breach, so each
        // stratum covers less than the one below and always rests on it. The cliff therefore
        // climbs away from the breach, up to level 8.
        const Area above = cliff - town.Disc({0, -17}, 8 + 3.5f * static_cast<float>(stratum));
        town.Fill(above, 1 + 2 * stratum, 2 + 2 * stratum, paint);
        ++stratum;
    }
    town.Houses(cliff.Shrunk(), {{White, White, White, Ice, Sky}, 1, 2});
    town.Turrets(cliff.Ring(2) & town.Box({-20, 2}, {20, 20}), 8, 12, White, Indigo);

    const Area islet = town.Disc({0, -3}, 3.4f);
    town.Pave(islet + town.Line({{0, 0}, {0, 8}}));
    town.Houses(islet.Shrunk(), {{Coral, Yellow}, 1, 1}, Cone({0, -3}, 3.4f, 4));
    // Climbs from the causeway to level 8, the height of the top stratum at the crater's far edge.
    town.Ramp({{0, 2}, {0, 8}}, 1, 8, {White});
}

void RingedCity(Draft& town) {
    const Area heart = town.Disc({0, 0}, 8), channel = town.Strip({{0, -9}, {0, -28}}, 4);
    const Area inner = town.Disc({0, 0}, 15).Rim(3), outer = town.Disc({0, 0}, 21.5f).Rim(4);
    // The brackets matter: the channel's end reaches to about y = -7, inside the heart's radius of
    // 8, and is to cut the rings only.
    town.Pave(heart + (inner + outer - channel));
    town.Houses(heart.Shrunk(), {{White, Yellow, Linen}, 1, 2}, Cone({0, 0}, 9, 19));
    town.Keep({0, 0}, 19, White, Yellow);
    town.Houses((inner - channel).Shrunk(), {{Teal, Ice}, 4, 4, 5});
    town.Houses((outer - channel).Shrunk(), {{Indigo, Sky, White}, 3, 3, 4});
    // Steps of 60 degrees, with 270 left out because the channel runs there.
    for (const float degrees : {-30, 30, 90, 150, 210}) {
        town.Bridge({Polar(6, degrees), Polar(20, degrees)}, 2, White);
        town.Tower(Polar(13.5f, degrees), 8, White, Yellow);
    }
    for (const float x : {-3, 3}) town.Lighthouse({x, -20}, 6, Indigo);
}

void AbbeyMount(Draft& town) {
    const Area rock = town.Oval({0, 0}, {16, 13}), abbey = town.Oval({0, 3}, {6.5f, 4.5f});
    town.Pave(rock.Grown() + town.Strip({{-3, -12}, {-8, -21}}, 2));
    town.Raise(rock.Rim(2), 2, Slate);
    town.Houses(rock.Shrunk(3) - abbey, {{Linen, Clay, Sage, White}, 1, 2}, Cone({0, 3}, 14, 12));
    town.Raise(abbey, 11, Slate);
    town.Fill(town.Line({{-4, 3}, {4, 3}}).Grown(), 12, 13, Linen);
    town.Fill(town.Line({{-4, 3}, {4, 3}}), 14, 16, Linen);
    // Opens levels 9 and 10 beneath the course at 11. The turrets come later and are raised solid
    // from the ground, even where an arch was.
    town.Arcade(abbey.Rim(), 9, 2);
    town.Tower({0, 3}, 21, Linen, Yellow);
    town.Turrets(abbey.Rim(), 5, 13, Slate, Linen);
    town.Turrets(rock.Rim(), 7, 4, Slate, Linen);
}

void TwinHills(Draft& town) {
    const auto hill = [&](float2 summit, const Paints& paints, Paint crown) {
        const Area island = town.Oval(summit - float2(0, 1.5f), {9.5f, 12.5f});
        town.Pave(island);
        town.Houses(island.Shrunk(), {paints, 1, 2}, Cone(summit, 10, 16));
        town.Keep(summit, 17, White, crown);
    };
    hill({-14, 0}, {Coral, Pink, Wine, White}, Coral);
    hill({14, 0}, {Sky, Ice, Indigo, White}, Indigo);
    // From the lowest up, since Bridge adds nothing where a plot already reaches its level. The
    // piers of the deck at 8 stand on the one at 4 and fill 5 to 8.
    for (const int level : {4, 8, 12}) town.Bridge({{-12, 0}, {12, 0}}, level, Linen);
}

void TowerOfArcades(Draft& town) {
    const Area island = town.Disc({0, 0}, 16), foot = town.Disc({0, 0}, 10);
    town.Pave(island);
    town.Quarter(island.Shrunk() - foot.Grown(), 16, {{White, Linen, Ice}, 1, 2});
    const Paints tiers{Wine, Coral, Apricot, Yellow, Linen};
    for (int tier = 0; const Paint paint : tiers) {
        const Area drum = foot.Shrunk(2 * tier);
        // Tiers are six levels high: 1 to 6, 7 to 12 and so on up to 30. Each has two arcades, at
        // 1 to 2 and 4 to 5 in the first, with the levels at 3 and 6 left to close them.
        const int floor = 1 + 6 * tier++;
        town.Fill(drum, floor, floor + 5, paint);
        for (const int level : {floor, floor + 3}) town.Arcade(drum.Rim(), level, 2);
    }
    town.Tower({0, 0}, 33, Linen, White);
}

void Capital(Draft& town) {
    const Area harbour = town.Oval({0, -18}, {6.5f, 6}), square = town.Box({-5, -13}, {5, -7});
    const Area upperTown = town.Oval({0, 6}, {10, 8.5f}), court = town.Oval({0, 7}, {6, 4.6f});
    // The moat takes in the whole upper town, which is thus never paved with the city. Raising the
    // upper town later leaves a band of water two plots wide around it.
    const Area moat = upperTown.Grown(2), city = town.Oval({0, 0}, {21, 18}) - harbour - moat;
    const Area west = town.Box({-30, -30}, {0, 30}), park = town.Disc({12, -9}, 5) & city.Shrunk();
    const Area wards = city.Shrunk() - square - park;
    town.Pave(city);
    town.Quarter(wards & west, 90, {{Coral, Pink, Wine, White}, 2, 4});
    // Growing the western half first leaves a lane one plot wide between the two quarters.
    town.Quarter(wards - west.Grown(), 90, {{Sky, Ice, Indigo, White}, 2, 4});
    town.Houses(park.Rim(), {{White, Ice}, 1, 1, 5});

    town.Raise(upperTown, 6, Slate);
    town.Houses(upperTown.Shrunk() - court, {{Yellow, Apricot, Linen}, 1, 3, 4});
    town.Turrets(upperTown.Rim(), 6, 9, Slate, Yellow);
    town.Raise(court, 11, White);
    town.Raise(court.Shrunk(2), 14, White);
    town.Keep({0, 7}, 17, White, Yellow);
    town.Turrets(court.Rim(), 5, 15, White, Indigo);
    // Crosses the moat and ends at level 6, flush with the upper town.
    town.Ramp({{0, -7}, {0, -2}}, 1, 6, {White});
    town.Arcade(upperTown.Rim(), 1, 3);

    town.Church({-9, -8}, {-15, -7}, 7, White, Wine);
    town.Keep({17, 1}, 8, White, Indigo);
    town.Pave(town.Line({{-6, -17}, {-3, -19.5f}}) + town.Line({{6, -17}, {3, -19.5f}}));
    town.Lighthouse({-3, -19.5f}, 5, Coral);
    town.Lighthouse({3, -19.5f}, 5, Sage);
}

constexpr Recipe kRecipes[] = {
    {"Arena", Arena, kEastRings, 36},
    {"Rainbow bay", RainbowBay, kNorthRings, 16, -4},
    {"Summer palace", SummerPalace, kWideChessboard, 28, -20},
    {"Cloud town", CloudTown, {{0, -8}}, 18},
    {"Citadel", Citadel, {{-8, 13}}, 30},
    {"River town", RiverTown, {{4, 22}}, 32},
    {"Step pyramid", StepPyramid, kWideChessboard, 22, -30},
    {"Caldera", Caldera, kNorthRings, 28},
    {"Ringed city", RingedCity, kWideEastRings, 42},
    {"Abbey mount", AbbeyMount, {{4, 20}}, 18},
    {"Twin hills", TwinHills, {{3, 22}}, 20, -6},
    {"Tower of arcades", TowerOfArcades, kSouthRings, 16},
    {"Capital", Capital, kWideWestRings, 24},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const Recipe> Cities() {
    return kRecipes;
}

}  // namespace SampleTowns

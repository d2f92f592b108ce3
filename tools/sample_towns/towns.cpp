// The sample towns of 700 to 1,500 blocks.
#include "recipes.h"

namespace SampleTowns {
namespace {

using enum Paint;

// Two canals cross and cut the banks into four. The strips along the long canal are paved but kept
// out of the quarter, so the bridges, which run from x -2 to 2 over water that ends at 1.5, come
// down on open towpath.
void CanalTown(Draft& town) {
    const Area canal = town.Box({-1.5f, -12}, {1.5f, 12}) + town.Box({-12, 0.5f}, {12, 2.5f});
    const Area banks = town.Box({-9.4f, -6.4f}, {9.4f, 7.4f}) - canal;
    const Area towpaths = town.Box({-1.5f, -12}, {1.5f, 12}).Grown();
    town.Pave(banks & towpaths);
    town.CanalQuarter(banks - towpaths, 40, {{Wine, Clay, Indigo, White, Teal}, 2, 3, 1});
    for (const float y : {-3, 5}) town.Bridge({{-2, y}, {2, y}}, 2, White);
    town.Tower({3, 4}, 7, Clay, White);
}

// The dike covers 200 of 360 degrees, so the moat stays open on one side. The two lines cross the
// water: one joins the castle to the dike, the other leads out towards the viewer.
void MoatedCastle(Draft& town) {
    const Area castle = town.Spot({0, 0}).Grown(5);
    const Area dike = town.Strip(Arc({0, 0}, 10, -10, 190), 2.8f);
    town.Pave(castle + dike + town.Line({{0, -4}, {0, -8}}) + town.Line({{0, 4}, {0, 9}}));
    town.Raise(castle.Rim(), 2, Slate);
    town.Raise(castle.Ring(1) & town.Box({-9, 1.5f}, {9, 9}), 4, White);
    town.Keep({0, 2}, 7, White, Indigo);
    // Comes after the wall has been raised to level 2, since turrets built first would be replaced
    // by it.
    town.Turrets(castle.Rim(), 5, 5, Slate, Indigo);
    town.Huts(dike, {{Yellow, Linen, Apricot}, 1, 2});
}

// The pass is cut out of the reef before paving. Houses and huts keep clear of the pass grown
// wider, which leaves bare quay along its edges.
void Atoll(Draft& town) {
    const Area reef = town.Disc({0, 0}, 13);
    const Area pass = town.Strip({{2, -5}, {4, -13}}, 3);
    town.Pave(reef.Rim(3) - pass);
    town.Houses(reef.Ring(1) - pass.Grown(), {{Pink, Ice, White, Teal, Yellow}, 2, 3});
    // These start a level above the sea, on the lagoon side of the houses.
    town.Huts(reef.Ring(3) - pass.Grown(), {{White, Teal}, 1, 1, 1}, 1);
    town.Lighthouse({0, 0}, 6, Teal);
}

void WhiteHill(Draft& town) {
    const Area island = town.Oval({0, 0}, {8, 6.6f});
    town.Pave(island + town.Line({{-3, -5}, {-4, -9}}));
    // White fills three of six places in the list, so about half the houses are white. The ground
    // falls from 7 at the summit to 3.5 halfway down and to nothing at 7.5, short of the shore in
    // front; the keep at 8 tops it.
    town.Houses(island.Shrunk(), {{White, White, White, Linen, Ice, Sky}, 1, 1},
                Cone({0.5f, 2}, 7.5f, 7));
    town.Keep({0.5f, 2}, 8, White, Indigo);
}

void Aqueduct(Draft& town) {
    const Area spring = town.Disc({-12, 1}, 4.6f), village = town.Disc({12, 0}, 5);
    town.Pave(spring + village);
    town.Houses(spring.Shrunk(), {{Sage, Linen, White}, 1, 1}, Cone({-12, 1}, 5, 7));
    town.Quarter(village.Shrunk(), 20, {{Apricot, Coral, Yellow}, 1, 3});
    // Both ends lie on land: the spring's disc reaches x -7.4 and the village begins at 7. At the
    // start of the course the hill is about 3.9 levels high, between the two decks.
    const Points course{{-10, 0}, {10, 0}};
    town.Bridge(course, 3, Clay);
    town.Bridge(course, 6, Apricot, 1);
    // Three plots wide around x 11, so it takes in the end of both decks at x 10. It must
    // therefore follow them.
    town.Keep({11, 0}, 7, Linen, Coral);
}

void Harbour(Draft& town) {
    const Area basin = town.Disc({0, 0}, 6.5f), seaward = town.Box({-20, -20}, {20, 0});
    const Area shore = town.Oval({0, 5.5f}, {12, 7}) - basin;
    // The moles are the seaward half of the ring around the basin, less a gap from x -2 to 2 for
    // the harbour mouth.
    const Area moles = (basin.Grown().Rim() & seaward) - town.Box({-2, -20}, {2, 0});
    town.Pave(shore + moles);
    // The row stands one ring back from the water, which keeps a quay in front of it. The houses
    // behind begin beyond the third ring, so a lane stays free between them.
    town.Houses(basin.Grown(2).Rim() & shore, {{Coral, Yellow, Sky, White, Apricot}, 2, 3, 2});
    town.Houses(shore.Shrunk() - basin.Grown(3), {{Linen, White, Yellow}, 1, 2},
                Cone({0, 11}, 11, 5));
    for (const float degrees : {50, 90, 130})
        town.Pave(town.Line({Polar(7, degrees), Polar(3.5f, degrees)}));
    // The point (3, -6.3) is 6.98 from the centre, just outside the basin's 6.5, so each light
    // stands on a mole beside the mouth.
    town.Lighthouse({-3, -6.3f}, 4, Coral);
    town.Lighthouse({3, -6.3f}, 4, Sage);
    town.Tower({0, 10}, 10, White, Coral);
}

void Monastery(Draft& town) {
    const Area close = town.Box({-9.4f, -6.4f}, {9.4f, 6.4f});
    town.Pave(close.Grown() + town.Line({{0, -7}, {0, -10}}));
    town.Raise(close.Rim(), 1, Linen);
    // These walls part the close into three courts, and the next two lines halve the outer ones.
    // The church comes later because it runs from x -4 to 4 and cuts through both walls.
    for (const float x : {-3, 3}) town.Raise(town.Line({{x, -6}, {x, 6}}), 2, Linen);
    town.Raise(town.Line({{-9, -1}, {-3, -1}}), 2, Yellow);
    town.Raise(town.Line({{3, -1}, {9, -1}}), 2, Apricot);
    // The box takes out the front of the rim, which stays a low wall that the viewer can see over.
    town.Houses(close.Rim() - town.Box({-14, -9}, {14, -1}), {{Linen, Yellow, Apricot}, 2, 3, 4});
    town.Church({-4, 3}, {4, 3}, 6, White, Yellow);
    town.Turrets(close.Rim(), 11, 3, White, Yellow);
    town.Tower({0, -6}, 3, Yellow, Yellow);
}

void SnailShell(Draft& town) {
    // From -50 to 1000 degrees is 1,050, nearly three turns, while the radius shrinks from 16 to
    // 1.5. The ramp climbs inwards, and the keep then covers its inner end.
    const Points whorl = Spiral({0, 0}, 16, 1.5f, -50, 1000);
    town.Ramp(whorl, 2, 6, {Sky, Indigo, Lilac, Pink, Coral, Apricot, Yellow});
    town.Keep({0, 0}, 9, White, Yellow);
    town.Lighthouse(whorl.front(), 6, Sky);
}

void TownOfTowers(Draft& town) {
    const Area island = town.Oval({0, 0}, {11, 8});
    town.Pave(island);
    town.Quarter(island.Shrunk(), 26, {{Clay, Apricot, Linen, Yellow}, 1, 3});
    // Follows the quarter, because raising to level 0 clears away the houses that stood there.
    town.Square(town.Disc({0, -2}, 2));
    const Points rivals{{-7, 0}, {-5, 4}, {-3.5f, -3}, {3, -4}, {5, 3}, {7.5f, -1}, {-1, 5}};
    // The product is taken before the remainder, so the heights run 7, 9, 11, 8, 10, 7, 9 and
    // neighbours in the list differ.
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
        // With a height equal to the radius, each hill drops one level per unit of distance, so
        // larger isles are also higher.
        town.Houses(isle.Shrunk(), {paints, 1, 2}, Cone(centre, radius, radius));
    }
    // The pairs are indices into isles, so reordering that list moves the bridges. Together they
    // link each isle to the first, two of them by way of isle 2.
    for (const auto& [from, to] : {std::pair{0, 1}, {0, 2}, {0, 3}, {0, 4}, {2, 5}, {2, 6}}) {
        town.Bridge({isles[from].centre, isles[to].centre}, 2, Linen);
    }
    // Last, because four bridges start from this spot and would cut through the tower.
    town.Tower(isles[0].centre, 9, White, Coral);
}

void CathedralSquare(Draft& town) {
    const Area island = town.Box({-11.4f, -7.4f}, {11.4f, 7.4f});
    // Reaches past the island's front edge, so houses enclose the square on three sides and leave
    // it open to the viewer.
    const Area square = town.Box({-7.4f, -9}, {7.4f, 4.4f});
    const Style burghers{{Wine, Pink, Apricot, Coral}, 3, 4, 2};
    town.Pave(island);
    town.Quarter(island.Shrunk() - square, 30, burghers);
    town.Church({-4, 0}, {6, 0}, 6, White, White);
    // A transept as high as the nave, with a tower over the crossing. The next lines replace the
    // steeple at the door with a lower gable between two towers, so all of them must follow the
    // church.
    town.Raise(town.Line({{2, -3}, {2, 3}}), 6, White);
    town.Tower({2, 0}, 9, White, Indigo);
    town.Raise(town.Spot({-4, 0}), 7, White);
    for (const float y : {-1, 1}) town.Tower({-4, y}, 11, White, Indigo);
    town.Huts(town.Line({{-5, -5}, {6, -5}}), {{Yellow, Teal, Sky}, 1, 1, 1});
}

void StarFort(Draft& town) {
    const Area fort = town.Spot({0, 0}).Grown(7), causeway = town.Line({{0, 6}, {0, 15}});
    // The box removes all that lies nearer than y 4, leaving an arc behind the fort. The causeway
    // ends at y 15, inside the arc's outer radius of 16.
    const Area suburb = town.Disc({0, 0}, 16).Rim(3) - town.Box({-25, -25}, {25, 4});
    town.Pave(fort.Grown() + suburb + causeway);
    town.Raise(fort.Rim(2), 2, Clay);
    town.Houses(fort.Ring(2), {{Yellow, Linen}, 3, 3, 4});
    town.Keep({0, 0}, 6, White, Coral);
    town.Turrets(fort.Rim(), 8, 5, White, Coral);
    town.Houses(suburb.Shrunk(), {{Coral, White, Yellow}, 2, 3});
}

// The order matters: main counts on from the villages, so with five of those the first entry here
// is number 5 and takes the price entry of that number. An entry without a heading gets -12.
constexpr Recipe kRecipes[] = {
    {"Canal town", CanalTown, kEastChessboard, 38, -14},
    {"Moated castle", MoatedCastle, kSmallChessboard, 32, -28},
    {"Atoll", Atoll, kWideEastRings, 34},
    {"White hill", WhiteHill, {{15, 2}}, 22},
    {"Aqueduct", Aqueduct, {{3, 22}}, 22, -4},
    {"Harbour", Harbour, kSouthRings, 30},
    {"Monastery", Monastery, kWideChessboard, 36, -24},
    {"Snail shell", SnailShell, kWideEastRings, 50},
    {"Town of towers", TownOfTowers, {{-8, 13}}, 22},
    {"Archipelago", Archipelago, {{4, 22}}, 34},
    {"Cathedral square", CathedralSquare, kWideChessboard, 26, -22},
    {"Star fort", StarFort, {{-23, 4.4f}}, 42, 0},
};

}  // namespace

std::span<const Recipe> Towns() {
    return kRecipes;
}

}  // namespace SampleTowns

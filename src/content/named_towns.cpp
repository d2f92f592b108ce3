/*
 * Lays out towns on an irregular grid, where a plot is a vertex and can have other than four
 * neighbours. The designs therefore find their plots through neighbours and straight continuations
 * from a centre, and not by coordinates. NamedTown looks up a design, picks a centre with the
 * wanted number of quads and lets the design fill a new TownSite. RandomTown fills one from a
 * seeded generator and noise until the block count is reached. Both return what the site then
 * holds.
 */
#include "content/named_towns.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <unordered_set>

#include "content/town_site.h"
#include "engine/math/random.h"

namespace Vellmark {
namespace {

using enum VoxelType;
using Plots = TownSite::Plots;

constexpr VoxelType kCream = Color14;

// The two plots on either side of the centre that a street through it would pass.
std::pair<int2, int2> Flanks(TownSite& site, int2 centre) {
    const int2 first = site.Neighbours(centre)[0];
    return {first, site.StraightOn(first, centre)};
}

// Five plots in order from one end to the other, with the centre in the middle. Callers rely on
// that order.
Plots StreetThrough(TownSite& site, int2 centre) {
    const auto [first, second] = Flanks(site, centre);
    return {site.StraightOn(centre, first), first, centre, second, site.StraightOn(centre, second)};
}

void Quay(TownSite& site, int2 centre) {
    site.Pave({centre});
}

void House(TownSite& site, int2 centre) {
    site.Build(centre, 1, Red);
}

void Row(TownSite& site, int2 centre) {
    const Plots street = StreetThrough(site, centre);
    site.Pave(site.Widened({centre}));
    site.Build(street, 1, Yellow);
}

void Terraced(TownSite& site, int2 centre) {
    const Plots street = StreetThrough(site, centre);
    site.Pave(site.Widened(street));
    // One colour for each of the five plots of the street. The last two are alike, so those
    // neighbours share a colour.
    const VoxelType colors[]{Red, kCream, Blue, Yellow, Yellow};
    for (size_t i = 0; i < street.size(); ++i) site.Build(street[i], 2, colors[i]);
}

void Ell(TownSite& site, int2 centre) {
    site.Pave(site.Widened({centre}));
    site.Build(centre, 2, Blue);
    for (const int arm : {0, 1}) {
        site.Build(site.Row(centre, site.Neighbours(centre)[arm], 2), 2, Blue);
    }
}

void Tower(TownSite& site, int2 centre) {
    site.Pave(site.Neighbours(centre));
    site.Build(centre, 2, kCream);
    for (const int height : {3, 4}) site.Put(centre, height, Red);
}

void Annex(TownSite& site, int2 centre) {
    const auto [first, second] = Flanks(site, centre);
    site.Build(centre, 3, Yellow);
    site.Build(first, 1, Red);
    site.Build(site.Row(centre, second, 2), 2, Blue);
}

// Relies on Widened listing the plots it was given first: skipping yard.size() entries leaves just
// the ring round the yard.
void Courtyard(TownSite& site, int2 centre) {
    const Plots yard{centre, site.Neighbours(centre)[0]};
    const Plots block = site.Widened(yard);
    site.Pave(yard);
    for (size_t i = yard.size(); i < block.size(); ++i) {
        site.Build(block[i], 1, site.PlanePos(block[i]).x < site.PlanePos(centre).x ? Red : kCream);
    }
}

// The block at height 2 spans the gap between the two houses, with nothing placed below it.
void Bridge(TownSite& site, int2 centre) {
    const auto [first, second] = Flanks(site, centre);
    site.Build(first, 3, Red);
    site.Build(second, 2, Blue);
    site.Put(centre, 2, Blue);
}

// The block at height 3 continues the top of the first house, above a plot that is only paved.
void Overhang(TownSite& site, int2 centre) {
    const auto [first, second] = Flanks(site, centre);
    site.Build(first, 3, Yellow);
    site.Put(centre, 3, Yellow);
    site.Pave({centre, second});
}

void Floating(TownSite& site, int2 centre) {
    site.Put(centre, 2, Red);
    site.Pave({site.Neighbours(centre)[0]});
}

void Hill(TownSite& site, int2 centre) {
    const Plots top = site.Widened({centre});
    const Plots skirt = site.Widened(top);
    site.Pave(site.Widened(skirt));
    // The sets overlap, so the hill is built from the widest and lowest to the narrowest and
    // highest.
    site.Build(skirt, 1, kCream);
    site.Build(top, 2, Red);
    site.Build(centre, 4, Blue);
}

void Terrace(TownSite& site, int2 centre) {
    const int2 first = site.Neighbours(centre)[0];
    site.Build(site.Widened({centre}), 2, Color4);
    site.Build(site.Row(first, site.StraightOn(centre, first), 2), 2, Color4);
}

struct Design {
    std::string_view name;
    void (*layOut)(TownSite&, int2 centre);
};

constexpr Design kDesigns[]{
    {"quay", Quay},      {"house", House},       {"row", Row},           {"terraced", Terraced},
    {"ell", Ell},        {"tower", Tower},       {"annex", Annex},       {"courtyard", Courtyard},
    {"bridge", Bridge},  {"overhang", Overhang}, {"floating", Floating}, {"hill", Hill},
    {"terrace", Terrace}};

// Of the vertices with that many quads, the one in the most regular surroundings.
int2 FindCentre(TownSite& site, int quadCount) {
    constexpr int kPlotsSearched = 1000;
    const auto meets = [&](int2 plot, int quads) {
        return std::ssize(site.Neighbours(plot)) == quads;
    };
    Plots plots = site.Nearest(kPlotsSearched);
    // A vertex has as many neighbours here as quads that meet at it, so counting neighbours is
    // enough.
    std::erase_if(plots, [&](int2 plot) { return !meets(plot, quadCount); });
    // Must come before the search for the maximum, which is undefined on an empty range.
    if (plots.empty()) throw std::invalid_argument("No vertex has that many quads");
    // Scores a plot by minus the number of plots around it without four quads: one such plot gives
    // -1 and beats three at -3. Among equals the first in the list wins.
    return std::ranges::max(plots, {}, [&](int2 plot) {
        return -std::ranges::count_if(site.Widened({plot}), [&](int2 p) { return !meets(p, 4); });
    });
}

// Lays out one house after another, outwards from the grid's origin.
class RandomBuilder {
public:
    RandomBuilder(TownSite& site, uint32_t seed, int blockCount)
        : site_(site), random_(seed), blockCount_(blockCount), noiseOffset_(Below(1000), 0.5f) {}

    void Build() {
        // Reach grows 16, 24, 36, 54 and so on. Every round starts again from the middle, and
        // taken_ skips the plots already decided, including those left as water.
        for (int reach = 16; site_.blockCount() < blockCount_; reach += reach / 2) {
            for (const int2& plot : site_.Nearest(reach)) {
                if (!taken_.contains(plot)) Develop(plot);
            }
        }
    }

private:
    // The standard distributions differ from one library to the next.
    int Below(int limit) { return static_cast<int>(random_() % limit); }

    void Develop(int2 plot) {
        const float2 at = site_.PlanePos(plot) * 0.23f + noiseOffset_;
        const float land = PerlinNoise(at.x, at.y);
        // Colour and floating are drawn before the land is looked at, so they use up numbers even
        // where they are not needed. Adding, dropping or reordering a draw changes the town that a
        // seed gives.
        const auto color = static_cast<VoxelType>(Below(kPaletteColorCount));
        const bool floats = Below(12) == 0;
        // Low land becomes water. Unless something floats there, the top of 0 lies under the
        // bottom of 2, so no block is put and the plot is only marked as taken.
        if (land < 0.33f) return Stack(plot, 2, floats ? 2 + Below(2) : 0, color);
        if (land < 0.42f || Below(7) == 0) return Stack(plot, 0, 0, color);

        // The larger the town, the higher it climbs.
        const float hills = 1.2f * std::cbrt(static_cast<float>(blockCount_));
        // With 1000 blocks, hills is 12. Land at 0.72 then adds 3 to the 1 or 2 from the draw, for
        // a top of 4 or 5.
        const int top = 1 + Below(2) + static_cast<int>((land - 0.42f) * hills);
        Stack(plot, floats ? 2 : 0, top, color);
        // A house may spread to free neighbours in its own colour and height. These wings start at
        // the ground even when the house floats.
        for (const int2& wing : site_.Neighbours(plot)) {
            if (!taken_.contains(wing) && Below(3) == 0) Stack(wing, 0, top, color);
        }
    }

    void Stack(int2 plot, int bottom, int top, VoxelType color) {
        taken_.insert(plot);
        // The count is tested before each block, so the last stack is cut off part way and the
        // town does not exceed its size.
        for (int height = bottom; height <= top && site_.blockCount() < blockCount_; ++height) {
            site_.Put(plot, height, color);
        }
    }

    TownSite& site_;
    // Must stay declared above noiseOffset_: members are initialised in this order, and the offset
    // draws its first number from the generator.
    std::mt19937 random_;
    int blockCount_;
    float2 noiseOffset_;
    std::unordered_set<int2> taken_;
};

}  // namespace

std::vector<std::string_view> TownNames() {
    std::vector<std::string_view> names;
    for (const Design& design : kDesigns) names.push_back(design.name);
    return names;
}

SaveData NamedTown(GridGenerator& grid, std::string_view name, int quadCount) {
    const Design* design = std::ranges::find(kDesigns, name, &Design::name);
    // The name must match exactly. This test comes before the pointer is used, as the end of the
    // array is not a design.
    if (design == std::end(kDesigns)) throw std::invalid_argument("No town has that name");
    TownSite site(grid);
    design->layOut(site, FindCentre(site, quadCount));
    return site.Town();
}

SaveData RandomTown(GridGenerator& grid, uint32_t seed, int blockCount) {
    TownSite site(grid);
    RandomBuilder(site, seed, blockCount).Build();
    return site.Town();
}

}  // namespace Vellmark

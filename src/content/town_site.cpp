/*
 * Walks an irregular grid of quads and gathers blocks into a town that can be saved. Every step of
 * a walk goes through Survey, which looks a plot up once, keeps the result and holds the pieces of
 * grid around it until the site is destroyed. Put and Build only record blocks and never touch the
 * grid; Town then turns the record into save data.
 */
#include "content/town_site.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "grid/grid_generator.h"

namespace Vellmark {

// Survey motivates each bit once, so each is released once here. The grid must outlive the site.
TownSite::~TownSite() {
    for (const auto& [bitPos, bit] : heldBits_) grid_.UnmotivateBit(*bit);
}

TownSite::Plots TownSite::Widened(const Plots& plots) {
    Plots widened = plots;
    const auto add = [&](const Plots& more) {
        for (const int2& plot : more) {
            if (std::ranges::find(widened, plot) == widened.end()) widened.push_back(plot);
        }
    };
    // Goes over the plots passed in, not the growing result, so the area widens by one ring of
    // quads only.
    for (const int2& plot : plots) {
        add(Survey(plot).neighbours);
        add(Survey(plot).diagonals);
    }
    return widened;
}

TownSite::Plots TownSite::Row(int2 origin, int2 first, int length) {
    Plots row{first};
    while (std::ssize(row) < length) {
        row.push_back(StraightOn(origin, row.back()));
        // The plot just left becomes the origin of the next step.
        origin = row[row.size() - 2];
    }
    return row;
}

// Steps half way round the ring of neighbours: of four, entry 3 leads to (3 + 2) % 4 = 1. `from`
// must be a neighbour of `plot`. With an odd number the way back may differ, as 1 of 5 leads to 3,
// but 3 leads to 0.
int2 TownSite::StraightOn(int2 from, int2 plot) {
    const Plots& around = Neighbours(plot);
    const size_t back = std::ranges::find(around, from) - around.begin();
    return around[(back + around.size() / 2) % around.size()];
}

TownSite::Plots TownSite::Nearest(int count, int2 centre) {
    Plots nearest;
    std::unordered_set<int2> seen{centre};
    // Sorted by distance, then by x and y, so ties always fall the same way. The centre itself is
    // the first plot taken.
    std::set<std::tuple<float, int, int>> frontier{{0, centre.x, centre.y}};
    while (std::ssize(nearest) < count) {
        const auto [distance, x, y] = frontier.extract(frontier.begin()).value();
        nearest.emplace_back(x, y);
        for (const int2& plot : Neighbours({x, y})) {
            if (!seen.insert(plot).second) continue;
            frontier.emplace(glm::distance(PlanePos(plot), PlanePos(centre)), plot.x, plot.y);
        }
    }
    return nearest;
}

void TownSite::Put(int2 plot, int height, VoxelType color) {
    blocks_[{plot.x, plot.y, height}] = height == 0 ? VoxelType::Ground : color;
}

void TownSite::Build(int2 plot, int storeys, VoxelType color) {
    // Inclusive: two storeys make three blocks, at heights 0, 1 and 2.
    for (int height = 0; height <= storeys; ++height) Put(plot, height, color);
}

void TownSite::Build(const Plots& plots, int storeys, VoxelType color) {
    for (const int2& plot : plots) Build(plot, storeys, color);
}

SaveData TownSite::Town() const {
    SaveData town;
    for (const auto& [place, color] : blocks_) {
        const auto [x, y, height] = place;
        // The map is sorted by x, y and height, so the blocks of a plot come together and
        // comparing with the last corner is enough. The voxels follow in the same order, `count`
        // of them to a corner.
        if (town.corners.empty() || town.corners.back().x != x || town.corners.back().y != y) {
            town.corners.push_back({x, y, 0});
        }
        ++town.corners.back().count;
        town.voxels.push_back({static_cast<uint8_t>(color), static_cast<uint8_t>(height)});
    }
    return town;
}

const TownSite::Plot& TownSite::Survey(int2 plot) {
    // References to entries stay valid as the map grows, so callers may keep them while they
    // survey more plots.
    const auto [entry, isNew] = plots_.try_emplace(plot);
    if (!isNew) return entry->second;

    const auto slots = GridGenerator::HexToPatchHexes(Qz::Hex::HexMath::GetHex3(plot));
    for (int slot = 0; slot < 3; ++slot) {
        const int2 bitPos = Qz::Hex::HexMath::GetHex2(slots.patchPositions[slot]);
        if ((slots.mask >> slot & 1) && !heldBits_.contains(bitPos)) {
            heldBits_[bitPos] = &grid_.MotivateBit(bitPos);
        }
    }

    const Quads::Vert vert = grid_.GetVertOrIterate(plot, [] { return true; });
    entry->second.planePos = vert.planePos;
    for (const Quads::Quad& quad : vert.quads()) {
        int place = 0;
        while (quad.GetVert(place) != plot) ++place;
        // Going round a quad, the next corner shares an edge with the plot and the one after lies
        // opposite. Each quad adds one neighbour, so their order, which StraightOn relies on, is
        // that of the quads.
        entry->second.neighbours.push_back(quad.GetVert((place + 1) % 4));
        entry->second.diagonals.push_back(quad.GetVert((place + 2) % 4));
    }
    return entry->second;
}

}  // namespace Vellmark

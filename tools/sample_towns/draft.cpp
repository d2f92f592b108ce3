/*
 * Builds a town as columns of painted blocks, one column per plot, in which any level may be
 * missing. Places given in a recipe's units are scaled and turned into areas; masonry edits the
 * columns there, and buildings read the tops they find and build on them, so the order of calls
 * shapes the result. Finished rows are remembered as houses, and a set of dwellings tracks which
 * of their plots are still untouched. TopUp relies on both to reach a block count, after which
 * Town and Extremes read the columns out.
 */
#include "draft.h"

#include <algorithm>
#include <stdexcept>

namespace SampleTowns {
namespace {

constexpr float kDegreesPerArcStep = 12;
constexpr int kPaintTries = 3;
constexpr int kCanalBridgeSpacing = 4;

}  // namespace

Points Arc(float2 centre, float radius, float fromDegrees, float toDegrees) {
    return Spiral(centre, radius, radius, fromDegrees, toDegrees);
}

// Steps never exceed 12 degrees: a quarter turn gives 1 + 7 = 8 steps of 11.25, hence nine points.
// Equal angles still give one step, so the share never divides by zero, and a falling angle runs
// clockwise.
Points Spiral(float2 centre, float fromRadius, float toRadius, float fromDegrees, float toDegrees) {
    const int steps = 1 + static_cast<int>(std::abs(toDegrees - fromDegrees) / kDegreesPerArcStep);
    Points points;
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(
            centre + Polar(Lerp(fromRadius, toRadius, share), Lerp(fromDegrees, toDegrees, share)));
    }
    return points;
}

// Falls in a straight line from the summit to 0 at the radius and stays 0 beyond. With radius 10
// and height 16 it gives 8 at a distance of 5. The radius must not be 0.
Relief Cone(float2 summit, float radius, float height) {
    return
        [=](float2 place) { return height * Clamp01(1 - glm::distance(place, summit) / radius); };
}

Draft::Draft(const Chart& chart, float scale) : chart_(chart), scale_(scale), dwellings_(chart) {}

// Areas -------------------------------------------------------------------------------------------

Points Draft::Scaled(Points places) const {
    for (float2& place : places) place = Scaled(place);
    return places;
}

Area Draft::Spot(float2 place) const {
    return {chart_, {chart_.Nearest(Scaled(place))}};
}

Area Draft::Cell(float2 place) const {
    const float2 point = Scaled(place);
    // A quad starts with the plot itself, so its corner 2 is the one diagonally opposite. The quad
    // whose far corner lies closest to the point is taken as the one around it.
    const auto distance = [&](const Chart::Quad& quad) {
        return glm::distance(chart_.position(quad[2]), point);
    };
    const Chart::Quad quad = std::ranges::min(chart_.quads(chart_.Nearest(point)), {}, distance);
    return {chart_, {quad.begin(), quad.end()}};
}

Area Draft::Oval(float2 centre, float2 radii) const {
    return Area::Within(chart_, [&](float2 point) {
        // The radii are left unscaled, so the outline lies where the length equals scale_.
        // Multiplying by the smaller radius turns the ratio back into a distance, exact for a
        // circle and never too large inside an oval.
        return (glm::length((point - Scaled(centre)) / radii) - scale_) *
               std::min(radii.x, radii.y);
    });
}

Area Draft::Box(float2 from, float2 to) const {
    return Area::Within(chart_, [&](float2 point) {
        // The largest overshoot past any side, negative only when the point is inside all four.
        // Both coordinates of from must be the lower ones, or no point qualifies.
        const float2 beyond = glm::max(Scaled(from) - point, point - Scaled(to));
        return std::max(beyond.x, beyond.y);
    });
}

Area Draft::Strip(const Points& course, float width) const {
    const Points guide = Scaled(course);
    return Area::Within(
        chart_, [&](float2 point) { return DistanceTo(guide, point) - width * scale_ / 2; });
}

Area Draft::Land() const {
    Area land = Nowhere();
    for (const auto& [plot, column] : columns_) land.Set(plot);
    return land;
}

// Masonry -----------------------------------------------------------------------------------------

void Draft::Pave(const Area& area) {
    // Emplace keeps a ground block that is already there, and whatever stands above it. The paint
    // is a placeholder, as Town writes level 0 as ground whatever its colour.
    for (const Plot plot : area.plots()) columns_[plot].emplace(0, Paint::White);
}

void Draft::Flood(const Area& area) {
    for (const Plot plot : area.plots()) columns_.erase(plot);
    dwellings_ = dwellings_ - area;
}

// Flooding first makes the result exactly 0 to level, even where something taller stood.
void Draft::Raise(const Area& area, int level, Paint paint) {
    Flood(area);
    Fill(area, 0, level, paint);
}

// Repaints blocks in the range and leaves the rest of the column alone, so a fill may hang in the
// air. On a bare plot fromLevel must not exceed toLevel: that would leave an empty column, and
// TopOf reads the last block of every column.
void Draft::Fill(const Area& area, int fromLevel, int toLevel, Paint paint) {
    for (const Plot plot : area.plots()) {
        for (int level = fromLevel; level <= toLevel; ++level) columns_[plot][level] = paint;
    }
    dwellings_ = dwellings_ - area;
}

void Draft::Carve(const Area& area, int fromLevel, int toLevel) {
    for (const Plot plot : area.plots()) {
        for (int level = fromLevel; level <= toLevel; ++level) columns_[plot].erase(level);
        // An empty column must not remain, because it would count as land and TopOf would have no
        // block to read.
        if (columns_[plot].empty()) columns_.erase(plot);
    }
}

// Goes along the wall, so that arches and piers alternate.
void Draft::Arcade(const Area& wall, int level, int height) {
    const int crown = level + height - 1;
    Area unseen = wall;
    // Starting with every plot reaches walls in several pieces. Neighbours are pushed on top, so
    // the walk follows the wall before it jumps elsewhere.
    Plots ahead = wall.plots();
    while (!ahead.empty()) {
        const Plot plot = ahead.back();
        ahead.pop_back();
        if (!unseen.Has(plot)) continue;
        unseen.Set(plot, false);
        Plots flanks;
        for (const Plot next : chart_.neighbours(plot)) {
            if (wall.Has(next)) flanks.push_back(next);
        }
        ahead.insert(ahead.end(), flanks.begin(), flanks.end());
        // Corners, loose ends and places where the wall is thicker than one plot stay solid.
        if (flanks.size() != 2 || !InLine(flanks[0], plot, flanks[1])) continue;
        // Both flanks must still be whole at the crown, so a plot beside a finished arch becomes a
        // pier. For level 1 and height 2 the crown is 2, and a block at 3 has to carry on over the
        // gap.
        if (Stands(flanks[0], crown) && Stands(flanks[1], crown) && Stands(plot, crown + 1)) {
            Carve({chart_, {plot}}, level, crown);
        }
    }
}

// Buildings ---------------------------------------------------------------------------------------

void Draft::Houses(const Area& area, const Style& style, const Relief& relief) {
    Area vacant = area;
    for (const Plot first : Shuffled(area.plots())) {
        if (!vacant.Has(first)) continue;
        const Plots house = TakeRow(first, style.longest, vacant);
        const int floor = std::max(TopOf(first), 0);
        // The relief can lift a house but never sink it below its floor. With a floor of 4, a
        // relief of 7 and a height of 2, the walls fill 5 to 9.
        const int ground = std::max(floor, relief ? RoundToInt(relief(PlaceOf(first))) : 0);
        const Area plots(chart_, house);
        const Paint paint = PaintUnlikeNeighbours(house, style.paints);
        // TakeRow keeps to plots with the same top, so the first one speaks for the whole row.
        if (TopOf(first) < 0) Pave(plots);
        Fill(plots, floor + 1, ground + Between(style.lowest, style.highest), paint);
        houses_.push_back(house);
        // Has to follow Fill, which strikes the plots off the dwellings.
        dwellings_ = dwellings_ + plots;
    }
}

void Draft::Quarter(const Area& area, int blockSize, const Style& style, const Relief& relief) {
    Pave(area - Land());
    for (const Area& block : area.Blocks(blockSize)) {
        // Only the quay level grows lawns.
        const bool raised = TopOf(block.plots().front()) > 0;
        // One plot decides for the block, so each block should be level. At quay level only the
        // rim is built on, which leaves the middle open.
        Houses(raised ? block : block.Rim(), style, relief);
    }
}

void Draft::CanalQuarter(const Area& area, int blockSize, const Style& style) {
    Area canals = area;
    for (const Area& island : area.Blocks(blockSize)) {
        Pave(island);
        Houses(island.Rim(), style);
        // What is left in the end are the lanes between the islands. They are not paved here, so
        // over open water they become the canals.
        canals = canals - island;
    }
    Overpasses(canals, 2, kCanalBridgeSpacing);
}

void Draft::Huts(const Area& area, const Style& style, int clearance) {
    Area vacant = area;
    for (const Plot first : area.plots()) {
        if (!vacant.Has(first)) continue;
        // Over water with a clearance of 2 the hut starts at level 3 with nothing below it. Only a
        // clearance of 0 paves the plots.
        const int floor = std::max(TopOf(first), clearance);
        const Plots house = TakeRow(first, style.longest, vacant);
        const Area plots(chart_, house);
        const Paint paint = style.paints[houses_.size() % style.paints.size()];
        if (clearance == 0) Pave(plots - Land());
        Fill(plots, floor + 1, floor + Between(style.lowest, style.highest), paint);
        houses_.push_back(house);
        dwellings_ = dwellings_ + plots;
        vacant = vacant - plots.Grown();
    }
}

void Draft::Tower(float2 place, int level, Paint paint, Paint top) {
    Raise(Spot(place), level, paint);
    Fill(Spot(place), level, level, top);
}

void Draft::Turrets(const Area& wall, int spacing, int level, Paint paint, Paint top) {
    Plots plots = wall.plots();
    const float2 middle = wall.middle();
    // Farthest from the middle first, so that corners get their turrets before the straights. The
    // stable sort keeps ties in the order of the plots.
    std::ranges::stable_sort(
        plots, {}, [&](Plot plot) { return -glm::distance(chart_.position(plot), middle); });
    Area open = wall;
    for (const Plot plot : plots) {
        if (!open.Has(plot)) continue;
        Tower(PlaceOf(plot), level, paint, top);
        open = open - Area(chart_, {plot}).Grown(spacing - 1);
    }
}

void Draft::Keep(float2 place, int level, Paint paint, Paint turret) {
    Raise(Spot(place).Grown(), level, paint);
    Fill(Spot(place), level + 1, level + 2, turret);
}

void Draft::Lighthouse(float2 place, int galleryLevel, Paint stripe) {
    const Area shaft = Spot(place);
    Pave(shaft.Grown());
    for (int level = 1; level < galleryLevel; ++level) {
        // Blocks already standing are kept. Stripes are counted down from the gallery, so the
        // course just below it is coloured: for a gallery at 4, levels 3 and 1 are striped and 2
        // is white.
        if (!Stands(shaft.plots()[0], level))
            Fill(shaft, level, level, (galleryLevel - level) % 2 ? stripe : Paint::White);
    }
    Fill(shaft, galleryLevel, galleryLevel, Paint::White);
    Fill(shaft, galleryLevel + 1, galleryLevel + 1, Paint::Yellow);
}

void Draft::Church(float2 door, float2 choir, int naveLevel, Paint paint, Paint steeple) {
    const Plots nave = Walk({door, choir});
    Area aisles = Nowhere();
    for (size_t i = 1; i + 1 < nave.size(); ++i)
        aisles = aisles + Area(chart_, chart_.neighbours(nave[i]));
    // The neighbours of the inner nave plots include the nave itself, so the aisles go first and
    // the nave then replaces its own plots. For a nave at 7 the aisles reach 5 and the tower 10.
    Raise(aisles, naveLevel - 2, paint);
    Raise({chart_, nave}, naveLevel, paint);
    Tower(door, naveLevel + 3, paint, steeple);
}

void Draft::Bridge(const Points& course, int level, Paint paint, int span) {
    const Plots deck = Walk(course);
    int open = span;
    for (size_t i = 0; i < deck.size(); ++i) {
        const Area plot(chart_, {deck[i]});
        const int top = TopOf(deck[i]);
        const bool bends =
            i == 0 || i + 1 == deck.size() || !InLine(deck[i - 1], deck[i], deck[i + 1]);
        // With a span of 2 the deck runs pier, open, open, pier. Ends and bends get piers too, and
        // so does ground that already reaches the level below the deck. A pier over water starts
        // at 0.
        const bool pier = bends || open == span || top >= level - 1;
        open = pier ? 0 : open + 1;
        if (top < level) Fill(plot, pier ? top + 1 : level, level, paint);
    }
}

void Draft::Gangway(const Points& course, int level, Paint paint) {
    for (const Plot plot : Walk(course)) columns_[plot].emplace(level, paint);
}

void Draft::Ramp(const Points& course, int fromLevel, int toLevel, const Paints& paints) {
    const Plots wall = Walk(course);
    const int length = static_cast<int>(wall.size());
    for (int i = 0; i < length; ++i) {
        // Whole-number division spreads the levels evenly: from 1 to 6 over 12 plots, each level
        // takes two. With fewer plots than levels some are skipped, and the last plot may end
        // below toLevel.
        Raise({chart_, {wall[i]}}, fromLevel + (toLevel - fromLevel + 1) * i / length,
              paints[paints.size() * i / length]);
    }
}

void Draft::Overpasses(const Area& gaps, int level, int spacing) {
    Area open = gaps;
    for (const Plot plot : Shuffled(gaps.plots())) {
        if (!open.Has(plot) || TopOf(plot) >= level - 1) continue;
        const Plots ends = Abutments(plot, level);
        if (ends.empty()) continue;
        const Area crossing(chart_, {plot});
        // Abutments has checked that this block stands, so the lookup adds nothing. The crossing
        // takes the paint of the house beside it.
        Fill(crossing, level, level, columns_[ends[0]][level]);
        open = open - crossing.Grown(spacing - 1);
    }
}

// The result --------------------------------------------------------------------------------------

int Draft::blockCount() const {
    size_t count = 0;
    for (const auto& [plot, column] : columns_) count += column.size();
    return static_cast<int>(count);
}

// Each intact house gains at most one course, and only if all of it fits the count. Quay blocks
// then go in one at a time, so the total lands exactly on blocks, unless it was higher to begin
// with.
void Draft::TopUp(int blocks) {
    for (const Plots& house : houses_) {
        const Area plots(chart_, house);
        if ((plots - dwellings_).size() > 0 || blockCount() + plots.size() > blocks) continue;
        const auto [top, paint] = *columns_.at(house[0]).rbegin();
        Fill(plots, top + 1, top + 1, paint);
    }
    while (blockCount() < blocks) AddQuayBlock();
}

// In the most sheltered bit of water, where it changes the outline least.
void Draft::AddQuayBlock() {
    const Area land = Land();
    const auto shelter = [&](Plot plot) {
        return std::ranges::count_if(chart_.neighbours(plot),
                                     [&](Plot next) { return Stands(next, 0); });
    };
    // Needs some land to start from, as max has no answer for an empty shore. Among equals the
    // first plot wins, which keeps the choice repeatable.
    Pave({chart_, {std::ranges::max((land.Grown() - land).plots(), {}, shelter)}});
}

Vellmark::SaveData Draft::Town() const {
    using Vellmark::SaveData;
    SaveData town;
    for (const auto& [plot, column] : columns_) {
        const int2 hexPos = chart_.hexPos(plot);
        // The count ties a corner to its run of voxels, so both lists must be filled in the same
        // order.
        town.corners.push_back({hexPos.x, hexPos.y, static_cast<int>(column.size())});
        for (const auto& [level, paint] : column) {
            const uint8_t kind = level == 0 ? SaveData::kGroundKind : static_cast<uint8_t>(paint);
            town.voxels.push_back({kind, static_cast<uint8_t>(level)});
        }
    }
    return town;
}

std::vector<float3> Draft::Extremes() const {
    std::vector<float3> points;
    for (const auto& [plot, column] : columns_) {
        const float2 position = chart_.planePos(plot);
        // A block at level n reaches up to n + 1, hence the top face of the column.
        for (const int level : {0, TopOf(plot) + 1})
            points.emplace_back(position.x, level, position.y);
    }
    return points;
}

// Helpers -----------------------------------------------------------------------------------------

// The standard distributions and shuffle differ between libraries; the towns must not.
int Draft::Between(int lowest, int highest) {
    // Each call uses up one draw, even when both bounds are equal. An extra call anywhere
    // therefore changes everything drawn after it. The highest must not be below the lowest.
    return lowest + static_cast<int>(random_() % (highest - lowest + 1));
}

Plots Draft::Shuffled(Plots plots) {
    for (int i = 1; i < std::ssize(plots); ++i) std::swap(plots[i], plots[Between(0, i)]);
    return plots;
}

// Bare water gives -1, one below the quay at 0, so top + 1 is the next free level in both cases.
int Draft::TopOf(Plot plot) const {
    const auto column = columns_.find(plot);
    return column == columns_.end() ? -1 : column->second.rbegin()->first;
}

bool Draft::Stands(Plot plot, int level) const {
    const auto column = columns_.find(plot);
    return column != columns_.end() && column->second.contains(level);
}

bool Draft::InLine(Plot before, Plot plot, Plot after) const {
    // Corners 1 and 3 of a quad are the plot's neighbours in it. If both belong to one quad the
    // path turns a corner there; otherwise it counts as straight. Where more than four quads meet,
    // several ways on are straight.
    return std::ranges::none_of(chart_.quads(plot), [&](const Chart::Quad& quad) {
        return std::minmax(quad[1], quad[3]) == std::minmax(before, after);
    });
}

Plots Draft::Abutments(Plot plot, int level) const {
    Plots ends;
    for (const Plot next : chart_.neighbours(plot)) {
        if (Stands(next, level)) ends.push_back(next);
    }
    return ends.size() == 2 && InLine(ends[0], plot, ends[1]) ? ends : Plots{};
}

// A straight row on level ground, two plots long or more where there is room.
Plots Draft::TakeRow(Plot first, int longest, Area& vacant) {
    // A longest of 4 gives 2 to 4 plots, and a longest of 1 gives just 1.
    const int length = Between(std::min(2, longest), longest);
    Plots row{first};
    vacant.Set(first, false);
    while (std::ssize(row) < length) {
        const Plots choices = Shuffled(chart_.neighbours(row.back()));
        const auto next = std::ranges::find_if(choices, [&](Plot plot) {
            // The second plot may lie in any direction and sets the line for the rest.
            return vacant.Has(plot) && TopOf(plot) == TopOf(first) &&
                   (row.size() == 1 || InLine(row[row.size() - 2], row.back(), plot));
        });
        if (next == choices.end()) break;
        row.push_back(*next);
        vacant.Set(*next, false);
    }
    return row;
}

Paint Draft::PaintUnlikeNeighbours(const Plots& house, const Paints& paints) {
    Paints taken;
    for (const Plot plot : house) {
        for (const Plot next : chart_.neighbours(plot)) {
            if (TopOf(next) > 0) taken.push_back(columns_.at(next).rbegin()->second);
        }
    }
    // The last try is accepted even if a neighbour has that paint, so a palette of one colour
    // cannot loop forever.
    for (int tries = 1;; ++tries) {
        const Paint paint = paints[Between(0, static_cast<int>(paints.size()) - 1)];
        if (tries == kPaintTries || std::ranges::count(taken, paint) == 0) return paint;
    }
}

}  // namespace SampleTowns

/*
 * Turns part of the town grid into a numbered chart of plots and does geometry on it. The
 * constructor numbers the plots, links neighbours, finds the quads between them and may then
 * square the positions; each of these steps needs the one before. Follow finds walks along guide
 * lines, while an Area is a set of plots that can be shaped, grown, split and cut into blocks.
 * Areas keep a pointer to their chart, so the chart must outlive them.
 */
#include "chart.h"

#include <algorithm>
#include <limits>
#include <map>
#include <queue>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "content/town_site.h"

namespace SampleTowns {
namespace {

// What a walk pays, in steps.
constexpr float kTurnCost = 2.5f;   // for a right angle
constexpr float kStrayCost = 0.9f;  // for a step one unit off its guide
constexpr float kFurthestStray = 2.2f;

// What an outline pays, in units of distance that a plot lies on its wrong side.
constexpr float kCornerCost = 0.8f;
constexpr float kPinchCost = 4;  // two plots that touch only diagonally
constexpr float kOutlinePlay = 1.2f;
constexpr int kAnnealingSweeps = 200;
constexpr float kStartingHeat = 0.8f;

constexpr int kLaneStartsTried = 7;

template <class Cost>
Plot Cheapest(const Plots& plots, Cost cost) {
    return *std::ranges::min_element(plots, {}, cost);
}

// Walks downhill from plot (0, 0), moving to the nearest of the plots around it until none is
// nearer.
int2 VertexNear(Vellmark::TownSite& survey, float2 point) {
    const auto distance = [&](int2 plot) { return glm::distance(survey.PlanePos(plot), point); };
    for (int2 plot{0, 0};;) {
        const int2 next = std::ranges::min(survey.Widened({plot}), {}, distance);
        if (next == plot) return plot;
        plot = next;
    }
}

float2 NearestAxis(float2 step) {
    return std::abs(step.x) > std::abs(step.y) ? float2(glm::sign(step.x), 0)
                                               : float2(0, glm::sign(step.y));
}

}  // namespace

float2 Polar(float radius, float degrees) {
    return radius * float2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

float DistanceTo(const Points& polyline, float2 point) {
    float distance = glm::distance(polyline.front(), point);
    for (size_t i = 1; i < polyline.size(); ++i) {
        const float2 from = polyline[i - 1], along = polyline[i] - from;
        // The clamp keeps the foot of the perpendicular on the segment. From (0, 0) to (4, 0), the
        // point (6, 3) gives 24 / 16 = 1.5, cut to 1, so it is measured from the end. Consecutive
        // points must differ, or the divisor is 0.
        const float share = Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
        distance = std::min(distance, glm::distance(from + share * along, point));
    }
    return distance;
}

Chart::Chart(Vellmark::GridGenerator& grid, const Site& site) {
    Vellmark::TownSite survey(grid);
    const int2 centre = VertexNear(survey, site.centre);
    // The site's own axes. With a turn of 90 degrees right is (0, 1), so a plot 5 units up the
    // plane gets the position (5, 0). Guides and outlines are measured in position, directions
    // between plots in planePos.
    const float2 right = Polar(1, site.turn), ahead = Polar(1, site.turn + 90);
    std::unordered_map<int2, Plot> numbers;
    for (const int2& hexPos : survey.Nearest(kPlotCount, centre)) {
        numbers[hexPos] = static_cast<Plot>(entries_.size());
        const float2 offset = survey.PlanePos(hexPos) - survey.PlanePos(centre);
        entries_.push_back({.hexPos = hexPos,
                            .planePos = survey.PlanePos(hexPos),
                            .position = {glm::dot(offset, right), glm::dot(offset, ahead)}});
    }
    for (Entry& entry : entries_) {
        for (const int2& neighbour : survey.Neighbours(entry.hexPos)) {
            if (numbers.contains(neighbour)) entry.neighbours.push_back(numbers[neighbour]);
        }
    }
    FindQuads();
    if (site.foursquare) SquareUp();
}

// Works outwards, so that what an irregular vertex upsets lies behind it.
void Chart::SquareUp() {
    // Steps are measured on this copy, because the loop overwrites positions that later plots
    // still compare with.
    const std::vector<Entry> surveyed = entries_;
    for (Plot plot = 1; plot < kPlotCount; ++plot) {
        float2 sum(0);
        float count = 0;
        for (const Plot inner : neighbours(plot)) {
            // A higher number is not squared yet. Each of the others proposes a place one unit
            // along the nearest axis, and the average counts: from (1, 0) a step up and from (0,
            // 1) a step right both give (1, 1). The division needs at least one such neighbour.
            if (inner > plot) continue;
            sum +=
                position(inner) + NearestAxis(surveyed[plot].position - surveyed[inner].position);
            ++count;
        }
        entries_[plot].position = sum / count;
    }
}

void Chart::FindQuads() {
    for (Plot plot = 0; plot < kPlotCount; ++plot) {
        const Plots& around = neighbours(plot);
        // Neighbours must be listed in order round the plot. Two in a row that share a further
        // neighbour close a quad, stored going round, so its first and third corners are opposite,
        // as CornerCost relies on.
        for (size_t i = 0; i < around.size(); ++i) {
            const Plot left = around[i], right = around[(i + 1) % around.size()];
            for (const Plot across : neighbours(left)) {
                if (across == plot || std::ranges::count(neighbours(right), across) == 0) continue;
                entries_[plot].quads.push_back({plot, left, across, right});
            }
        }
    }
}

Plot Chart::Nearest(float2 point) const {
    const auto distance = [&](const Entry& entry) { return glm::distance(entry.position, point); };
    return static_cast<Plot>(std::ranges::min_element(entries_, {}, distance) - entries_.begin());
}

Plot Chart::Towards(Plot plot, float2 direction) const {
    return Cheapest(neighbours(plot), [&](Plot next) {
        return -glm::dot(glm::normalize(planePos(next) - planePos(plot)), direction);
    });
}

// Searches cheapest first over steps instead of plots, because the price of a turn depends on the
// step before. Ties go by cost and then plot number, so a guide gives the same walk on each run.
Plots Chart::Follow(const Points& guide) const {
    using Step = std::pair<Plot, Plot>;           // from, to
    using Offer = std::tuple<float, Step, Step>;  // the cost so far, a step and the one before it
    const auto heading = [&](Step step) {
        return glm::normalize(planePos(step.second) - planePos(step.first));
    };
    const Plot start = Nearest(guide.front()), goal = Nearest(guide.back());
    // A step from the start to itself marks the beginning. It has no heading, so the first real
    // step pays for no turn.
    const Step standing{start, start};

    std::map<Step, Step> before;
    std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
    offers.emplace(0, standing, standing);
    while (!offers.empty()) {
        const auto [cost, step, previous] = offers.top();
        offers.pop();
        if (!before.emplace(step, previous).second) continue;
        if (step.second == goal) {
            Plots walk{goal};
            for (Step back = step; back != standing; back = before[back])
                walk.push_back(back.first);
            return {walk.rbegin(), walk.rend()};
        }
        for (const Plot plot : neighbours(step.second)) {
            const float stray = DistanceTo(guide, position(plot));
            if (stray > kFurthestStray) continue;
            const Step next{step.second, plot};
            // Straight on gives 0, a right angle 1 and turning back 2. A right-angled step that
            // ends one unit off the guide thus costs 1 + 0.9 + 2.5 = 4.4.
            const float turn = step == standing ? 0 : 1 - glm::dot(heading(step), heading(next));
            offers.emplace(cost + 1 + kStrayCost * stray * stray + kTurnCost * turn, next, step);
        }
    }
    throw std::runtime_error("a line leaves the chart");
}

Area::Area(const Chart& chart, const Plots& plots) : chart_(&chart) {
    for (const Plot plot : plots) Set(plot);
}

// Anneals, since moving a single plot only ever shifts a stair along.
Area Area::Within(const Chart& chart, const std::function<float(float2)>& distance) {
    Area area(chart);
    std::vector<std::pair<Plot, float>> undecided;
    for (Plot plot = 0; plot < Chart::kPlotCount; ++plot) {
        // Negative means inside. Plots within 1.2 of the outline stay open to change; the others
        // keep the side they lie on.
        const float outside = distance(chart.position(plot));
        area.Set(plot, outside < 0);
        if (std::abs(outside) < kOutlinePlay) undecided.emplace_back(plot, outside);
    }
    std::mt19937 random;
    for (int sweep = kAnnealingSweeps; sweep >= 0; --sweep) {
        const float heat = kStartingHeat * static_cast<float>(sweep) / kAnnealingSweeps;
        for (const auto& [plot, outside] : undecided) {
            area.Set(plot, false);
            const float without = area.CornerCost(plot);
            area.Set(plot, true);
            const float with = area.CornerCost(plot) + outside;
            const float luck = (static_cast<float>(random() % 1024) + 0.5f) / 1024;
            // Takes the plot by chance, more likely the more it saves: at heat 0.8 an extra cost
            // of 0.8 is accepted in about 27 of 100 cases. In the last sweep the heat is 0 and
            // only a real saving counts.
            area.Set(plot, with - without < heat * std::log(luck / (1 - luck)));
        }
    }
    return area;
}

float Area::CornerCost(Plot plot) const {
    float cost = 0;
    for (const auto [a, b, c, d] : chart_->quads(plot)) {
        // An odd count means one or three plots inside, a corner of the outline. Two side by side
        // are a straight edge and cost nothing; two opposite ones are a pinch.
        if (Has(a) ^ Has(b) ^ Has(c) ^ Has(d)) {
            cost += kCornerCost;
        } else if (Has(a) == Has(c) && Has(a) != Has(b)) {
            cost += kPinchCost;
        }
    }
    return cost;
}

Area Area::With(const Members& members) const {
    Area area(*chart_);
    area.members_ = members;
    return area;
}

Plots Area::plots() const {
    Plots plots;
    for (Plot plot = 0; plot < Chart::kPlotCount; ++plot) {
        if (Has(plot)) plots.push_back(plot);
    }
    return plots;
}

float2 Area::middle() const {
    float2 sum(0);
    for (const Plot plot : plots()) sum += chart_->position(plot);
    return sum / static_cast<float>(size());
}

Area Area::Grown(int steps) const {
    if (steps == 0) return *this;
    Area grown = *this;
    // Goes through this area while changing the copy, so one step adds one ring. Whole quads are
    // filled, which takes in diagonal neighbours too.
    for (const Plot plot : plots()) {
        for (const Chart::Quad& quad : chart_->quads(plot)) {
            for (const Plot corner : quad) grown.Set(corner);
        }
    }
    return grown.Grown(steps - 1);
}

Area Area::Shrunk(int steps) const {
    // Grows the ring just outside inwards by the given steps and takes it away, so 0 steps change
    // nothing. The chart's edge has no ring beyond it, and nothing is eaten from there.
    return *this - (Grown() - *this).Grown(steps);
}

std::vector<Area> Area::Pieces() const {
    std::vector<Area> pieces;
    Area left = *this;
    for (const Plot seed : plots()) {
        if (!left.Has(seed)) continue;
        Plots piece{seed};
        left.Set(seed, false);
        // The list serves as its own queue and may reallocate, hence the index. Plots are cleared
        // from left as they join, which keeps them from being added twice.
        for (size_t i = 0; i < piece.size(); ++i) {
            for (const Plot next : chart_->neighbours(piece[i])) {
                if (left.Has(next)) piece.push_back(next);
                left.Set(next, false);
            }
        }
        pieces.emplace_back(*chart_, piece);
    }
    return pieces;
}

// Straight on both ways, to the area's edge.
Area Area::LaneThrough(Plot start, Plot next) const {
    Area lane(*chart_, {start});
    const float2 along = chart_->planePos(next) - chart_->planePos(start);
    for (const float2& direction : {along, -along}) {
        Plot from = start, to = chart_->Towards(start, direction);
        while (Has(to) && !lane.Has(to)) {
            lane.Set(to);
            // Goes on the way it last went, with a slight pull back to the first direction, so the
            // lane can follow a bending grid. It ends at the area's edge or where it meets itself.
            const float2 step = chart_->planePos(to) - chart_->planePos(from);
            from = std::exchange(to, chart_->Towards(to, step + 0.2f * direction));
        }
    }
    return lane;
}

// The shortest of those that pass near the middle.
Area Area::BestLane() const {
    Plots starts = plots();
    const float2 centre = middle();
    const auto offCentre = [&](Plot plot) { return glm::distance(chart_->position(plot), centre); };
    std::ranges::stable_sort(starts, {}, offCentre);
    starts.resize(std::min<size_t>(starts.size(), kLaneStartsTried));

    Area best = *this;
    float bestCost = std::numeric_limits<float>::max();
    for (const Plot start : starts) {
        for (const Plot next : chart_->neighbours(start)) {
            const Area lane = LaneThrough(start, next);
            // Eight plots centred half a unit off cost 9 and beat six plots centred two units off,
            // at 10.
            const float cost =
                static_cast<float>(lane.size()) + 2 * glm::distance(lane.middle(), centre);
            if (cost >= bestCost) continue;
            bestCost = cost;
            best = lane;
        }
    }
    return best;
}

std::vector<Area> Area::Blocks(int largest) const {
    std::vector<Area> blocks, uncut = Pieces();
    while (!uncut.empty()) {
        const Area piece = uncut.back();
        uncut.pop_back();
        if (piece.size() <= largest) {
            blocks.push_back(piece);
        } else {
            // A cut removes at least the lane's starting plot, so the pieces shrink and the loop
            // ends. Plots of a lane belong to no block.
            std::ranges::move((piece - piece.BestLane()).Pieces(), std::back_inserter(uncut));
        }
    }
    return blocks;
}

}  // namespace SampleTowns

// The stretch of grid that a sample town stands on, and areas of it.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <vector>

#include "engine/math/vectors.h"

namespace Vellmark {
class GridGenerator;
}

namespace SampleTowns {

// A vertex of the grid, by its number on the chart.
using Plot = int;
using Plots = std::vector<Plot>;
using Points = std::vector<float2>;

// Degrees run anticlockwise from the right.
float2 Polar(float radius, float degrees);
float DistanceTo(const Points& polyline, float2 point);

// Where a town stands. The grid there lends it its grain.
struct Site {
    float2 centre;   // in the world's plane
    float turn = 0;  // of the town's axes, in degrees anticlockwise
    // Measure along the grid's lines rather than as the crow flies, so that a box has straight
    // walls. For places where the grid is nearly regular, and the turn follows it.
    bool foursquare = false;
};

// The plots round a site, with their positions as seen from its centre.
class Chart {
public:
    static constexpr int kPlotCount = 4096;
    using Quad = std::array<Plot, 4>;  // its corners, in turn

    Chart(Vellmark::GridGenerator& grid, const Site& site);

    int2 hexPos(Plot plot) const { return entries_[plot].hexPos; }
    float2 planePos(Plot plot) const { return entries_[plot].planePos; }
    float2 position(Plot plot) const { return entries_[plot].position; }
    // Those that share a wall with it.
    const Plots& neighbours(Plot plot) const { return entries_[plot].neighbours; }
    // Each starts with the plot itself.
    const std::vector<Quad>& quads(Plot plot) const { return entries_[plot].quads; }

    Plot Nearest(float2 point) const;
    // The neighbour that lies most nearly in that direction of the world's plane.
    Plot Towards(Plot plot, float2 direction) const;
    // A walk from one end of the guide to the other that stays near it and seldom turns.
    Plots Follow(const Points& guide) const;

private:
    struct Entry {
        int2 hexPos;
        float2 planePos, position;
        Plots neighbours;
        std::vector<Quad> quads;
    };

    void FindQuads();
    void SquareUp();

    std::vector<Entry> entries_;  // by distance from the centre
};

// A set of plots.
class Area {
public:
    Area(const Chart& chart, const Plots& plots = {});
    // Where the signed distance is negative, give or take a plot: an outline that was merely
    // sampled would be a staircase, so this one is drawn to the grid's own lines.
    static Area Within(const Chart& chart, const std::function<float(float2)>& distance);

    bool Has(Plot plot) const { return members_[plot]; }
    void Set(Plot plot, bool member = true) { members_[plot] = member; }
    int size() const { return static_cast<int>(members_.count()); }
    Plots plots() const;
    float2 middle() const;

    Area operator+(const Area& other) const { return With(members_ | other.members_); }
    Area operator-(const Area& other) const { return With(members_ & ~other.members_); }
    Area operator&(const Area& other) const { return With(members_ & other.members_); }

    // A step reaches every plot that shares a quad, so the rings are unbroken walls.
    Area Grown(int steps = 1) const;
    Area Shrunk(int steps = 1) const;
    Area Rim(int width = 1) const { return *this - Shrunk(width); }
    Area Ring(int stepsIn) const { return Shrunk(stepsIn).Rim(); }

    // What remains when lanes are cut along grid lines until no piece has more plots than that.
    std::vector<Area> Blocks(int largest) const;

private:
    using Members = std::bitset<Chart::kPlotCount>;

    Area With(const Members& members) const;
    float CornerCost(Plot plot) const;
    std::vector<Area> Pieces() const;
    Area LaneThrough(Plot start, Plot next) const;
    Area BestLane() const;

    const Chart* chart_;
    Members members_;
};

}  // namespace SampleTowns

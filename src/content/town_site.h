#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/math/vectors.h"
#include "graph/voxel_type.h"
#include "world/save_data.h"

namespace Vellmark {

class GridBit;
class GridGenerator;

// For laying out a town by code: walks the grid from plot to plot, a plot being a vertex's hex
// position, and collects blocks. It holds the pieces of the grid that it has walked on.
class TownSite {
public:
    using Plots = std::vector<int2>;

    explicit TownSite(GridGenerator& grid) : grid_(grid) {}
    TownSite(const TownSite&) = delete;
    ~TownSite();

    float2 PlanePos(int2 plot) { return Survey(plot).planePos; }
    // Those that share a wall with it, in turn round it.
    const Plots& Neighbours(int2 plot) { return Survey(plot).neighbours; }
    // The plots, and all that share a quad with one of them.
    Plots Widened(const Plots& plots);
    // `length` plots from `first` on, leading as straight away from `origin` as the grid allows.
    Plots Row(int2 origin, int2 first, int length);
    // The neighbour of `plot` that lies opposite `from`.
    int2 StraightOn(int2 from, int2 plot);
    // That many plots, in order of their distance from a plot.
    Plots Nearest(int count, int2 centre = {0, 0});

    // Height 0 is ground, whatever the colour.
    void Put(int2 plot, int height, VoxelType color);
    // The ground and that many storeys on it.
    void Build(int2 plot, int storeys, VoxelType color);
    void Build(const Plots& plots, int storeys, VoxelType color);
    void Pave(const Plots& plots) { Build(plots, 0, VoxelType::Ground); }

    int blockCount() const { return static_cast<int>(blocks_.size()); }
    SaveData Town() const;

private:
    struct Plot {
        float2 planePos;
        Plots neighbours;
        Plots diagonals;
    };

    const Plot& Survey(int2 plot);

    GridGenerator& grid_;
    std::unordered_map<int2, GridBit*> heldBits_;
    std::unordered_map<int2, Plot> plots_;
    std::map<std::array<int, 3>, VoxelType> blocks_;  // by hex x, hex y and height
};

}  // namespace Vellmark

#include "content/default_town.h"

#include "graph/voxel_type.h"

namespace Vellmark {
namespace {

// A quay, with a house on it unless it has no storeys.
struct Plot {
    int x = 0, y = 0;
    uint8_t storeys = 0;
    VoxelType color = VoxelType::Ground;
};

// A tower and three houses behind a square, which is left empty for the player's first block.
constexpr Plot kPlots[] = {
    {-18, 18, 1, VoxelType::Red},
    {-9, 0},
    {-9, 9, 1, VoxelType::Red},
    {0, -9},
    {0, 0},
    {0, 9, 3, VoxelType::Blue},
    {9, -9},
    {9, 0, 2, VoxelType::Green},
    {18, -9},
    {18, 0, 1, VoxelType::Red},
};

constexpr SaveData::Cam kView{.x = 95, .y = 240, .z = 90};

}  // namespace

SaveData DefaultTown() {
    SaveData town{.cam = kView};
    for (const Plot& plot : kPlots) {
        town.corners.push_back({plot.x, plot.y, 1 + plot.storeys});
        town.voxels.push_back({SaveData::kGroundKind, 0});
        for (uint8_t height = 1; height <= plot.storeys; ++height) {
            town.voxels.push_back({static_cast<uint8_t>(plot.color), height});
        }
    }
    return town;
}

}  // namespace Vellmark

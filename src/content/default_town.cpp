#include "content/default_town.h"

#include <string_view>

namespace Vellmark {
namespace {

// The blocks on a vertex from the sea up: '#' a quay, a digit a colour, ' ' a gap.
struct Column {
    int x = 0, y = 0;
    std::string_view blocks;
};

// Two cottages, a square that is left empty for the player's first block, and a water gate with
// its tower. It uses only the free colours.
constexpr Column kColumns[] = {
    {-27, 18, "#2"}, {-18, 9, "#0"}, {-18, 18, "#0"}, {-9, 0, "#"},   {-9, 9, "#"},
    {0, -9, "#"},    {0, 0, "#"},    {9, 0, "#11"},   {18, 0, "  1"}, {27, 0, "#222"},
};

constexpr SaveData::Cam kView{.x = 78, .y = 243, .z = 156};

}  // namespace

SaveData DefaultTown() {
    SaveData town{.cam = kView};
    for (const Column& column : kColumns) {
        SaveData::C& corner = town.corners.emplace_back(SaveData::C{column.x, column.y});
        for (size_t height = 0; height < column.blocks.size(); ++height) {
            const char block = column.blocks[height];
            if (block == ' ') continue;
            const int kind = block == '#' ? SaveData::kGroundKind : block - '0';
            town.voxels.push_back({static_cast<uint8_t>(kind), static_cast<uint8_t>(height)});
            ++corner.count;
        }
    }
    return town;
}

}  // namespace Vellmark

#pragma once

#include "engine/math/vectors.h"
#include "graph/voxel_type.h"

namespace Vellmark::Graphs {

// One change of a block: an add when `inType` is Empty, a removal when `outType` is, otherwise a
// repaint. The changes with one id are undone together.
struct Action {
    int2 hexPos;
    uint8_t height = 0;
    VoxelType inType = VoxelType::Empty;
    VoxelType outType = VoxelType::Empty;
    int actionId = 0;

    Action GetReverse() const { return {hexPos, height, outType, inType, actionId}; }
    bool operator==(const Action&) const = default;
};

}  // namespace Vellmark::Graphs

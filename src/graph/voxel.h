#pragma once

#include "engine/scene/component.h"
#include "graph/voxel_type.h"

namespace Vellmark {

// A block. Its node is a child of its corner's and carries its collider. The fields stay readable
// after a removal, until the next add.
class Voxel final : public UniqueComponent {
public:
    VoxelType type = VoxelType::Ground;
    uint8_t height = 0;
    // A hash of position and height, by which blocks are ordered.
    int32_t cost = 0;
    // Placed by the player into a sample town, and so the player's to remove.
    bool Set = false;

    // What the cells around it see.
    VoxelType cornerValue() const { return height == 0 ? VoxelType::Ground : type; }
    bool operator<(const Voxel& other) const { return cost < other.cost; }
};

}  // namespace Vellmark

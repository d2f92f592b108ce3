#pragma once

#include <array>
#include <vector>

#include "graph/square.h"
#include "graph/voxel_type.h"
#include "modules/byte_qube.h"
#include "modules/oriented_module.h"

namespace Vellmark::Graphs {

// The town's surface near a point, smoothed.
struct NormalCoverage {
    float3 normal;       // away from what is solid; not of unit length
    float coverage = 0;  // 0 in the open, 1 inside
};

// The cell of a square between two block levels. Corners 0 to 3 lie at block level `level() - 1`
// and 4 to 7 above them. Sides 0 to 3 are the square's edges. Its children are module containers.
class Qube final : public UniqueComponent {
public:
    static constexpr int kBottom = 4;
    static constexpr int kTop = 5;
    static constexpr int kSideCount = 6;

    // The qube across a side, and its own number for that side. Valid until the next block edit.
    struct Relation {
        Qube* qube = nullptr;
        int8_t indexInOther = -1;

        static constexpr Relation empty() { return {}; }
        bool operator==(const Relation&) const = default;
    };

    struct Relation6 {
        std::array<Relation, kSideCount> r;

        // Throws std::out_of_range.
        Relation& operator[](int side) { return r.at(side); }
        const Relation& operator[](int side) const { return r.at(side); }
        auto begin() const { return r.begin(); }
        auto end() const { return r.end(); }
    };

    Qube();

    // Written by the graph.

    // Bit k is set while corner k is not Empty.
    uint8_t voxelCount = 0;
    ByteQube cornerValues;
    // Serial number, and the place of its quad in the shadow mesh.
    uint32_t index = 0;
    // Counts the object's removals and returns, so that a queue can tell an entry of a former life.
    uint32_t existanceIndex = 0;
    bool awaitingGraphUpdate = false;

    // Written by the solver and the module builder.

    uint8_t sideVariationMask = 0;
    uint8_t decorSideVariationMask = 0;
    int possibleModuleListIndex = 0;
    uint16_t lastPropagation = 0;
    bool awaitingRebuilding = false;
    bool awaitingGrass = false;
    std::vector<OrientedModuleSides> possibleModules;
    // What its first container shows, and the corner values it was built for; empty without one.
    // Most qubes that a pass reaches keep their module, and finding the container through the scene
    // to tell missed the cache three or four times for each.
    Modules::OrientedModule shownModule = Modules::OrientedModule::empty;
    ByteQube shownCorners;

    bool fullyCovered() const { return voxelCount == 0xFF; }
    // The library has nothing for its corner values.
    bool empty() const { return possibleModuleListIndex == -1; }
    // Not waiting in the pool. Only then has it a square and a level.
    bool inUse() const { return existanceIndex % 2 == 0; }
    Square& square() const { return *square_; }
    int level() const { return level_; }

    VoxelType CornerValue(int corner) const;
    // Keeps `voxelCount` in step.
    void SetCornerValue(int corner, VoxelType value);

    // At cell coordinates: x towards corner 1, y up, z towards corner 3, each 0 to 1.
    NormalCoverage SampleNormalCoverage(float3 cellPos) const;

private:
    friend class Graph;

    Square* square_ = nullptr;
    int level_ = 0;
};

}  // namespace Vellmark::Graphs

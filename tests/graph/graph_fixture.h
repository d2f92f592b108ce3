#pragma once

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "graph/graph.h"
#include "support/graph_invariants.h"
#include "support/test_world.h"

// The world on an empty sea. Whatever a test does, it must leave the graph sound.
class GraphFixture : public testing::Test, public TestWorld {
protected:
    struct Block {
        int2 hexPos;
        int height = 0;
        VoxelType type = VoxelType::Ground;
    };

    void TearDown() override { EXPECT_TRUE(IsSound(graph())); }

    // In the order in which the graph saves.
    static Vellmark::SaveData Record(std::vector<Block> blocks) {
        std::ranges::sort(blocks, {}, [](const Block& block) {
            return std::tuple(block.hexPos.x, block.hexPos.y, block.height);
        });
        Vellmark::SaveData town;
        for (const auto& [hexPos, height, type] : blocks) {
            if (town.corners.empty() ||
                int2(town.corners.back().x, town.corners.back().y) != hexPos) {
                town.corners.push_back({hexPos.x, hexPos.y, 0});
            }
            ++town.corners.back().count;
            town.voxels.push_back({static_cast<uint8_t>(type), static_cast<uint8_t>(height)});
        }
        return town;
    }

    // The grid vertices under a square of the plane, which must lie in the building area.
    std::vector<int2> VerticesAround(float2 center, float reach) {
        std::vector<int2> vertices;
        for (float x = -reach; x <= reach; x += 0.5f) {
            for (float z = -reach; z <= reach; z += 0.5f) {
                const int2 vertex = VertexNear(center + float2(x, z));
                if (std::ranges::count(vertices, vertex) == 0) vertices.push_back(vertex);
            }
        }
        return vertices;
    }

    // Moves the building area there, emptying the town.
    void GoTo(int2 hexPos) { Load({.corners = {{hexPos.x, hexPos.y, 0}}}); }
};

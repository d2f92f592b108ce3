/*
 * Pins the hex-grid maths to exact results and checks the walk that spirals outward from the
 * centre cell. Axes, plane positions and rounding are compared without tolerance, so even a change
 * in the order of float operations can fail here. The walk is checked by its rules first, then by
 * its opening cells in order.
 */
#include <bit>
#include <unordered_set>

#include <gtest/gtest.h>

#include "core/extra_math.h"
#include "core/hex/hex_onion_iterator.h"

namespace Qz::Hex {
namespace {

// Bits tell apart what float equality does not, such as -0 and 0.
glm::uvec2 BitsOf(float2 vector) {
    return {std::bit_cast<uint32_t>(vector.x), std::bit_cast<uint32_t>(vector.y)};
}

TEST(HexMathTest, TheAxesAreOneAxisTurnedInSinglePrecision) {
    EXPECT_EQ(HexMath::hexAxisY, Utils::ExtraMath::Rotate2D(HexMath::hexAxisX, 120));
    EXPECT_EQ(HexMath::hexAxisZ, Utils::ExtraMath::Rotate2D(HexMath::hexAxisX, 240));
    EXPECT_EQ(BitsOf(HexMath::HexToPlane(float3(1, -1, 0))), glm::uvec2(0x3F5DB3D8, 0xBEFFFFFF));
    EXPECT_EQ(BitsOf(HexMath::HexToPlane(float2(0, 1))), glm::uvec2(0xB3C00000, 0x3F800000));
}

TEST(HexMathTest, RoundingBreaksTiesTowardsEvenAndTheLaterCoordinate) {
    EXPECT_EQ(HexMath::HexRound({0.5f, -0.5f, 0}), int3(0, 0, 0));
    EXPECT_EQ(HexMath::HexRound({1.5f, -1.5f, 0}), int3(2, -2, 0));
    // Plain rounding gives 0, 0, -1. Here x and y are both off by 0.4, so the later one, y, is
    // recomputed as 1 to bring the sum back to zero.
    EXPECT_EQ(HexMath::HexRound({0.4f, 0.4f, -0.8f}), int3(0, 1, -1));
    EXPECT_EQ(HexMath::HexRound({0.45f, 0.3f, -0.75f}), int3(1, 0, -1));
}

TEST(HexOnionIteratorTest, VisitsEveryCellOnceRingByRingAndClockwise) {
    std::vector<int2> cells;
    for (HexOnionIterator walk; walk.layerIndex() <= 5; walk.Increment()) {
        const int3 size = glm::abs(walk.hexPos3());
        EXPECT_EQ(std::max({size.x, size.y, size.z}), walk.layerIndex());
        EXPECT_EQ(walk.vertIndex(), std::ssize(cells));
        if (walk.vertIndexInSide() == 0) {
            EXPECT_EQ(std::min({size.x, size.y, size.z}), 0) << "a side starts at a corner";
        }
        cells.push_back(walk.hexPos2());
    }
    // The centre and five rings: 1 + 6 * (1 + 2 + 3 + 4 + 5).
    EXPECT_EQ(cells.size(), 91u);
    EXPECT_EQ(std::unordered_set(cells.begin(), cells.end()).size(), cells.size());
    cells.resize(9);
    EXPECT_EQ(cells,
              (std::vector<int2>{
                  {0, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {2, -2}, {1, -2}}));
}

}  // namespace
}  // namespace Qz::Hex

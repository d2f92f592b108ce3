#include "core/extra_math.h"

#include <gtest/gtest.h>

#include "core/bitwise.h"
#include "core/intersections.h"
#include "engine/scene/node.h"

namespace Qz::Utils {
namespace {

using namespace ExtraMath;

TEST(ExtraMathTest, QuarterTurnsRunClockwise) {
    const float2 north = SetX(float2(1), 0);
    EXPECT_EQ(Rotate2D90(north), float2(1, 0));
    EXPECT_EQ(Rotate2D180(north), float2(0, -1));
    EXPECT_EQ(Rotate2D270(north), float2(-1, 0));
}

TEST(ExtraMathTest, InvBilinearInvertsEveryShapeOfQuad) {
    const std::array<float2, 4> quads[] = {
        {{{0, 0}, {2, 0}, {2.5f, 2}, {0, 1.5f}}},
        {{{0, 0}, {1, 0}, {1.5f, 1}, {0.5f, 1}}},       // a parallelogram
        {{{0, 0}, {1, 0}, {1.500001f, 1}, {0.5f, 1}}},  // nearly one
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},             // clockwise, the first edge vertical
        {{{0, 0}, {0, 1}, {1, 2}, {1, -1}}},            // a trapezium
        {{{0, 0}, {1, 0}, {3, 1}, {-2, 1}}},
    };
    for (const auto& [p0, p1, p2, p3] : quads) {
        for (const float2& uv :
             {float2(0), float2(1), float2(0.25f, 0.5f), float2(1, 0.3f), float2(0.7f, 0)}) {
            const float2 point = Lerp(Lerp(p0, p1, uv.x), Lerp(p3, p2, uv.x), uv.y);
            EXPECT_LT(glm::distance(InvBilinear(p0, p1, p2, p3, point), uv), 1e-5f) << p2.x;
        }
        EXPECT_EQ(InvBilinear(p0, p1, p2, p3, {3, 3}), float2(-1));
    }
}

TEST(ExtraMathTest, BinarySearchGivesTheMatchOrTheComplementOfItsPlace) {
    const std::vector keys{1, 3, 5};
    for (const auto& [value, result] : {std::pair{3, 1}, {4, ~2}, {0, ~0}, {6, ~3}, {5, 2}}) {
        EXPECT_EQ(BinarySearch(keys, value), result);
    }
    EXPECT_EQ(BinarySearch(std::vector<int>(), 1), -1);

    Node parent;
    for (const int x : {9, 1, 3, 0}) parent.AddChild().SetLocalPosition(float3(x, 0, 0));
    EXPECT_EQ(BinarySearchTransformX(parent, 3, 1, 1), 2);
    EXPECT_EQ(BinarySearchTransformX(parent, 0, 1, 1), ~1);
    EXPECT_EQ(BinarySearchTransformX(parent, 9, 1, 1), ~3);
    EXPECT_EQ(BinarySearchTransformX(parent, 3, 2, 2), -1);
}

TEST(ExtraMathTest, HexBoxesIncludeTheirFaces) {
    const int3x2 box = Encapsulate(int3x2{}, int3(2));
    EXPECT_FALSE(OnEdge(box, {1, 1, 1}));
    EXPECT_TRUE(OnEdge(box, {0, 1, 1}));
    EXPECT_TRUE(OnEdge(box, {1, 1, 2}));
    EXPECT_FALSE(OnEdge(box, {3, 2, 1}));
    EXPECT_FALSE(Contains(box, float3(1, NAN, 1)));
    EXPECT_EQ(Center({{-3, 0, 0}, {0, 1, 1}}), int3(-1, 0, 0));
}

TEST(ExtraMathTest, SwapRotatesLeft) {
    int4 values(1, 2, 3, 4);
    Swap(values.x, values.y, values.z, values.w);
    EXPECT_EQ(values, int4(2, 3, 4, 1));
}

TEST(ExtraMathTest, AClampedMagnitudeKeepsItsDirection) {
    EXPECT_EQ(GetClampedMagnitude({3, 4, 0}, 2), float3(1.2f, 1.6f, 0));
    for (const float3& within : {float3(0.3f, 0.4f, 0), float3(0)}) {
        EXPECT_EQ(GetClampedMagnitude(within, 2), within);
    }
}

TEST(BitwiseTest, IndicesBeyondTheByteNameNoBit) {
    uint8_t byte = Bitwise::GetByte(true, false, false, false, false, false, false, true);
    Bitwise::SetBit(byte, 8, false);
    Bitwise::SetBit(byte, 33, true);
    EXPECT_EQ(byte, 0b1000'0011);
    EXPECT_FALSE(Bitwise::IsBitSet(byte, 8));
}

TEST(IntersectionsTest, BoxesOverlapUnlessAFaceOrTwoEdgesSeparateThem) {
    using Intersections::OrientedBoxOrientedBox;
    EXPECT_TRUE(OrientedBoxOrientedBox(float4x4(1), float4x4(1)));
    EXPECT_TRUE(OrientedBoxOrientedBox(float4x4(1), Translation({2, 0, 0})));
    EXPECT_FALSE(OrientedBoxOrientedBox(float4x4(1), Translation({2.001f, 0, 0})));

    // Edge across edge, which touch at twice the root of two; no face separates these.
    const float4x4 lower = Trs(float3(0), AxisRotation(kRight, 45), float3(1));
    const auto upper = [](float y) {
        return Trs({0, y, 0}, AxisRotation(kForward, 45), float3(1));
    };
    EXPECT_TRUE(OrientedBoxOrientedBox(lower, upper(2.8f)));
    EXPECT_FALSE(OrientedBoxOrientedBox(lower, upper(2.9f)));
}

}  // namespace
}  // namespace Qz::Utils

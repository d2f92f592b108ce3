/*
 * Pins down the conventions and edge cases of small vector, search, bit and box helpers, mostly
 * with worked values: whether a boundary belongs to a box, what a failed search returns, what
 * becomes of input out of range. Box overlap is tested most closely: after a few boxes set by
 * hand, OverlapByCorners reaches each verdict a second way, and random boxes of five kinds must
 * get the same answer from both.
 */
#include "core/extra_math.h"

#include <cfloat>
#include <random>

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
            // The corners p0 to p3 stand for uv (0, 0), (1, 0), (1, 1) and (0, 1). In the first
            // quad, uv (1, 0.3) gives the point (2.15, 0.6), which InvBilinear must turn back.
            const float2 point = Lerp(Lerp(p0, p1, uv.x), Lerp(p3, p2, uv.x), uv.y);
            EXPECT_LT(glm::distance(InvBilinear(p0, p1, p2, p3, point), uv), 1e-5f) << p2.x;
        }
        // This point lies outside all of the quads.
        EXPECT_EQ(InvBilinear(p0, p1, p2, p3, {3, 3}), float2(-1));
    }
}

TEST(ExtraMathTest, BinarySearchGivesTheMatchOrTheComplementOfItsPlace) {
    const std::vector keys{1, 3, 5};
    // A negative result carries the place where the value would go: 4 belongs at index 2, so the
    // result is ~2, which is -3.
    for (const auto& [value, result] : {std::pair{3, 1}, {4, ~2}, {0, ~0}, {6, ~3}, {5, 2}}) {
        EXPECT_EQ(BinarySearch(keys, value), result);
    }
    EXPECT_EQ(BinarySearch(std::vector<int>(), 1), -1);

    Node parent;
    for (const int x : {9, 1, 3, 0}) parent.AddChild().SetLocalPosition(float3(x, 0, 0));
    // The children are not sorted as a whole; leaving out one at each end keeps 1 and 3, which
    // are. Results still count from the very first child, so 3 is found at 2. With two left out at
    // each end nothing remains, and the result is -1.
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
    // Level with the face y = 2 but outside the box in x, so not on its edge.
    EXPECT_FALSE(OnEdge(box, {3, 2, 1}));
    EXPECT_FALSE(Contains(box, float3(1, NAN, 1)));
    // Halves are cut towards zero: -1.5 becomes -1 and 0.5 becomes 0.
    EXPECT_EQ(Center({{-3, 0, 0}, {0, 1, 1}}), int3(-1, 0, 0));
}

TEST(ExtraMathTest, SwapRotatesLeft) {
    int4 values(1, 2, 3, 4);
    Swap(values.x, values.y, values.z, values.w);
    EXPECT_EQ(values, int4(2, 3, 4, 1));
}

TEST(ExtraMathTest, AClampedMagnitudeKeepsItsDirection) {
    EXPECT_EQ(GetClampedMagnitude({3, 4, 0}, 2), float3(1.2f, 1.6f, 0));
    // The zero vector must come back unchanged, where dividing by its length would give NaN.
    for (const float3& within : {float3(0.3f, 0.4f, 0), float3(0)}) {
        EXPECT_EQ(GetClampedMagnitude(within, 2), within);
    }
}

TEST(BitwiseTest, IndicesBeyondTheByteNameNoBit) {
    uint8_t byte = Bitwise::GetByte(true, false, false, false, false, false, false, true);
    // Bits 0 and 7 start out set. Index 8 changes nothing, but 33 sets bit 1, the remainder of 33
    // by 32, so 1000'0001 becomes 1000'0011.
    Bitwise::SetBit(byte, 8, false);
    Bitwise::SetBit(byte, 33, true);
    EXPECT_EQ(byte, 0b1000'0011);
    EXPECT_FALSE(Bitwise::IsBitSet(byte, 8));
}

TEST(IntersectionsTest, BoxesOverlapUnlessAFaceOrTwoEdgesSeparateThem) {
    using Intersections::OrientedBoxOrientedBox;
    // At scale 1 a box reaches 1 from its centre, so two of them meet face to face at a distance
    // of 2, and touching counts as overlap.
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

// The corners, summed row by row as a point transform sums them, projected on each of the fifteen
// axes in turn.
bool OverlapByCorners(const float4x4& box0, const float4x4& box1) {
    const auto transform = [](const float4x4& m, float3 c) {
        float row[4];
        for (int r = 0; r < 4; ++r)
            row[r] = m[0][r] * c.x + m[1][r] * c.y + m[2][r] * c.z + m[3][r];
        return float3(row[0] / row[3], row[1] / row[3], row[2] / row[3]);
    };
    std::vector<float3> axes;
    for (int i = 0; i < 3; ++i) axes.push_back(float3(box0[i]));
    for (int i = 0; i < 3; ++i) axes.push_back(float3(box1[i]));
    for (int i = 0; i < 3; ++i) {
        // Parallel edges have a zero cross product. All corners project to 0 on such an axis, so
        // it shows no gap and leaves the verdict to the others.
        for (int j = 0; j < 3; ++j) axes.push_back(glm::cross(float3(box0[i]), float3(box1[j])));
    }
    for (const float3& axis : axes) {
        float lowA = FLT_MAX, highA = -FLT_MAX, lowB = FLT_MAX, highB = -FLT_MAX;
        for (const float3& corner : Intersections::corners) {
            const float a = glm::dot(axis, transform(box0, corner));
            const float b = glm::dot(axis, transform(box1, corner));
            lowA = std::min(lowA, a), highA = std::max(highA, a);
            lowB = std::min(lowB, b), highB = std::max(highB, b);
        }
        // One axis with a gap is enough to part the boxes. The comparisons are strict, so boxes
        // that just touch overlap.
        if (highA < lowB || lowA > highB) return false;
    }
    return true;
}

// Where boxes all but touch, a test that reaches the same verdict in another way rounds apart.
TEST(IntersectionsTest, BoxesOverlapJustWhereTheirProjectedCornersDo) {
    using Intersections::OrientedBoxOrientedBox;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1, 1), degrees(0, 360), size(0.05f, 2);
    const auto point = [&](float reach) {
        return float3(unit(random), unit(random), unit(random)) * reach;
    };
    const auto turn = [&] {
        return EulerRotation({degrees(random), degrees(random), degrees(random)});
    };
    const auto sizes = [&] { return float3(size(random), size(random), size(random)); };
    const auto anyBox = [&] { return Trs(point(3), turn(), sizes()); };

    enum Kind { Apart, Nested, FaceToFace, AllButTouching, Flat };
    for (const Kind kind : {Apart, Nested, FaceToFace, AllButTouching, Flat}) {
        int overlaps = 0, disagreements = 0;
        constexpr int kPairs = 10'000;
        for (int pair = 0; pair < kPairs; ++pair) {
            float4x4 box0 = anyBox(), box1 = anyBox();
            if (kind == Nested) {
                // The small box has its centre inside the big one, so the two overlap however it
                // is turned.
                box1 = Trs(TransformPoint(box0, point(0.5f)), turn(), 0.2f * LossyScale(box0));
            } else if (kind == FaceToFace) {
                // Turned alike, and one face on the other.
                const quaternion turned = turn();
                const float3 size0 = sizes(), size1 = sizes(), centre = point(3);
                float3 offset = point(0.2f);
                const int axis = static_cast<int>(random() % 3);
                // Sizes reach from the centre to a face, so their sum brings the two faces into
                // one plane: 0.5 and 1.2 put the centres 1.7 apart along that axis.
                offset[axis] = size0[axis] + size1[axis];
                box0 = Trs(centre, turned, size0);
                box1 = Trs(centre + turned * offset, turned, size1);
            } else if (kind == AllButTouching) {
                // Halves the gap along a line until the two are as near touching as floats allow.
                const float3 direction = glm::normalize(point(1) + float3(0, 0, 1e-3f));
                const auto moved = [&](float along) {
                    float4x4 box = box1;
                    box[3] = float4(float3(box0[3]) + direction * along, 1);
                    return box;
                };
                // The boxes overlap at near and are apart at far throughout. At 0 they share a
                // centre; at 20 they cannot meet, since neither reaches farther than 2 times the
                // root of 3, about 3.5. Forty halvings shrink the gap to about 2e-11.
                float near = 0, far = 20;
                for (int step = 0; step < 40; ++step) {
                    const float middle = (near + far) / 2;
                    (OrientedBoxOrientedBox(box0, moved(middle)) ? near : far) = middle;
                }
                box1 = moved(random() % 2 ? near : far);
            } else if (kind == Flat) {
                float3 flat = sizes();
                // A size of 0 makes one column of the matrix zero, and with it one face axis and
                // three cross products.
                flat[random() % 3] = 0;
                box0 = Trs(point(3), turn(), flat);
            }
            const bool overlap = OrientedBoxOrientedBox(box0, box1);
            overlaps += overlap;
            disagreements += overlap != OverlapByCorners(box0, box1);
        }
        EXPECT_EQ(disagreements, 0) << "of the pairs of kind " << kind;
        // Each kind must show both verdicts, save the nested boxes, which always overlap.
        EXPECT_EQ(overlaps == kPairs, kind == Nested) << kind;
        EXPECT_GT(overlaps, 0) << kind;
    }
}

}  // namespace
}  // namespace Qz::Utils

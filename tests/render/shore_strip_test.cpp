#include "render/shore_strip.h"

#include <gtest/gtest.h>

#include "engine/gfx/mesh.h"

namespace Vellmark {
namespace {

// A round island about the origin, walked clockwise.
ShoreStrip Island(int edges, float radius, float coverage) {
    ShoreStrip strip;
    for (int i = 0; i < edges; ++i) {
        const float angle = 2 * kPi * i / edges;
        strip.AddPair(radius * float3(std::sin(angle), 0, std::cos(angle)), coverage);
    }
    for (int i = 0; i < edges; ++i) strip.AddEdge(2 * i, 2 * ((i + 1) % edges));
    return strip;
}

// An open shore through the points. Going along it, the water is on the left.
ShoreStrip Chain(const std::vector<float3>& points, float coverage) {
    ShoreStrip strip;
    for (const float3& point : points) strip.AddPair(point, coverage);
    for (int i = 0; i + 1 < std::ssize(points); ++i) strip.AddEdge(2 * i, 2 * i + 2);
    return strip;
}

// Out along z = 0 to the tip at x = 8, and back along z = -0.5, with the water all round.
ShoreStrip Spit() {
    std::vector<float3> points;
    for (int x = 0; x <= 8; ++x) points.emplace_back(x, 0, 0);
    for (int x = 8; x >= 0; --x) points.emplace_back(x, 0, -0.5f);
    return Chain(points, 0);
}

ShoreStrip Smoothed(ShoreStrip strip) {
    SmoothShore(strip);
    return strip;
}

float Radius(float3 point) {
    return glm::length(float2(point.x, point.z));
}

// Above zero for a triangle that faces up.
float Upwardness(const MeshData& mesh, size_t triangle) {
    const auto corner = [&](int k) { return mesh.positions[mesh.triangles[triangle + k]]; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y;
}

TEST(ShoreStrip, NoEdgesGiveEmptyMeshes) {
    MeshData surf{.positions = {kUp}}, sand = surf;
    BuildSurf(Smoothed({}), surf);
    BuildSand(Smoothed({}), sand);
    EXPECT_TRUE(surf.positions.empty());
    EXPECT_TRUE(sand.positions.empty());
}

TEST(ShoreStrip, BankRisesGentlyFromTheWaterIntoTheWall) {
    const ShoreStrip strip = Smoothed(Island(60, 5, 0));
    for (int pair = 0; pair < strip.pairCount(); ++pair) {
        const float3 outer = strip.verts[2 * pair], inner = strip.verts[2 * pair + 1];
        EXPECT_EQ(outer.y, 0);
        EXPECT_GT(Radius(outer), 5.3f);
        EXPECT_GT(inner.y, 0.1f);
        EXPECT_LT(inner.y / (Radius(outer) - 5), 0.45f);
        EXPECT_NEAR(Radius(inner), 5 - 0.4f * inner.y, 1e-3f);
    }
}

TEST(ShoreStrip, BankNarrowsWithCoverageUpToOne) {
    const auto reach = [](float coverage) {
        return Radius(Smoothed(Island(120, 10, coverage)).verts[0]);
    };
    EXPECT_EQ(reach(-3), reach(0));
    EXPECT_GT(reach(0), reach(0.5f));
    EXPECT_GT(reach(0.5f), reach(1));
    EXPECT_EQ(reach(1), reach(4));
}

TEST(ShoreStrip, ALoneEdgeSharesItsCoverage) {
    ShoreStrip strip;
    const int start = strip.AddPair(float3(0), 0.2f);
    strip.AddEdge(start, strip.AddPair(kRight, 0.8f));
    SmoothShore(strip);
    EXPECT_FLOAT_EQ(strip.coverage[0], 0.5f);
    EXPECT_FLOAT_EQ(strip.coverage[1], 0.5f);
}

// Each pass moves half of the difference across every edge: (1, 0, 0) becomes (0.5, 0.5, 0), then
// (0.5, 0.25, 0.25), then (0.375, 0.375, 0.25). A fourth pass would give (0.375, 0.3125, 0.3125).
TEST(ShoreStrip, CoverageIsEvenedOutAlongTheShoreInThreePasses) {
    ShoreStrip strip;
    int last = strip.AddPair(float3(0), 1);
    for (const float x : {1.0f, 2.0f}) {
        const int next = strip.AddPair(float3(x, 0, 0), 0);
        strip.AddEdge(last, next);
        last = next;
    }
    SmoothShore(strip);
    EXPECT_EQ(strip.coverage, (std::vector{0.375f, 0.375f, 0.25f}));
}

TEST(ShoreStrip, AFoldedBankKeepsItsSurfButHasNoSand) {
    const ShoreStrip strip = Smoothed(Island(6, 0.5f, 1));
    for (const float3& vertex : strip.verts) {
        EXPECT_EQ(vertex.y, 0);
        EXPECT_NEAR(Radius(vertex), 0.5f, 1e-4f);
    }
    MeshData surf, sand;
    BuildSurf(strip, surf);
    BuildSand(strip, sand);
    EXPECT_EQ(surf.triangles.size(), 6 * 9u);
    EXPECT_TRUE(sand.triangles.empty());
}

// A quad is laid with its own diagonal, from its start's outer vertex to its end's inner vertex;
// flipped, it takes the other, from its end's outer vertex to its start's inner vertex.
TEST(ShoreStrip, RepairsFoldsWithTheShorterDiagonalOrTheOneAwayFromTheFold) {
    struct Case {
        const char* what;
        ShoreStrip strip;
        int quad;
        bool flipped;
    };
    // After the outline smoothing the outer vertices of the uneven chain gather about x = 4/3: the
    // first quad's outer start lies nearest its inner end, the second's outer end nearest its
    // inner start. At the spit's tip the smoothing draws the outer vertices of both corners, pairs
    // 8 and 9, back inland behind their inner vertices.
    const ShoreStrip uneven = Chain({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 1);
    for (const auto& [what, strip, quad, flipped] : {
             Case{"equal diagonals", Chain({{0, 0, 0}, {1, 0, 0}}, 1), 0, false},
             Case{"own diagonal shorter", uneven, 0, false},
             Case{"other diagonal shorter", uneven, 1, true},
             Case{"folded at the end, other diagonal shorter", Spit(), 7, false},
             Case{"folded at the start, own diagonal shorter", Spit(), 9, true},
         }) {
        SCOPED_TRACE(what);
        const ShoreStrip smoothed = Smoothed(strip);
        const int a = strip.edge(quad).x, b = strip.edge(quad).y, e = a + 1, c = b + 1;
        const std::vector<int> kept{a, b, c, c, e, a}, flip{a, b, e, c, e, b};
        const auto first = smoothed.tris.begin() + quad * ShoreStrip::kQuadIndices;
        EXPECT_EQ(std::vector(first, first + ShoreStrip::kQuadIndices), flipped ? flip : kept);
    }
    // The fold flattened only the tip's corners.
    const ShoreStrip spit = Smoothed(Spit());
    for (int pair = 6; pair <= 11; ++pair) {
        EXPECT_EQ(spit.verts[2 * pair + 1].y == 0, pair == 8 || pair == 9) << pair;
    }
}

// Far enough from its ends, a straight shore's outer vertices stand at s = 2 × spacing × (0.8 - 0.6
// × coverage) after the offset. Relaxing towards the bank's width along the inner edge takes them
// once to s + (0.3 - s) × 0.6. The ends, pushed out by one edge where others are by two, disturb
// their neighbours one pair further in each of the six outline passes and of the three relaxation
// passes: pairs 0 to 9 and their mirror images.
TEST(ShoreStrip, StraightShoreSettlesAtTheBankWidthBeyondTheReachOfItsEnds) {
    constexpr int kPairs = 41, kReach = 9;
    struct Case {
        float spacing, coverage, outward;
    };
    for (const auto& [spacing, coverage, outward] : {
             Case{1, 0, 0.82f},       // s = 1.6
             Case{1, 1, 0.34f},       // s = 0.4
             Case{0.125f, 0, 0.26f},  // s = 0.2
             Case{0.25f, 1, 0.22f},   // s = 0.1
         }) {
        SCOPED_TRACE(testing::Message() << spacing << " " << coverage);
        std::vector<float3> points;
        for (int i = 0; i < kPairs; ++i) points.emplace_back(i * spacing, 0, 0);
        const ShoreStrip strip = Smoothed(Chain(points, coverage));
        for (int pair = 0; pair < kPairs; ++pair) {
            const float3 settled(pair * spacing, 0, outward);
            const float off = glm::distance(strip.verts[2 * pair], settled);
            if (std::min(pair, kPairs - 1 - pair) <= kReach) {
                EXPECT_GT(off, 1e-5f) << pair;
            } else {
                EXPECT_LT(off, 1e-6f) << pair;
            }
        }
    }
}

TEST(ShoreStrip, SurfStartsAtTheSandAndKnowsItsWidth) {
    const ShoreStrip strip = Smoothed(Island(60, 5, 0.5f));
    MeshData surf;
    BuildSurf(strip, surf);
    ASSERT_EQ(surf.vertexCount(), 3 * 60);
    ASSERT_EQ(surf.uv0.size(), surf.positions.size());
    for (int outer = 0; outer < 2 * 60; outer += 2) {
        EXPECT_EQ(surf.positions[outer + 1], strip.verts[outer]);
        const float width = Radius(surf.positions[outer]) - Radius(strip.verts[outer]);
        EXPECT_NEAR(width, 2 - 1.7f * 0.5f, 0.03f);
        EXPECT_NEAR(surf.uv0[outer].y, width, 1e-3f);
        EXPECT_NEAR(surf.uv0[outer + 1].y, width, 0.01f);
        EXPECT_FLOAT_EQ(surf.uv0[outer + 1].x, surf.uv0[outer].x + 1);
    }
    for (size_t t = 0; t < surf.triangles.size(); t += 3) EXPECT_GT(Upwardness(surf, t), 0);
}

TEST(ShoreStrip, SandIsFollowedByItsReversedCopy) {
    const ShoreStrip strip = Smoothed(Island(60, 5, 0.5f));
    MeshData sand;
    BuildSand(strip, sand);
    const int copy = 2 * 60;
    ASSERT_EQ(sand.vertexCount(), 2 * copy);
    ASSERT_EQ(sand.triangles.size(), 2 * strip.tris.size());
    for (size_t t = 0; t < sand.triangles.size(); t += 3) {
        EXPECT_EQ(Upwardness(sand, t) > 0, t < strip.tris.size());
    }
    for (int vertex = 0; vertex < copy; ++vertex) {
        const float4 tangent = sand.tangents[vertex];
        EXPECT_GT(tangent.y, 0.9f);
        EXPECT_GT(tangent.w, 0);
        EXPECT_EQ(sand.positions[copy + vertex], sand.positions[vertex]);
        EXPECT_EQ(sand.tangents[copy + (vertex ^ 1)], float4(float3(tangent), -tangent.w));
    }
}

}  // namespace
}  // namespace Vellmark

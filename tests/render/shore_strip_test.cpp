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

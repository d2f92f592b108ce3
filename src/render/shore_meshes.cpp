/*
 * Builds the surf and the sand meshes from a finished shore strip. BuildSurf doubles the seaward
 * vertices, pushes one of each two out to sea, adds midpoints and smooths; it maps last, since the
 * mapping measures the final widths. BuildSand keeps the strip's vertices in place and adds a
 * second, reversed face. Both lean on the numbering by pairs, so positions, uvs and tangents must
 * be appended in step.
 */
#include "core/extra_math.h"
#include "core/pools.h"
#include "engine/gfx/mesh.h"
#include "engine/math/random.h"
#include "render/shore_strip.h"

namespace Vellmark {
namespace {

using Qz::Utils::ListPool;
using Qz::Utils::ExtraMath::Rotate90Y;

// The surf keeps the strip's numbering: pair i has its seaward vertex at 2i, and at 2i + 1 the one
// that stays at the sand's edge. A midpoint of each quad's seaward edge follows the pairs.
int Midpoint(const ShoreStrip& strip, int quad) {
    return 2 * strip.pairCount() + quad;
}

float NoiseAt(float3 point, float frequency) {
    return PerlinNoise(point.x * frequency, point.z * frequency);
}

void SpreadSurf(const ShoreStrip& strip, std::vector<float3>& positions) {
    for (int pair = 0; pair < strip.pairCount(); ++pair) {
        positions.insert(positions.end(), 2, strip.verts[2 * pair]);
    }
    for (int quad = 0; quad < strip.quadCount(); ++quad) {
        const int2 edge = strip.edge(quad);
        const float3 seaward = Rotate90Y(Normalized(strip.verts[edge.x] - strip.verts[edge.y]));
        for (const int outer : {edge.x, edge.y}) {
            // One quad pushes by 1 where coverage is 0 and by 0.15 where it is 1. A pair between
            // two quads is pushed by both, so twice as far on a straight shore.
            positions[outer] += seaward * 0.5f * (2 - 1.7f * Clamp01(strip.coverage[outer / 2]));
        }
    }
}

void JoinSurf(const ShoreStrip& strip, MeshData& surf) {
    for (int quad = 0; quad < strip.quadCount(); ++quad) {
        const int a = strip.edge(quad).x, b = strip.edge(quad).y, mid = Midpoint(strip, quad);
        // Appended in quad order straight after the pairs, which is what makes Midpoint's numbers
        // hold.
        surf.positions.push_back((surf.positions[a] + surf.positions[b]) * 0.5f);
        surf.triangles.insert(surf.triangles.end(),
                              {mid, b + 1, a + 1, a, mid, a + 1, mid, b, b + 1});
    }
}

void SmoothSeawardEdge(const ShoreStrip& strip, std::vector<float3>& positions) {
    auto moves = ListPool<float3>::Get();
    moves.resize(positions.size());
    for (int quad = 0; quad < strip.quadCount(); ++quad) {
        const int mid = Midpoint(strip, quad);
        for (const int outer : {strip.edge(quad).x, strip.edge(quad).y}) {
            // Moves are gathered before they are applied, so the order of the quads does not
            // matter. The midpoint takes the opposite moves, which cancel in the first pass while
            // it still lies halfway between its ends.
            const float3 pull = (positions[mid] - positions[outer]) * 0.3f;
            moves[outer] += pull;
            moves[mid] -= pull;
        }
    }
    for (size_t i = 0; i < positions.size(); ++i) positions[i] += moves[i];
}

void MapSurf(const ShoreStrip& strip, MeshData& surf) {
    const std::vector<float3>& at = surf.positions;
    std::vector<float2>& uv = surf.uv0;
    for (int pair = 0; pair < strip.pairCount(); ++pair) {
        // Squeezes noise of 0 to 1 into 0.05 to 0.95, so that the 1 added for the landward vertex
        // sets the two sides apart.
        const float u = Lerp(NoiseAt(at[2 * pair + 1], 0.1f), 0.5f, 0.1f);
        uv.insert(uv.end(), {{u, 0}, {u + 1, 0}});
    }
    for (int quad = 0; quad < strip.quadCount(); ++quad) {
        const int a = strip.edge(quad).x, b = strip.edge(quad).y;
        const float3 seaward = Normalized(Rotate90Y(at[a + 1] - at[b + 1]));
        const float midWidth = glm::dot(at[Midpoint(strip, quad)] - at[b + 1], seaward);
        uv.emplace_back((uv[a].x + uv[b].x) * 0.5f, midWidth);
        for (const int outer : {a, b}) {
            const float width = glm::distance(at[outer], at[outer + 1]);
            // These shares add up over the two quads that meet at a pair: with width 1 and both
            // midpoints 0.8 out, the seaward v is 1 and the landward one 2 * (0.16 + 0.3) = 0.92.
            uv[outer].y += 0.5f * width;
            uv[outer + 1].y += 0.2f * midWidth + 0.3f * width;
        }
    }
}

// Leaves out those that the repair of folds laid flat on the water.
void AddSlopingTriangles(const ShoreStrip& strip, std::vector<int>& triangles) {
    const auto onWater = [&](int vertex) { return strip.verts[vertex].y == 0; };
    for (auto t = strip.tris.begin(); t != strip.tris.end(); t += 3) {
        if (!std::all_of(t, t + 3, onWater)) triangles.insert(triangles.end(), t, t + 3);
    }
}

void AddSandTangents(const ShoreStrip& strip, MeshData& sand) {
    const std::vector<float3>& at = strip.verts;
    sand.tangents.resize(at.size());
    for (size_t t = 0; t < sand.triangles.size(); t += 3) {
        const int a = sand.triangles[t], b = sand.triangles[t + 1], c = sand.triangles[t + 2];
        // The cross product is left unnormalised, so that larger triangles weigh more in a
        // vertex's normal.
        const float4 face(glm::cross(at[b] - at[a], at[c] - at[a]), 0);
        for (const int vertex : {a, b, c}) sand.tangents[vertex] += face;
    }
    for (int outer = 0; outer < 2 * strip.pairCount(); outer += 2) {
        // Perlin noise runs from about 0 to 1, so this stays positive and its sign can tell the
        // front from the copy.
        const float noise = NoiseAt(at[outer], 0.2f) + 0.5f;
        // The copy of each vertex takes the normal of the other one of its pair.
        for (const int vertex : {outer + 1, outer}) {
            const float3 normal = Normalized(float3(sand.tangents[vertex]));
            sand.tangents[vertex] = {normal, noise};
            sand.tangents.emplace_back(normal, -noise);
        }
    }
}

}  // namespace

void BuildSurf(const ShoreStrip& strip, MeshData& surf) {
    surf.Clear();
    SpreadSurf(strip, surf.positions);
    JoinSurf(strip, surf);
    for (int pass = 0; pass < 2; ++pass) SmoothSeawardEdge(strip, surf.positions);
    MapSurf(strip, surf);
}

void BuildSand(const ShoreStrip& strip, MeshData& sand) {
    sand.Clear();
    AddSlopingTriangles(strip, sand.triangles);
    // Comes before the back triangles are added, as their vertex numbers run past the end of
    // `strip.verts`.
    AddSandTangents(strip, sand);

    sand.positions = strip.verts;
    const int copy = sand.vertexCount();
    sand.positions.insert(sand.positions.end(), strip.verts.begin(), strip.verts.end());
    std::vector<int>& tris = sand.triangles;
    for (size_t t = 0, frontEnd = tris.size(); t < frontEnd; t += 3) {
        // Two corners are swapped, so that the copy faces the other way.
        tris.insert(tris.end(), {tris[t] + copy, tris[t + 2] + copy, tris[t + 1] + copy});
    }
}

}  // namespace Vellmark

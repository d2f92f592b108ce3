// The shoreline's geometry, from welded water-line edges to the meshes of sand and surf.
#pragma once

#include <vector>

#include "engine/math/vectors.h"

struct MeshData;

namespace Vellmark {

// Chains of vertex pairs. Pair i has its outer vertex, on the water, at verts[2i] and its inner
// one, on the shore, at verts[2i + 1]. Each edge is a quad of six indices that begins with the
// outer vertices of its start and its end; walking that way, the water is on the left.
struct ShoreStrip {
    static constexpr int kQuadIndices = 6;

    std::vector<float3> verts;
    std::vector<int> tris;
    std::vector<float> coverage;  // for each pair: 0 on a thin spit, 1 and more by broad land

    int pairCount() const { return static_cast<int>(coverage.size()); }
    int quadCount() const { return static_cast<int>(tris.size()) / kQuadIndices; }
    // The outer vertices of a quad's start and end.
    int2 edge(int quad) const { return {tris[quad * kQuadIndices], tris[quad * kQuadIndices + 1]}; }

    // Both vertices stand at `point`. Returns the index of the outer one.
    int AddPair(float3 point, float pairCoverage);
    void AddEdge(int start, int end);
    void Clear();
};

// Widens a strip whose pairs still coincide into a gently sloping bank.
void SmoothShore(ShoreStrip& strip);

// A band outside the sand. u is a noise value, plus 1 on the inner edge; v is the band's width.
void BuildSurf(const ShoreStrip& strip, MeshData& surf);

// The bank, followed by a copy of it that faces the other way. A tangent holds the bank's normal,
// and in w a noise value that is negative on the copy.
void BuildSand(const ShoreStrip& strip, MeshData& sand);

}  // namespace Vellmark

#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/gfx/resources.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

class GeometryBuffer;
class MeshRenderer;

// Every list but `triangles` is either empty or has one entry for each position. Shaders see zero
// for a missing one, and white for missing colours.
struct MeshData {
    std::vector<float3> positions;  // aPosition
    std::vector<float3> normals;    // aNormal, of unit length
    std::vector<float4> tangents;   // aTangent, at half precision
    std::vector<Color32> colors;    // aColor
    std::vector<float2> uv0;        // aUv0
    std::vector<float2> uv1;        // aUv1
    std::vector<int> triangles;     // three indices each, clockwise seen from the front

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int indexCount() const { return static_cast<int>(triangles.size()); }
    // Keeps the memory.
    void Clear();
    bool operator==(const MeshData&) const = default;
};

class Mesh {
public:
    Mesh();
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    ~Mesh();

    const MeshData& data() const { return data_; }
    // The lists, to change. Whatever shows the mesh picks them up at the next draw; ask anew for
    // each change, and do not keep the reference. Drops bounds given by SetBounds.
    MeshData& Edit();
    // The same, for changes to the entries of `count` vertices from `first` on and to nothing else:
    // no list grows or shrinks, and the triangles stay. The device then takes in only those.
    MeshData& EditVertices(int first, int count);
    void Clear() { Edit().Clear(); }

    // Those of the positions, unless a shader that moves them has been given others.
    const Bounds& bounds() const;
    void SetBounds(const Bounds& bounds);

    // Rises with every Edit.
    uint32_t revision() const { return revision_; }

    // For drawing the mesh by itself; filled on first use after a change.
    GeometryBuffer& onDevice();

private:
    friend class MeshRenderer;

    void NotifyRenderers();
    void UploadChangedRuns();

    MeshData data_;
    mutable std::optional<Bounds> bounds_;
    uint32_t revision_ = 1, uploadedRevision_ = 0;
    // What changed since the last upload: everything, or these runs of vertices, each a first and
    // an end.
    bool allChanged_ = true;
    std::vector<std::pair<int, int>> changedRuns_;
    int changedCount_ = 0;
    std::unique_ptr<GeometryBuffer> onDevice_;
    MeshRenderer* firstRenderer_ = nullptr;
};

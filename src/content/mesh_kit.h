// Builds the small meshes of props from simple solids, painted by "surfaces.h".
#pragma once

#include <initializer_list>
#include <span>

#include "content/surfaces.h"
#include "engine/gfx/mesh.h"

namespace Vellmark {

class MeshKit {
public:
    // The faces of a box. Leaving out those that cannot be seen halves most props.
    enum Sides : uint8_t {
        kMinX = 1,
        kMaxX = 2,
        kBottom = 4,
        kTop = 8,
        kMinZ = 16,
        kMaxZ = 32,
        kUpright = kMinX | kMaxX | kMinZ | kMaxZ,
        kStanding = kUpright | kTop,
        kClosed = kStanding | kBottom,
    };

    // A point of the outline that Lathe turns, from the foot up the outside.
    struct Ring {
        float radius;
        float y;
        Surface surface = Surface::Plaster;  // from here to the next ring
        Shade shade = Shade::None;
    };

    enum class Facets : uint8_t { Flat, Smooth };

    // What follows is moved by the matrix, which may mirror.
    void SetFrame(const float4x4& frame) { frame_ = frame; }

    // A flat face, fanned out from its first corner. `outward` only says which side is the front.
    void Face(std::span<const float3> corners, float3 outward, Surface surface,
              Shade shade = Shade::None);
    void Face(std::initializer_list<float3> corners, float3 outward, Surface surface,
              Shade shade = Shade::None);
    // The same, seen from both sides.
    void Sheet(std::initializer_list<float3> corners, Surface surface);

    void Box(float3 min, float3 max, Surface surface, int sides = kStanding);
    // Three-sided and open at the ends.
    void Rod(float3 from, float3 to, float radius, Surface surface);
    // Turned about an upright axis through `foot`. A ring without radius closes an end.
    void Lathe(float3 foot, int sides, std::initializer_list<Ring> rings,
               Facets facets = Facets::Smooth);
    // A lumpy ball of 20 triangles, darker below.
    void Ball(float3 center, float3 radii, Surface surface);

    // Leaves the kit empty.
    MeshPtr Take();

private:
    int AddVertex(float3 position, float3 normal, Surface surface, Shade shade);
    // Wound to agree with its normals; dropped if it has no area.
    void AddTriangle(int a, int b, int c);

    MeshData data_;
    float4x4 frame_{1};
};

}  // namespace Vellmark

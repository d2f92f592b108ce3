/*
 * Turns simple solids into triangles with normals and texture coordinates. Each shape, directly or
 * by way of Face or Lathe, goes through AddVertex, which applies the current frame, and then
 * AddTriangle, which picks the winding from the normals already stored. A triangle's vertices must
 * therefore be added before it, while the turning sense in which a shape lists its corners does
 * not matter. Everything gathers in data_ until Take hands it over as one mesh; the frame stays
 * set after that.
 */
#include "content/mesh_kit.h"

#include <array>
#include <cmath>
#include <utility>

namespace Vellmark {
namespace {

// Counted from +x towards +z: 0 turns give (1, 0, 0) and 0.25 gives (0, 0, 1).
float3 Heading(float turns) {
    return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)};
}

// Summing the fan's cross products weighs each triangle by its area, so a sliver hardly tilts the
// result. The corners must enclose some area, or there is nothing to normalise.
float3 NormalOf(std::span<const float3> corners) {
    float3 area;
    for (size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return glm::normalize(area);
}

}  // namespace

void MeshKit::Face(std::span<const float3> corners, float3 outward, Surface surface, Shade shade) {
    // Keeps the normal if it leans towards `outward` and flips it otherwise, so `outward` needs
    // neither unit length nor precision.
    const float3 normal = glm::faceforward(NormalOf(corners), -outward, NormalOf(corners));
    const int first = data_.vertexCount();
    for (const float3& corner : corners) AddVertex(corner, normal, surface, shade);
    for (int i = first + 2; i < data_.vertexCount(); ++i) AddTriangle(first, i - 1, i);
}

void MeshKit::Face(std::initializer_list<float3> corners, float3 outward, Surface surface,
                   Shade shade) {
    Face(std::span(corners), outward, surface, shade);
}

void MeshKit::Sheet(std::initializer_list<float3> corners, Surface surface) {
    for (const float side : {1.0f, -1.0f}) Face(corners, side * NormalOf(corners), surface);
}

void MeshKit::Box(float3 min, float3 max, Surface surface, int sides) {
    for (int side = 0; side < 6; ++side) {
        if (!(sides >> side & 1)) continue;
        // Bit `side` means axis side / 2, at its maximum when odd: side 3 is kTop, on axis 1, with
        // across = 2 and along = 0. The corners are set to go round the rectangle, since a crossed
        // order would break the fan.
        const int axis = side / 2, across = (axis + 1) % 3, along = (axis + 2) % 3;
        std::array<float3, 4> corners{min, min, max, max};
        corners[1][across] = max[across];
        corners[3][along] = max[along];
        corners[3][across] = min[across];
        for (float3& corner : corners) corner[axis] = side % 2 ? max[axis] : min[axis];
        float3 outward;
        outward[axis] = side % 2 ? 1 : -1;
        Face(corners, outward, surface);
    }
}

void MeshKit::Rod(float3 from, float3 to, float radius, Surface surface) {
    const float4x4 outer = frame_;
    // Lathe turns about its local y, so the frame is tilted until that axis runs from `from` to
    // `to`. The two points must differ to give a direction.
    frame_ *= Trs(from, LookRotation(to - from) * AxisRotation(kRight, 90), float3(1));
    Lathe(float3(0), 3, {{radius, 0, surface}, {radius, glm::distance(from, to)}});
    frame_ = outer;
}

void MeshKit::Lathe(float3 foot, int sides, std::initializer_list<Ring> rings, Facets facets) {
    for (const Ring* low = rings.begin(); low + 1 != rings.end(); ++low) {
        const Ring& high = low[1];
        const auto addEdge = [&](float place, float facing) {
            // Half a side on, so that four sides stand square to the axes.
            const float3 out = Heading((place + 0.5f) / sides);
            // Square to the outline between the two rings: from radius 2 at y 0 to radius 0 at y 4
            // it has 4 parts out and 2 up. AddVertex brings it to unit length.
            const float3 normal = Heading((facing + 0.5f) / sides) * (high.y - low->y) +
                                  kUp * (low->radius - high.radius);
            AddVertex(foot + out * low->radius + kUp * low->y, normal, low->surface, low->shade);
            return AddVertex(foot + out * high.radius + kUp * high.y, normal, low->surface,
                             high.shade);
        };
        // Smooth sides share the edge between them, with a normal of its own heading. Flat sides
        // each add both their edges, with the normal of the side's middle. Either way each pair of
        // rings has its own vertices, so a crease stays between bands.
        const bool smooth = facets == Facets::Smooth;
        int right = smooth ? addEdge(0, 0) : 0;
        for (float side = 0; side < sides; ++side) {
            const int left = smooth ? right : addEdge(side, side + 0.5f);
            right = addEdge(side + 1, smooth ? side + 1 : side + 0.5f);
            // addEdge returns the upper vertex, and the lower one is just before it. At a ring
            // without radius one of these two triangles has no area and is dropped.
            AddTriangle(left - 1, left, right);
            AddTriangle(left - 1, right, right - 1);
        }
    }
}

// An icosahedron on its point: two rings of five between the poles.
void MeshKit::Ball(float3 center, float3 radii, Surface surface) {
    constexpr int kRing = 10;
    const auto add = [&](float3 direction, Shade shade) {
        // Dividing by the radii keeps the normal square to a stretched ball; no radius may be
        // zero.
        return AddVertex(center + direction * radii, direction / radii, surface, shade);
    };
    const int top = add(kUp * 0.9f, Shade::None), bottom = add(-kUp * 0.9f, Shade::Deep);
    const int first = data_.vertexCount();
    for (int i = 0; i < kRing; ++i) {
        const bool upper = i % 2 == 0;
        const float3 out = Heading(static_cast<float>(i) / kRing);
        add(upper ? 0.9f * out + 0.48f * kUp : out - 0.42f * kUp,
            upper ? Shade::None : Shade::Medium);
    }
    // Even points are on the upper ring, odd ones on the lower. Each i adds one triangle of the
    // belt and one to the pole on its own side, 10 + 10 in all.
    for (int i = 0; i < kRing; ++i) {
        const int here = first + i, afterNext = first + (i + 2) % kRing;
        AddTriangle(here, first + (i + 1) % kRing, afterNext);
        AddTriangle(here, afterNext, i % 2 == 0 ? top : bottom);
    }
}

MeshPtr MeshKit::Take() {
    return std::make_shared<Mesh>(std::exchange(data_, {}));
}

int MeshKit::AddVertex(float3 position, float3 normal, Surface surface, Shade shade) {
    const float3 place = TransformPoint(frame_, position);
    // The inverse transpose keeps normals square to their faces under uneven scaling. The frame
    // must be invertible, so it cannot flatten an axis to zero.
    const float3 facing = glm::normalize(glm::transpose(glm::inverse(float3x3(frame_))) * normal);
    data_.positions.push_back(place);
    data_.normals.push_back(facing);
    data_.uv0.push_back(SurfaceUv(surface, AlongFace(place + 0.5f, facing), shade));
    return data_.vertexCount() - 1;
}

void MeshKit::AddTriangle(int a, int b, int c) {
    const std::vector<float3>& at = data_.positions;
    // Measured on positions already moved by the frame, so a mirroring frame still gets the right
    // winding.
    const float3 area = glm::cross(at[b] - at[a], at[c] - at[a]);
    if (LengthSquared(area) < 1e-16f) return;
    if (glm::dot(area, data_.normals[a] + data_.normals[b] + data_.normals[c]) < 0) std::swap(b, c);
    data_.triangles.insert(data_.triangles.end(), {a, b, c});
}

}  // namespace Vellmark

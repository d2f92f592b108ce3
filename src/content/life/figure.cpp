/*
 * Builds one mesh out of simple parts, whose points go through AddVertex and whose faces go
 * through AddTriangle. Balls are lofts, and lofts, fans and bands add their own vertices, so no
 * two parts share any and the seams between them stay sharp. Finish derives normals and bounds
 * from the collected points and moves the data out, so it comes last.
 */
#include "content/life/figure.h"

namespace Vellmark::Life {
namespace {

constexpr float kUnit = 0.001f;

}  // namespace

int Figure::AddVertex(float3 position, Color color) {
    mesh_.positions.push_back(TransformPoint(placement, position) * kUnit);
    mesh_.colors.push_back(ToColor32(color));
    // The beat travels in the tangent and the first texture coordinates, not as a real tangent.
    // The shoulder is scaled but not placed, so a mirrored wing still carries the right-hand one.
    mesh_.tangents.emplace_back(glm::radians(beat.degrees), beat.perSecond, beat.resting, 0);
    mesh_.uv0.push_back(beat.shoulder * kUnit);
    return mesh_.vertexCount() - 1;
}

void Figure::AddTriangle(int a, int b, int c, bool reversed) {
    // Mirroring turns a triangle's winding over. A reversed part under a mirroring placement has
    // been turned twice and needs no swap.
    if (reversed != Mirrors(placement)) std::swap(b, c);
    const std::vector<float3>& points = mesh_.positions;
    // Drops the triangles that collapse where a ring of radius 0 closes an end. The comparison is
    // exact, so such points must coincide to the bit.
    const bool hasArea = points[a] != points[b] && points[b] != points[c] && points[c] != points[a];
    if (hasArea) mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c});
}

void Figure::AddLoft(Axis axis, int sides, const std::vector<Ring>& rings) {
    const float3 across = axis == Axis::X ? kForward : kRight;
    const float3 above = axis == Axis::Y ? kForward : kUp;
    // The sides wind correctly when the rings advance along across × above. A loft along z from
    // back to front does; one that climbs along y does not, and is reversed. There must be at
    // least one ring.
    const bool reversed =
        glm::dot(glm::cross(across, above), rings.back().center - rings.front().center) < 0;
    const int first = mesh_.vertexCount();
    for (const Ring& ring : rings) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
            const float2 offset = ring.radii * float2(std::cos(angle), std::sin(angle));
            // The first half turn, both ends included, takes the main colour: with 8 sides that is
            // corners 0 to 4, and 5 to 7 take the underside.
            AddVertex(ring.center + offset.x * across + offset.y * above,
                      2 * side <= sides ? ring.color : ring.underside);
        }
    }
    for (int ring = first; ring + sides < mesh_.vertexCount(); ring += sides) {
        for (int side = 0; side < sides; ++side) {
            const int here = ring + side, next = ring + (side + 1) % sides;
            AddTriangle(here, next, here + sides, reversed);
            AddTriangle(next, next + sides, here + sides, reversed);
        }
    }
}

void Figure::AddBall(float3 center, float3 radii, Color color, int sides) {
    const int bands = sides / 2 + 1;
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
        // In floats the sine of pi is not quite 0, which would leave a tiny open ring at the front
        // instead of a closed end.
        const float width = i == bands ? 0 : std::sin(angle);
        rings.push_back(
            {center - kForward * radii.z * std::cos(angle), float2(radii) * width, color});
    }
    AddLoft(Axis::Z, sides, rings);
}

void Figure::AddFan(float3 root, std::span<const float3> outline, Color rootColor, Color color) {
    const int hub = AddVertex(root, rootColor);
    for (const float3& point : outline) {
        const int added = AddVertex(point, color);
        // The first outline point has no predecessor to join, so n points give n - 1 triangles.
        if (added > hub + 1) AddTriangle(hub, added - 1, added);
    }
}

void Figure::AddBand(std::span<const float3> inner, std::span<const float3> outer, Color color) {
    for (size_t i = 0; i < inner.size(); ++i) {
        // The inner vertex is added before the outer, so the previous pair is found at in - 2 and
        // out - 2. The outer outline needs at least as many points as the inner.
        const int in = AddVertex(inner[i], color), out = AddVertex(outer[i], color);
        if (i == 0) continue;
        AddTriangle(in - 2, out - 2, out);
        AddTriangle(in - 2, out, in);
    }
}

MeshPtr Figure::Finish() {
    const std::vector<float3>& points = mesh_.positions;
    mesh_.normals.assign(points.size(), float3(0));
    for (size_t i = 0; i < mesh_.triangles.size(); i += 3) {
        const auto corners = std::span(mesh_.triangles).subspan(i, 3);
        const float3 face = glm::cross(points[corners[1]] - points[corners[0]],
                                       points[corners[2]] - points[corners[0]]);
        // The cross product grows with the triangle's area, so large faces weigh more. The
        // division returns to thousandths: edges of 10 at a right angle give 100 instead of
        // 0.0001.
        for (const int corner : corners) mesh_.normals[corner] += face / (kUnit * kUnit);
    }
    for (float3& normal : mesh_.normals) normal = Normalized(normal);

    // A beating wing reaches as far up and down as it does sideways.
    float reach = 0;
    for (const float3& point : points) reach = std::max(reach, glm::length(point));
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    mesh->SetBounds(Bounds::FromCenterSize(float3(0), float3(2 * reach)));
    return mesh;
}

}  // namespace Vellmark::Life

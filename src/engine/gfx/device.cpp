#include "engine/gfx/device.h"

#include <bit>

#include <fmt/format.h>

#include "engine/gfx/mesh.h"

namespace {

// Truncates, and flushes what is too small. The library's exact conversion is several times slower.
uint16_t ToHalf(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    const int magnitude = static_cast<int>((bits & 0x7FFFFFFF) >> 13) - ((127 - 15) << 10);
    return static_cast<uint16_t>((bits >> 16 & 0x8000) |
                                 (magnitude < 1 << 10 ? 0 : std::min(magnitude, 0x7BFF)));
}

// Truncates. Each component on its own: the library's conversion through four ints is several
// times slower. Inlined into each packing loop, it costs half: called, it waits on its square root.
[[gnu::always_inline]] inline std::array<int8_t, 4> PackNormal(float3 normal) {
    const float squared = LengthSquared(normal);
    if (!(squared > 1e-30f && squared < 1e30f)) return {};
    const float3 scaled = normal * (127.4f / std::sqrt(squared));
    return {static_cast<int8_t>(scaled.x), static_cast<int8_t>(scaled.y),
            static_cast<int8_t>(scaled.z), 0};
}

// Turns normals as the matrix turns surfaces, whatever its scale.
float3x3 NormalMatrix(const float4x4& matrix) {
    const float3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const float3x3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return Mirrors(matrix) ? -cofactors : cofactors;
}

// Sets one field of each vertex: to what `pack` makes of the mesh's value, or to `absent` where the
// mesh has no such list.
template <class T, class Field, class Pack>
void PackChannel(std::span<const T> values, std::span<Vertex> vertices, Field Vertex::*field,
                 const Field& absent, Pack pack) {
    if (values.size() != vertices.size()) {
        for (Vertex& vertex : vertices) vertex.*field = absent;
    } else {
        for (size_t i = 0; i < values.size(); ++i) vertices[i].*field = pack(values[i]);
    }
}

}  // namespace

PackedGeometry& PackedGeometry::Scratch(int firstVertex) {
    static PackedGeometry scratch;
    scratch.vertices.clear();
    scratch.indices.clear();
    scratch.firstVertex = firstVertex;
    return scratch;
}

void PackedGeometry::Append(const MeshData& mesh, const float4x4& matrix) {
    const auto base = static_cast<uint32_t>(firstVertex + vertices.size());
    AppendVertices(mesh, matrix, 0, mesh.vertexCount());
    AppendIndices(mesh, base, Mirrors(matrix));
}

void PackedGeometry::AppendIndices(const MeshData& mesh, uint32_t base, bool mirrored) {
    const size_t first = indices.size();
    indices.resize(first + mesh.triangles.size());
    const auto target = std::span(indices).subspan(first);
    std::transform(mesh.triangles.begin(), mesh.triangles.end(), target.begin(),
                   [base](int index) { return base + index; });
    // Read backwards, each triangle has the other winding.
    if (mirrored) std::reverse(target.begin(), target.end());
}

void PackedGeometry::AppendVertices(const MeshData& mesh, const float4x4& matrix, int first,
                                    int count) {
    // Unset: each field of each vertex is written below.
    vertices.resize(vertices.size() + count);
    const auto added = std::span(vertices).last(count);
    const float3x3 normalMatrix = NormalMatrix(matrix);
    const auto channel = [&](const auto& values) {
        return values.size() == mesh.positions.size() ? std::span(values).subspan(first, count)
                                                      : std::span(values).first(0);
    };
    const auto point = [](float3 p) { return std::array{p.x, p.y, p.z}; };
    const auto pair = [](float2 uv) { return std::array{uv.x, uv.y}; };

    // The turns are copied into each packer: the normals' bytes might otherwise be the matrix's, as
    // far as the compiler knows, and it would read the matrix again for every vertex.
    //
    // A mesh of its own, drawn where it lies, is packed as it is: its copy is made anew with every
    // upload, and turning it by the unit matrix would only cost the time.
    if (matrix == float4x4(1)) {
        PackChannel(channel(mesh.positions), added, &Vertex::position, {}, point);
        PackChannel(channel(mesh.normals), added, &Vertex::normal, {},
                    [](float3 n) { return PackNormal(n); });
    } else {
        PackChannel(channel(mesh.positions), added, &Vertex::position, {},
                    [m = matrix, point](float3 p) { return point(TransformPoint(m, p)); });
        PackChannel(channel(mesh.normals), added, &Vertex::normal, {},
                    [normalMatrix](float3 n) { return PackNormal(normalMatrix * n); });
    }
    PackChannel(channel(mesh.tangents), added, &Vertex::tangent, {}, [m = matrix](float4 t) {
        const float3 turned = TransformVector(m, float3(t));
        return std::array{ToHalf(turned.x), ToHalf(turned.y), ToHalf(turned.z), ToHalf(t.w)};
    });
    PackChannel(channel(mesh.colors), added, &Vertex::color, {255, 255, 255, 255}, [](Color32 c) {
        return std::array{c.r, c.g, c.b, c.a};
    });
    PackChannel(channel(mesh.uv0), added, &Vertex::uv0, {}, pair);
    PackChannel(channel(mesh.uv1), added, &Vertex::uv1, {}, pair);
}

void GeometryBuffer::Write(const PackedGeometry& geometry, int firstIndex) {
    GraphicsDevice::Instance()->stats.uploadedVertices += std::ssize(geometry.vertices);
    WriteVertices(static_cast<int>(geometry.firstVertex), geometry.vertices);
    WriteIndices(firstIndex, geometry.indices);
}

std::unique_ptr<GeometryBuffer> GraphicsDevice::CreateGeometry() {
    return std::make_unique<GeometryBuffer>();
}

std::unique_ptr<DeviceResource> GraphicsDevice::CreateTexture(const Picture&, Sampling) {
    return std::make_unique<DeviceResource>();
}

std::unique_ptr<DeviceResource> GraphicsDevice::CreateTarget(int2 size, const TargetFormat&) {
    CheckTargetSize(size, Picture::kMaxSide);
    return std::make_unique<DeviceResource>();
}

std::unique_ptr<DeviceResource> GraphicsDevice::CreateProgram(const std::string&,
                                                              const std::string&) {
    return std::make_unique<DeviceResource>();
}

void GraphicsDevice::Draw(const DrawCall& call) {
    ++stats.draws;
    stats.triangles += call.indexCount / 3;
}

Picture GraphicsDevice::ReadPixels(RenderTexture&, PixelRect area) {
    return {area.width, area.height, Color32(0, 0, 0, 255)};
}

void GraphicsDevice::CheckTargetSize(int2 size, int maxSide) {
    if (std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= maxSide) return;
    throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {}", size.x, size.y));
}

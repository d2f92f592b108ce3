#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/base/sole_instance.h"
#include "engine/gfx/draw_stats.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"

struct MeshData;

// The one vertex format. Its values are plain, without the constructors of the vector types, so
// that a list of them can grow without being filled first.
struct Vertex {
    std::array<float, 3> position;
    std::array<int8_t, 4> normal;
    std::array<uint16_t, 4> tangent;  // half floats
    std::array<uint8_t, 4> color;
    std::array<float, 2> uv0, uv1;
};
static_assert(std::is_trivially_default_constructible_v<Vertex> && sizeof(Vertex) == 44);

// Leaves the values that a list grows by unset, where a plain list fills them with zeros. For
// lists whose every new value is written at once.
template <class T>
struct Unfilled : std::allocator<T> {
    Unfilled() = default;
    template <class U>
    explicit Unfilled(const Unfilled<U>& /*other*/) noexcept {}

    // Only an entry made without arguments is left unset; the list makes the others as usual.
    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
};

// Meshes put together in the device's format.
struct PackedGeometry {
    std::vector<Vertex, Unfilled<Vertex>> vertices;
    std::vector<uint32_t, Unfilled<uint32_t>> indices;
    uint32_t firstVertex = 0;  // where the vertices will lie in their buffer

    // A shared one, emptied: packing then allocates nothing.
    static PackedGeometry& Scratch(int firstVertex = 0);
    void Append(const MeshData& mesh, const float4x4& matrix);
    // Only the mesh's triangles, for its vertices packed from `base` on.
    void AppendIndices(const MeshData& mesh, uint32_t base, bool mirrored);
    // Only `count` of the mesh's vertices from `first` on, and no triangles.
    void AppendVertices(const MeshData& mesh, const float4x4& matrix, int first, int count);
};

// Vertices and indices on the device.
class GeometryBuffer {
public:
    virtual ~GeometryBuffer() = default;
    // What it held is lost.
    virtual void Allocate(int /*vertices*/, int /*indices*/) {}
    void Write(const PackedGeometry& geometry, int firstIndex);
    virtual void WriteIndices(int /*first*/, std::span<const uint32_t> /*indices*/) {}
    // Vertices that another buffer of the device holds, copied where they are, without packing.
    virtual void CopyVertices(const GeometryBuffer& /*source*/, int /*sourceFirst*/, int /*first*/,
                              int /*count*/) {}

private:
    virtual void WriteVertices(int /*first*/, std::span<const Vertex> /*vertices*/) {}
};

struct DrawCall {
    GeometryBuffer& geometry;
    int indexCount;
    const Material& material;
    const float4x4& model;
    // Asked in order for each uniform; any may be null.
    std::array<const PropertyBlock*, 4> properties;
};

enum class EdgeSmoothing { None, Filter, Samples };

// What the renderer needs of a graphics interface. This base class is the twin that draws nothing
// and only counts.
class GraphicsDevice : public SoleInstance<GraphicsDevice> {
public:
    virtual ~GraphicsDevice() = default;

    DrawStats stats;

    // What it can afford in every frame.
    virtual EdgeSmoothing edgeSmoothing() const { return EdgeSmoothing::None; }

    virtual std::unique_ptr<GeometryBuffer> CreateGeometry();
    virtual std::unique_ptr<DeviceResource> CreateTexture(const Picture& picture,
                                                          Sampling sampling);
    virtual std::unique_ptr<DeviceResource> CreateTarget(int2 size, const TargetFormat& format);
    virtual std::unique_ptr<DeviceResource> CreateProgram(const std::string& name,
                                                          const std::string& source);

    virtual void SetTarget(RenderTexture& /*target*/, PixelRect /*viewport*/) {}
    virtual void SetClip(std::optional<PixelRect> /*clip*/) {}
    // Within the clip: the depth, and the colour if one is given.
    virtual void Clear(const std::optional<Color>& /*color*/) {}
    virtual void Draw(const DrawCall& call);

    virtual Picture ReadPixels(RenderTexture& target, PixelRect area);
    virtual void CopyToWindow(RenderTexture& /*target*/) {}

protected:
    // Throws std::runtime_error.
    static void CheckTargetSize(int2 size, int maxSide);
};

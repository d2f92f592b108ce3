#include "engine/gfx/mesh.h"

#include <utility>

#include "engine/gfx/device.h"
#include "engine/gfx/mesh_renderer.h"

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    uv0.clear();
    uv1.clear();
    triangles.clear();
}

Mesh::Mesh() = default;

Mesh::Mesh(MeshData data) : data_(std::move(data)) {}

Mesh::~Mesh() = default;

MeshData& Mesh::Edit() {
    ++revision_;
    bounds_.reset();
    NotifyRenderers();
    return data_;
}

const Bounds& Mesh::bounds() const {
    if (bounds_) return *bounds_;
    Bounds bounds;
    for (const float3& position : data_.positions) bounds.Encapsulate(position);
    return bounds_.emplace(bounds);
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    NotifyRenderers();
}

void Mesh::NotifyRenderers() {
    for (MeshRenderer* renderer = firstRenderer_; renderer; renderer = renderer->nextOfMesh_) {
        renderer->OnNodeChanged();
    }
}

GeometryBuffer& Mesh::onDevice() {
    if (!onDevice_) onDevice_ = GraphicsDevice::Instance()->CreateGeometry();
    if (std::exchange(uploadedRevision_, revision_) != revision_) {
        PackedGeometry& packed = PackedGeometry::Scratch();
        packed.Append(data_, float4x4(1));
        onDevice_->Allocate(data_.vertexCount(), data_.indexCount());
        onDevice_->Write(packed, 0);
    }
    return *onDevice_;
}

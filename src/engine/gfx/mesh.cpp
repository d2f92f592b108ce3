#include "engine/gfx/mesh.h"

#include <algorithm>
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
    allChanged_ = true;
    ++revision_;
    bounds_.reset();
    NotifyRenderers();
    return data_;
}

MeshData& Mesh::EditVertices(int first, int count) {
    changedCount_ += count;
    // Past a quarter, packing the whole costs little more than the runs.
    if (changedCount_ > data_.vertexCount() / 4) allChanged_ = true;
    if (!allChanged_) changedRuns_.emplace_back(first, first + count);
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

// A mesh that is edited in place, a few quads of a large one say, uploads only what changed:
// packing the whole would cost every small edit the size of the mesh.
GeometryBuffer& Mesh::onDevice() {
    if (!onDevice_) {
        onDevice_ = GraphicsDevice::Instance()->CreateGeometry();
        allChanged_ = true;
    }
    if (std::exchange(uploadedRevision_, revision_) != revision_) {
        if (allChanged_) {
            PackedGeometry& packed = PackedGeometry::Scratch();
            packed.Append(data_, float4x4(1));
            onDevice_->Allocate(data_.vertexCount(), data_.indexCount());
            onDevice_->Write(packed, 0);
        } else {
            UploadChangedRuns();
        }
    }
    allChanged_ = false;
    changedRuns_.clear();
    changedCount_ = 0;
    return *onDevice_;
}

void Mesh::UploadChangedRuns() {
    std::ranges::sort(changedRuns_);
    for (size_t i = 0; i < changedRuns_.size();) {
        const int first = changedRuns_[i].first;
        int end = changedRuns_[i].second;
        // Together with those that overlap or touch it.
        for (++i; i < changedRuns_.size() && changedRuns_[i].first <= end; ++i) {
            end = std::max(end, changedRuns_[i].second);
        }
        PackedGeometry& packed = PackedGeometry::Scratch(first);
        packed.AppendVertices(data_, float4x4(1), first, end - first);
        onDevice_->Write(packed, 0);
    }
}

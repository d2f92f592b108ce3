/*
 * Fills and caches a graphic's vertices. Mesh refills the stream when its epoch or pixel density
 * no longer matches, then lets the enabled effects on the node change it; SetVerticesDirty zeroes
 * one graphic's epoch, while SetAllVerticesDirty raises the shared one.
 */
#include "engine/widgets/graphic.h"

void VertexStream::Clear() {
    vertices.clear();
    triangles.clear();
}

void VertexStream::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const int first = static_cast<int>(vertices.size());
    const Color32 bytes = ToColor32(color);
    for (const float2& corner : {float2(0, 0), float2(0, 1), float2(1, 1), float2(1, 0)}) {
        vertices.push_back({.position = float3(area.min() + area.size() * corner, 0),
                            .color = bytes,
                            .uv0 = uv.min() + uv.size() * corner});
    }
    // With four vertices already in the stream, the triangles become 4, 5, 6 and 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(first + corner);
}

void MeshEffect::SetDirty() {
    if (auto* graphic = node().TryGet<Graphic>()) graphic->SetVerticesDirty();
}

void Graphic::SetColor(Color color) {
    Reshape(color_, color);
}

void Graphic::SetVerticesDirty() {
    streamEpoch_ = 0;
    InvalidateIfRunning();
}

void Graphic::SetAllVerticesDirty() {
    ++epoch_;
    Invalidate();
}

const VertexStream& Graphic::Mesh(float pixelsPerUnit) {
    if (streamEpoch_ == epoch_ && pixelsPerUnit_ == pixelsPerUnit) return stream_;
    // Recorded before the fill, so that a SetVerticesDirty raised during it still forces a refill
    // on the next call.
    streamEpoch_ = epoch_;
    streamRevision_ = ++lastStreamRevision_;
    pixelsPerUnit_ = pixelsPerUnit;
    stream_.Clear();
    OnPopulateMesh(stream_);

    std::vector<MeshEffect*> effects;
    node().Collect(effects);
    for (MeshEffect* effect : effects) {
        if (effect->enabled()) effect->ModifyMesh(stream_);
    }
    return stream_;
}

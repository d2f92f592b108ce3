/*
 * Merges graphics into a short list of meshes in screen space and draws them in order. Add drops
 * what is transparent, empty or outside the clip, renews the graphic's cached piece if its stream,
 * pose, alpha or density changed, and appends that piece to a batch of the same material, texture
 * and clip. The new data gathers beside the mesh in use until Finish exchanges them, so a round
 * runs Clear, Add from back to front, Finish once, then Draw.
 */
#include "engine/widgets/graphic_batcher.h"

#include <algorithm>
#include <span>

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so areas that only touch do not overlap: 0 to 10 and 10 to 20
    // can still share a batch.
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

PixelRect ToPixels(const Rect& rect) {
    const int2 min(RoundToInt(rect.x), RoundToInt(rect.y));
    // The edges are rounded, not the size, so that adjoining clips meet. From 0.4 to 10.6 gives a
    // width of 11, where rounding the width of 10.2 would give 10.
    return {min.x, min.y, RoundToInt(rect.max().x) - min.x, RoundToInt(rect.max().y) - min.y};
}

float4x4 PoseOf(const Graphic& graphic) {
    float4x4 pose = graphic.node().localToWorld();
    // Only the translation is rounded; scale and rotation stay exact.
    if (graphic.snapsToPixels()) pose[3] = glm::round(pose[3]);
    return pose;
}

Rect CoveredArea(const VertexStream& stream, const float4x4& pose) {
    Bounds local;
    for (const UiVertex& vertex : stream.vertices) local.Encapsulate(vertex.position);
    const Bounds onScreen = local.Transformed(pose);
    return Rect::FromMinMax(onScreen.min, onScreen.max);
}

void Build(MeshData& mesh, const VertexStream& stream, const float4x4& pose, float pixelsPerUnit,
           float alpha) {
    for (const int index : stream.triangles) mesh.triangles.push_back(mesh.vertexCount() + index);
    for (const UiVertex& vertex : stream.vertices) {
        // The pose scales the normal, and the division turns pixels back into units: a unit normal
        // under a uniform scale of 2, at 2 pixels per unit, gives a lift of 1.
        const float lift = glm::length(TransformVector(pose, vertex.normal)) / pixelsPerUnit;
        mesh.positions.emplace_back(float2(TransformPoint(pose, vertex.position)), 0);
        // The fade goes into alpha alone; a vertex alpha of 200 at a fade of 0.5 becomes 100.
        mesh.colors.emplace_back(int3(vertex.color), RoundToInt(vertex.color.a * alpha));
        mesh.uv0.push_back(vertex.uv0);
        mesh.uv1.push_back(vertex.uv1);
        mesh.tangents.emplace_back(vertex.uv2, lift, 0);
    }
}

template <class T>
void AppendAll(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

void Append(MeshData& mesh, const MeshData& piece) {
    // Read before the positions are appended, since the piece's indices count from its own first
    // vertex.
    const int first = mesh.vertexCount();
    for (const int index : piece.triangles) mesh.triangles.push_back(first + index);
    AppendAll(mesh.positions, piece.positions);
    AppendAll(mesh.colors, piece.colors);
    AppendAll(mesh.uv0, piece.uv0);
    AppendAll(mesh.uv1, piece.uv1);
    AppendAll(mesh.tangents, piece.tangents);
}

}  // namespace

MaterialPtr MakeWidgetMaterial(const std::string& kind) {
    MaterialPtr material = Material::FromShader("engine/widget", {kind});
    material->state = {.blend = RenderState::Blend::Premultiplied,
                       .cull = RenderState::Cull::None,
                       .depthTest = false,
                       .depthWrite = false};
    return material;
}

MaterialPtr GraphicBatcher::PlainMaterial(bool textured) {
    MaterialPtr& material = textured ? textured_ : flat_;
    if (!material) material = MakeWidgetMaterial(textured ? "TEXTURED" : "FLAT");
    return material;
}

void GraphicBatcher::Add(Graphic& graphic, float pixelsPerUnit, float alpha, const Rect& clip) {
    if (alpha * graphic.color().a <= 0) return;
    const VertexStream& stream = graphic.Mesh(pixelsPerUnit);
    if (stream.triangles.empty()) return;
    const BatchedGraphic& batched = Batched(graphic, stream, pixelsPerUnit, Clamp01(alpha));
    if (!Overlap(batched.area, clip)) return;

    Kind kind{graphic.material(), graphic.texture(), ToPixels(clip)};
    // Filled in before the search, so that graphics without a material of their own compare equal
    // and can merge.
    if (!kind.material) kind.material = PlainMaterial(kind.texture != nullptr);
    Batch& batch = BatchFor(kind, batched.area);
    // Areas are kept one by one instead of as a union, so that a later graphic lying in a gap
    // between them is not blocked.
    batch.covered.push_back(batched.area);
    Append(batch.next, batched.mesh);
}

const BatchedGraphic& GraphicBatcher::Batched(Graphic& graphic, const VertexStream& stream,
                                              float pixelsPerUnit, float alpha) {
    BatchedGraphic& batched = graphic.batched_;
    const float4x4 pose = PoseOf(graphic);
    // Mesh hands out revisions from 1, so the initial 0 fails this test and the first call builds
    // the piece.
    if (batched.streamRevision == graphic.streamRevision_ && batched.pose == pose &&
        batched.alpha == alpha && batched.pixelsPerUnit == pixelsPerUnit) {
        return batched;
    }
    batched.streamRevision = graphic.streamRevision_;
    batched.pose = pose;
    batched.alpha = alpha;
    batched.pixelsPerUnit = pixelsPerUnit;
    batched.area = CoveredArea(stream, pose);
    batched.mesh.Clear();
    Build(batched.mesh, stream, pose, pixelsPerUnit, alpha);
    return batched;
}

void GraphicBatcher::Finish() {
    for (Batch& batch : std::span(batches_).first(used_)) {
        // The swap leaves the former data in `next` until BatchFor clears it. A second Finish in
        // the same round would therefore swap the old mesh back.
        if (batch.next != batch.mesh->data()) std::swap(batch.mesh->Edit(), batch.next);
    }
}

GraphicBatcher::Batch& GraphicBatcher::BatchFor(const Kind& kind, const Rect& area) {
    const auto inTheWay = [&](const Rect& covered) { return Overlap(covered, area); };
    Batch* earliest = nullptr;
    // Walks from the front batch to the back. The kind is tested before the overlap because
    // joining a batch that holds an overlapping piece is fine: the new triangles come after it.
    // With an image batch under a text batch, a new image joins the first unless it overlaps the
    // text; then the walk stops and a new batch is opened.
    for (size_t i = used_; i-- > 0;) {
        if (batches_[i].kind == kind) earliest = &batches_[i];
        if (std::ranges::any_of(batches_[i].covered, inTheWay)) break;
    }
    if (earliest) return *earliest;

    // Growing the vector moves the batches, so a reference returned earlier must not be kept
    // across calls.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.kind = kind;
    batch.next.Clear();
    batch.covered.clear();
    return batch;
}

void GraphicBatcher::Draw(CommandBuffer& commands) const {
    static const PropertyId kMainTex("_MainTex");
    for (const Batch& batch : std::span(batches_).first(used_)) {
        PropertyBlock properties;
        if (batch.kind.texture) properties.Set(kMainTex, batch.kind.texture);
        commands.SetClipRect(batch.kind.clip);
        // The matrix is the identity because Build has already applied each graphic's pose.
        commands.DrawMesh(batch.mesh, float4x4(1), batch.kind.material, std::move(properties));
    }
    commands.SetClipRect(std::nullopt);
}

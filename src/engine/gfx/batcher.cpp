/*
 * Decides for each renderer whether it is drawn merged, alone or not at all. Changes are only
 * queued until Refresh, which takes each queued renderer out of its old place and puts it into a
 * new one, then moves those that have come to rest out of the moving batches. A renderer's slot_
 * indexes either its batch's members or the loners; batch_ tells which, so it must be left through
 * Unplace before it is placed again.
 */
#include "engine/gfx/batcher.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"

namespace {

constexpr float kRegionSize = 12;
// Keeps the rounded region within an int. The comparison also fails for NaN, so such coordinates
// land in region 0.
constexpr float kFarthestRegion = 1e8f;
// Merging gains nothing for a larger mesh.
constexpr int kMaxMergedVertices = 4096;
// A renderer that changes again within a few frames is moving, until it has been still for a while.
constexpr int kRestlessFrames = 3;
constexpr int kSettleFrames = 12;

// Lists here are unordered, and each entry knows its place.
void AddToList(std::vector<MeshRenderer*>& list, MeshRenderer& renderer, int MeshRenderer::*slot) {
    renderer.*slot = static_cast<int>(list.size());
    list.push_back(&renderer);
}

void RemoveFromList(std::vector<MeshRenderer*>& list, MeshRenderer& renderer,
                    int MeshRenderer::*slot) {
    // A negative slot means that it is not in the list. The last entry takes over the freed place,
    // and its slot is set first, so that removing the last entry itself still ends at -1.
    if (renderer.*slot < 0) return;
    list.back()->*slot = renderer.*slot;
    list[std::exchange(renderer.*slot, -1)] = list.back();
    list.pop_back();
}

// Regions are centred on the origin, so that a small scene there is one region and not four.
int RegionOf(float coordinate) {
    // 5 / 12 rounds to region 0 and 7 / 12 to region 1.
    const float region = coordinate / kRegionSize;
    return std::abs(region) < kFarthestRegion ? RoundToInt(region) : 0;
}

}  // namespace

void Batcher::MarkChanged(MeshRenderer& renderer) {
    if (renderer.changedSlot_ < 0) AddToList(changed_, renderer, &MeshRenderer::changedSlot_);
}

void Batcher::Remove(MeshRenderer& renderer) {
    RemoveFromList(changed_, renderer, &MeshRenderer::changedSlot_);
    Unplace(renderer);
    renderer.lastChangeFrame_ = MeshRenderer::kNever;
}

void Batcher::Refresh() {
    const int frame = Time::frameCount();
    for (MeshRenderer* renderer : changed_) {
        // Read before Unplace clears batch_ and before the frame is overwritten. Changes in frames
        // 100 and 102 are 2 apart, so the second makes it moving; from then on it stays so until
        // SettleResting releases it, at the earliest in frame 115.
        const bool moving = (renderer->batch_ && renderer->batch_->key().moving) ||
                            frame - renderer->lastChangeFrame_ <= kRestlessFrames;
        renderer->changedSlot_ = -1;
        renderer->lastChangeFrame_ = frame;
        Unplace(*renderer);
        Place(*renderer, moving);
    }
    changed_.clear();
    SettleResting();
    // Done last, so that a batch which is emptied and refilled within one refresh keeps its
    // buffer.
    std::erase_if(batches_, [](const auto& entry) { return entry.second.members().empty(); });
}

void Batcher::SettleResting() {
    // Collected first, because Unplace reorders and shrinks the member list being walked.
    std::vector<MeshRenderer*> resting;
    for (const auto& [key, batch] : batches_) {
        if (!key.moving) continue;
        for (const Batch::Member& member : batch.members()) {
            const int stillFor = Time::frameCount() - member.renderer->lastChangeFrame_;
            if (stillFor > kSettleFrames) resting.push_back(member.renderer);
        }
    }
    for (MeshRenderer* renderer : resting) {
        Unplace(*renderer);
        Place(*renderer, false);
    }
}

void Batcher::Place(MeshRenderer& renderer, bool moving) {
    const Mesh* mesh = renderer.mesh().get();
    const MaterialPtr& material = renderer.material();
    if (!mesh || !material || mesh->data().triangles.empty() || mesh->data().positions.empty())
        return;
    // Properties are given per draw call, so a renderer with its own cannot share one.
    if (!material->mergeable || renderer.properties() ||
        mesh->data().vertexCount() > kMaxMergedVertices) {
        AddToList(loners_, renderer, &MeshRenderer::slot_);
        return;
    }

    const Bounds bounds = mesh->bounds().Transformed(renderer.node().localToWorld());
    const float3 place = moving ? float3(0) : bounds.center();
    const Batch::Key key{material.get(), renderer.node().layer(), moving, RegionOf(place.x),
                         RegionOf(place.z)};
    // Map entries stay at their address when others come or go, which keeps the renderers' batch_
    // pointers valid.
    Batch& batch = batches_.try_emplace(key, key, material).first->second;
    batch.Add(renderer, bounds);
    // Adds one or nothing. A change within shadow-casting batches counts twice, in Unplace and
    // here.
    shadowRevision_ += batch.castsShadow();
}

void Batcher::Unplace(MeshRenderer& renderer) {
    if (Batch* batch = renderer.batch_) {
        shadowRevision_ += batch->castsShadow();
        batch->Remove(renderer);
    } else {
        RemoveFromList(loners_, renderer, &MeshRenderer::slot_);
    }
}

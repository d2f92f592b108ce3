/*
 * Keeps a group of meshes together in one device buffer. Add and Remove only edit the member list
 * and set a flag; the device is first touched in Upload, which either patches the buffer or merges
 * it anew. A member's firstIndex tells the two kinds apart: at -1 it still has to be packed,
 * otherwise its recorded ranges say where it lies. Each renderer holds its index in the member
 * list, so the two must change together.
 */
#include "engine/gfx/batch.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/node.h"

namespace {

// Room to grow, so that a region which fills mesh by mesh is merged again only a few times.
int CapacityFor(int count) {
    // 1000 becomes 1000 + 500 + 1024 = 2524.
    return count + count / 2 + 1024;
}

}  // namespace

void Batch::Add(MeshRenderer& renderer, const Bounds& bounds) {
    renderer.batch_ = this;
    renderer.slot_ = static_cast<int>(members_.size());
    members_.push_back({&renderer, bounds});
    bounds_.Encapsulate(bounds);
    changed_ = true;
}

void Batch::Remove(MeshRenderer& renderer) {
    // A member that was never uploaded has nothing in the buffer to blank. Otherwise it is copied
    // to the leavers before its entry is overwritten below, since its index range is still needed.
    Member& member = members_[renderer.slot_];
    if (member.firstIndex >= 0) {
        leavers_.push_back(member);
        blankIndices_ += member.indexCount;
    }
    // The last member fills the gap, so removal does not shift the others. If the leaver is itself
    // the last, its slot is written here first and only then reset to -1.
    member = members_.back();
    member.renderer->slot_ = renderer.slot_;
    members_.pop_back();
    renderer.batch_ = nullptr;
    renderer.slot_ = -1;
    changed_ = true;
}

int Batch::Upload() {
    if (!std::exchange(changed_, false)) return usedIndices_;
    // With 3000 indices used, up to 750 may be blank before the whole is merged. Capacities start
    // at 0, so the first mesh with vertices has no room and leads to MergeAll, which creates the
    // buffer.
    if (!key_.moving && blankIndices_ * 4 <= usedIndices_ && HasRoomForNewcomers()) {
        BlankLeavers();
        WriteNewcomers();
    } else {
        MergeAll();
    }
    leavers_.clear();
    return usedIndices_;
}

bool Batch::HasRoomForNewcomers() const {
    // Blanked ranges count as used, because newcomers go only behind the end and never into gaps.
    int vertices = usedVertices_, indices = usedIndices_;
    for (const Member& member : members_) {
        if (member.firstIndex >= 0) continue;
        vertices += member.renderer->mesh()->data().vertexCount();
        indices += member.renderer->mesh()->data().indexCount();
    }
    return vertices <= vertexCapacity_ && indices <= indexCapacity_;
}

void Batch::BlankLeavers() {
    std::vector<uint32_t> blank;
    for (const Member& leaver : leavers_) {
        // The entries are zeros, so each triangle names vertex 0 three times and covers no area.
        // The draw's index count can stay as it is.
        blank.resize(leaver.indexCount);
        geometry_->WriteIndices(leaver.firstIndex, blank);
    }
}

void Batch::MergeAll() {
    int vertices = 0, indices = 0;
    bounds_ = {};
    for (const Member& member : members_) {
        const Mesh& mesh = *member.renderer->mesh();
        vertices += mesh.data().vertexCount();
        indices += mesh.data().indexCount();
        bounds_.Encapsulate(member.bounds);
    }
    vertexCapacity_ = CapacityFor(vertices);
    indexCapacity_ = CapacityFor(indices);
    usedVertices_ = usedIndices_ = blankIndices_ = 0;
    // The old buffer has to outlive MoveStayers, whose members still carry their places in it.
    const std::unique_ptr<GeometryBuffer> previous =
        std::exchange(geometry_, GraphicsDevice::Instance()->CreateGeometry());
    geometry_->Allocate(vertexCapacity_, indexCapacity_);
    if (previous) MoveStayers(*previous);
    WriteNewcomers();
}

// A member that is in the buffer has not changed since it was packed. Taken in their order there,
// neighbours stay neighbours and move in one copy; only their indices are written anew.
void Batch::MoveStayers(const GeometryBuffer& previous) {
    std::vector<Member*> stayers;
    for (Member& member : members_) {
        if (member.firstIndex >= 0) stayers.push_back(&member);
    }
    std::ranges::sort(stayers, {}, &Member::firstVertex);

    PackedGeometry& packed = PackedGeometry::Scratch();
    int runFrom = 0, runTo = 0, runCount = 0;
    const auto copyRun = [&] {
        if (runCount > 0) geometry_->CopyVertices(previous, runFrom, runTo, runCount);
    };
    for (Member* stayer : stayers) {
        // Stayers at 0 (100 vertices), 100 (50) and 200 (30): the first two form one run of 150.
        // At 200 the run breaks, is copied to 0, and the next one goes from 200 to 150.
        if (stayer->firstVertex != runFrom + runCount) {
            copyRun();
            runFrom = stayer->firstVertex;
            runTo = usedVertices_;
            runCount = 0;
        }
        stayer->firstVertex = usedVertices_;
        stayer->firstIndex = static_cast<int>(packed.indices.size());
        packed.AppendIndices(stayer->renderer->mesh()->data(), usedVertices_, stayer->mirrored);
        usedVertices_ += stayer->vertexCount;
        runCount += stayer->vertexCount;
    }
    copyRun();
    // Must be written before WriteNewcomers, which empties the same scratch geometry.
    geometry_->WriteIndices(0, packed.indices);
    usedIndices_ = static_cast<int>(packed.indices.size());
}

void Batch::WriteNewcomers() {
    PackedGeometry& packed = PackedGeometry::Scratch(usedVertices_);
    for (Member& member : members_) {
        if (member.firstIndex >= 0) continue;
        const MeshData& mesh = member.renderer->mesh()->data();
        const float4x4& matrix = member.renderer->node().localToWorld();
        // Places are taken before Append grows the lists, and the used counts rise only after the
        // write, or the packed part would be counted twice.
        member.firstIndex = usedIndices_ + static_cast<int>(packed.indices.size());
        member.indexCount = mesh.indexCount();
        member.firstVertex = usedVertices_ + static_cast<int>(packed.vertices.size());
        member.vertexCount = mesh.vertexCount();
        member.mirrored = Mirrors(matrix);
        packed.Append(mesh, matrix);
    }
    geometry_->Write(packed, usedIndices_);
    usedVertices_ += static_cast<int>(packed.vertices.size());
    usedIndices_ += static_cast<int>(packed.indices.size());
}

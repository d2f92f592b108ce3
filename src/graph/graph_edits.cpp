// Adding, removing and repainting blocks.
#include <algorithm>

#include "core/extra_math.h"
#include "core/scene_functions.h"
#include "economy/game_manager.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "input/click_effect.h"
#include "render/sandbanker.h"
#include "render/voxel_bounce_effect.h"
#include "world/layer_master.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Utils;

namespace {

// Puts blocks into corner columns, takes them out and repaints them, drawing blocks from a pool
// and giving them back. A block goes through two stages: it is first placed under its corner and
// counted, then integrated, which gives it a collider and writes its type into the qubes around
// it. The first block of a column opens it, and the corner is integrated at once or queued; the
// last one closes it. ApplyAction replays undo, redo and load steps through the same methods.
constexpr int2 kNoPosition{-1, -1};

// Depends on place and height alone. The unsigned arithmetic wraps on overflow, and a negative
// coordinate wraps to a large value first; position (0, 0) at height 0 gives -769849019.
int32_t VoxelCost(int2 hexPos, uint32_t height) {
    const glm::uvec2 position(hexPos);
    return static_cast<int32_t>(1210229737u * position.y + 1283419601u * position.x -
                                1430011299u * height - 769849019u);
}

// Counts a block in (+1) or out (-1) at every corner of one of its squares.
void CountNeighbour(const Square& square, int height, int change) {
    for (Corner* corner : square.c) {
        std::vector<FlowData>& levels = corner->flowDatas;
        // A block at height 3 touches levels 2 to 4 and needs five entries; one at height 0
        // touches 0 and 1.
        if (std::ssize(levels) < height + 2) levels.resize(height + 2, FlowData::empty());
        for (int level = std::max(0, height - 1); level <= height + 1; ++level) {
            levels[level].neighbourCount += change;
        }
        if (height == 0) corner->groundCoverage += change;
    }
}

// An undo or a redo counts, looks and sounds like a tap.
void AnnounceReplay(const WorldMaster& master, const Voxel& voxel, bool add) {
    GameManager::Instance()->Current_Building_Quantity += add ? 1 : -1;
    const float2 planePos = ExtraMath::GetXZ(voxel.node().position());
    master.clickEffect->Click(add, planePos, voxel.height, voxel.type);
}

}  // namespace

Voxel* Graph::AddVoxel(int2 hexPos, uint8_t height, VoxelType voxelType, bool instantIntegration,
                       bool set) {
    Corner& corner = GetOrCreateCorner(hexPos);
    const int found = BinaryTreeSearchVoxel(corner.node(), height);
    if (found >= 0) {
        Log::Error("Voxel already exists at {} {}", Describe(hexPos), height);
        return nullptr;
    }

    Voxel& voxel = GetVoxel();
    voxel.height = height;
    voxel.type = voxelType;
    voxel.Set = set;
    voxel.cost = VoxelCost(hexPos, height);
    voxel.node().SetLocalPosition({0, height + 0.5f, 0});
    voxel.node().SetParent(corner.node());
    voxel.node().SetSiblingIndex(~found);
    NoteVoxelAdded(height);

    // A block added to a column that still waits in the queue needs nothing more, because
    // IntegrateCorner takes in the whole column.
    if (corner.voxels().size() == 1) {
        OpenColumn(corner, instantIntegration);
    } else if (corner.integrated()) {
        IntegrateVoxel(voxel, corner);
    }
    // Immediate integration may have dropped an invalid corner, which sends the new block back to
    // the pool.
    return voxel.node().parent() == voxelPool ? nullptr : &voxel;
}

void Graph::RemoveVoxel(Voxel& voxel, bool byTap) {
    // While TemmporaryBool holds, taps remove only blocks marked Set; calls with byTap false are
    // not held back.
    if (byTap && GameManager::Instance()->TemmporaryBool && !voxel.Set) return;
    Corner* corner = voxel.node().parent()->TryGet<Corner>();
    if (!corner) {
        Log::Error("Trying to remove voxel without a corner");
        return;
    }

    if (corner->integrated()) DisintegrateVoxel(voxel, *corner);
    voxel.node().SetParent(*voxelPool);
    NoteVoxelRemoved(voxel.height);
    if (corner->voxels().empty()) CloseColumn(*corner);
}

void Graph::PaintVoxel(Voxel& voxel, VoxelType newType, Corner* corner) {
    if (voxel.height == 0) return;
    if (!corner) corner = &voxel.node().parent()->Get<Corner>();
    voxel.type = newType;
    // Before integration the stored type is enough, since IntegrateVoxel writes it later.
    if (!corner->integrated()) return;
    for (const Square* square : corner->squares) {
        WriteCornerValue(*square, *corner, voxel.height, newType);
    }
    master->voxelBounceEffect->VoxelPainted(voxel, *corner);
}

void Graph::ApplyAction(const Action& action, bool playEffect) {
    // An action runs from inType to outType: from Empty it adds, to Empty it removes, and between
    // two types it repaints.
    if (action.inType == VoxelType::Empty) {
        // What the history puts back into a sample town was the player's, and is so again.
        const bool set = playEffect && GameManager::Instance()->TemmporaryBool;
        // playEffect doubles as instant integration, so a load only queues its new columns.
        const Voxel* added =
            AddVoxel(action.hexPos, action.height, action.outType, playEffect, set);
        if (added && playEffect) AnnounceReplay(*master, *added, /*add=*/true);
        return;
    }

    Voxel* voxel = FindVoxel(action.hexPos, action.height);
    if (!voxel) {
        Log::Error("No voxel to change at {} {}", Describe(action.hexPos), action.height);
    } else if (action.outType != VoxelType::Empty) {
        PaintVoxel(*voxel, action.outType);
    } else {
        if (playEffect) AnnounceReplay(*master, *voxel, /*add=*/false);
        RemoveVoxel(*voxel, false);
    }
}

// The block is still in the pool.
Voxel& Graph::GetVoxel() {
    if (voxelPool->childCount() == 0) {
        Node& object = SceneFunctions::GetNewObject<Voxel>(*voxelPool).node();
        object.SetLayer(LayerMaster::voxelLayer());
        object.Add<MeshCollider>();
    }
    return voxelPool->lastChild().Get<Voxel>();
}

// The corner has got its first block.
void Graph::OpenColumn(Corner& corner, bool instantIntegration) {
    NoteColumnOpened(corner.hexPos);
    if (corner.squares.empty()) {
        // Near enough, until its first square brings the relaxed position.
        const float2 unrelaxed = GridGenerator::HexToPlane(corner.hexPos);
        corner.node().SetLocalPosition(ExtraMath::GetXYZfromXZ(unrelaxed));
    }
    // A corner may skip the queue only if none waits in it; it is queued after all when its grid
    // is not ready.
    const bool mayGoFirst = instantIntegration && cornerIntegrationQueue.empty();
    if (!mayGoFirst || !IntegrateCorner(corner)) cornerIntegrationQueue.push_back(&corner);
}

// The corner has lost its last block.
void Graph::CloseColumn(Corner& corner) {
    NoteColumnClosed(corner.hexPos);
    if (corner.integrated()) {
        DisintegrateCorner(corner);
    } else {
        // From the end, where a dropped corner stands, and where a load's removals begin.
        auto& queue = cornerIntegrationQueue;
        const auto entry = std::find(queue.rbegin(), queue.rend(), &corner);
        // base() points one past the found entry. An entry can be missing, as when an invalid
        // corner is dropped without having been queued.
        if (entry != queue.rend()) queue.erase(std::prev(entry.base()));
    }
    if (corner.unused()) {
        ReleaseCorner(corner);
        // Only now, since ReleaseCorner finds the dictionary entry by hexPos.
        corner.hexPos = kNoPosition;
    }
}

void Graph::IntegrateVoxel(Voxel& voxel, Corner& corner) {
    const int height = voxel.height;
    voxel.node().Get<MeshCollider>().SetMesh(corner.colliderMesh);
    if (height == 0) master->sandbanker->Reset();
    master->voxelBounceEffect->VoxelAdded(voxel, corner);

    for (Square* square : corner.squares) {
        // A block at height 2 over a single qube adds levels 1 to 3. Level 1 is reported here;
        // WriteCornerValue reports 2 and 3.
        for (int level = square->qubes().size(); level <= height + 1; ++level) {
            Qube& qube = AddQube(*square);
            if (level < height) QubeUpdated(qube);
        }
        WriteCornerValue(*square, corner, height, voxel.cornerValue());
        CountNeighbour(*square, height, +1);
    }
    // After the loop, because CountNeighbour has grown flowDatas to reach this height.
    corner.flowDatas[height].voxel = &voxel;
}

void Graph::DisintegrateVoxel(Voxel& voxel, Corner& corner) {
    const int height = voxel.height;
    if (height == 0) master->sandbanker->Reset();
    corner.flowDatas[height].voxel = nullptr;
    master->voxelBounceEffect->VoxelRemoved(voxel, corner);
    voxel.node().Get<MeshCollider>().SetMesh(nullptr);

    for (int i = std::ssize(corner.squares) - 1; i >= 0; --i) {
        Square& square = *corner.squares[i];
        // The emptied value goes in first, because RemoveEmptyQubes stops at the topmost qube that
        // still holds blocks.
        WriteCornerValue(square, corner, height, VoxelType::Empty);
        CountNeighbour(square, height, -1);
        for (Corner* touched : square.c) QueueForTrimming(*touched);
        RemoveEmptyQubes(square);
    }
}

// Into the two qubes of the square that meet at the block.
void Graph::WriteCornerValue(const Square& square, const Corner& corner, int height,
                             VoxelType value) {
    // Needs qubes up to height + 1. For a block at height 0 on corner 2, qube 1 gets index 2 of
    // its lower ring and qube 0 gets index 6, in its upper one.
    const int k = square.IndexOf(corner);
    Qube& above = square.qubes()[height + 1];
    Qube& below = square.qubes()[height];
    above.SetCornerValue(k, value);
    below.SetCornerValue(4 + k, value);
    QubeUpdated(above);
    QubeUpdated(below);
}

void Graph::QueueForTrimming(Corner& corner) {
    // The flag keeps a corner from entering twice, so it must be cleared when the corner leaves
    // the queue.
    if (!std::exchange(corner.inFlowUpdateQueue, true)) cornerFlowQueue.push_back(&corner);
}

}  // namespace Vellmark::Graphs

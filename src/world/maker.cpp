/*
 * Turns taps into changes of the graph and records them in one list, which actionIndex splits into
 * done and undone. A new edit calls BeginNewAction first, then AddAction for each block it
 * changes; Undo and Redo move actionIndex over one group and hand its entries to the graph,
 * reversed or as they are. Both paths go through BeginChange before they touch the graph.
 */
#include "world/maker.h"

#include <algorithm>

#include "economy/game_manager.h"
#include "graph/corner.h"
#include "graph/graph.h"
#include "graph/voxel.h"
#include "grid/grid_generator.h"
#include "input/hover_data.h"
#include "modules/wave_function_collapse.h"
#include "render/voxel_bounce_effect.h"
#include "world/world_master.h"

namespace Vellmark {

using Graphs::Action;
using Graphs::Corner;

Voxel* Maker::AddClick(const HoverData& target, VoxelType color) {
    Graphs::Graph& graph = *master->graph;
    const int2 hexPos = target.dstVert.hexPos;
    const auto height = static_cast<uint8_t>(target.dstHeight);
    if (master->loadUnderWay()) return nullptr;
    if (!target.dstVert.full() && !master->grid->GetVertOrIterate(hexPos).full()) return nullptr;
    if (!graph.IsCoordinateAllowed(hexPos) || graph.FindVoxel(hexPos, height)) return nullptr;

    BeginNewAction();
    const VoxelType type = height == 0 ? VoxelType::Ground : color;
    const bool mark = GameManager::Instance()->TemmporaryBool;
    Voxel* added = graph.AddVoxel(hexPos, height, type, /*instantIntegration=*/true, mark);
    // Records the type that was placed, not the colour asked for, so that a redo at height 0
    // brings back ground.
    AddAction(hexPos, height, VoxelType::Empty, type);
    return added;
}

Voxel* Maker::RemoveClick(const HoverData& target) {
    GameManager& economy = *GameManager::Instance();
    Voxel* voxel = target.voxel;
    if (master->loadUnderWay() || !voxel) return nullptr;
    // The target is a frame old: a second tap may find its block already gone.
    if (master->graph->FindVoxel(target.srcHexPos(), voxel->height) != voxel) return nullptr;
    if (economy.TemmporaryBool && !voxel->Set) return nullptr;

    BeginNewAction();
    AddAction(target.srcHexPos(), voxel->height, voxel->type, VoxelType::Empty);
    master->graph->RemoveVoxel(*voxel, /*byTap=*/true);
    // With the flag on, the check above has left only blocks whose Set is true, so each removal is
    // counted; with it off, a block whose Set is true goes uncounted.
    if (economy.TemmporaryBool == voxel->Set) --economy.Current_Building_Quantity;
    return voxel;
}

bool Maker::Undo() {
    if (!CanUndo() || master->loadUnderWay()) return false;
    BeginReplay();
    const int group = actions[actionIndex - 1].actionId;
    while (actionIndex > 0 && actions[actionIndex - 1].actionId == group) {
        // Newest first, so that changes come off in the opposite order to their making. With ids
        // 1, 1, 2 and actionIndex 3, one call reverses the last entry and stops at index 2.
        master->graph->ApplyAction(actions[--actionIndex].GetReverse(), /*playEffect=*/true);
    }
    --actionCount;
    ActionQueueChanged();
    return true;
}

bool Maker::Redo() {
    if (!CanRedo() || master->loadUnderWay()) return false;
    BeginReplay();
    const int group = actions[actionIndex].actionId;
    while (CanRedo() && actions[actionIndex].actionId == group) {
        master->graph->ApplyAction(actions[actionIndex++], /*playEffect=*/true);
    }
    ++actionCount;
    ActionQueueChanged();
    return true;
}

bool Maker::CanClear() const {
    return master->graph->anyVoxels();
}

bool Maker::Clear() {
    if (!CanClear() || master->loadUnderWay()) return false;
    // Listed first, because corners leave the graph as their blocks and their neighbours' go.
    std::vector<Voxel*> voxels;
    master->graph->corners->CollectInChildren(voxels);

    BeginNewAction();
    // Recorded from last to first, so that Undo, which walks backwards, puts the blocks back in
    // the order they were collected.
    for (auto it = voxels.rbegin(); it != voxels.rend(); ++it) {
        Voxel& voxel = **it;
        // Read before the removal, which can take the corner out of the graph.
        const int2 hexPos = voxel.node().parent()->Get<Corner>().hexPos;
        AddAction(hexPos, voxel.height, voxel.type, VoxelType::Empty);
        master->graph->RemoveVoxel(voxel, /*byTap=*/false);
    }
    GameManager::Instance()->Current_Building_Quantity -= static_cast<int>(voxels.size());
    return true;
}

Action Maker::AddAction(int2 hexPos, uint8_t height, VoxelType before, VoxelType after) {
    // The entry goes to the end of the list, so actionIndex must already be there; BeginNewAction
    // sees to that by dropping the undone entries.
    ++actionIndex;
    return actions.emplace_back(Action{hexPos, height, before, after, actionId});
}

void Maker::ClearUndoQueue() {
    actions.clear();
    actionIndex = actionCount = actionRedoMax = 0;
    ActionQueueChanged();
}

void Maker::BeginNewAction() {
    // Trimming comes before the count goes up: a full history falls from 999 groups to 998, and
    // the new one makes it 999 again.
    TrimActionList();
    BeginChange();
    actionRedoMax = ++actionCount;
    ++actionId;
    ActionQueueChanged();
}

void Maker::BeginReplay() {
    master->hoverData->ClearHover();
    BeginChange();
}

void Maker::BeginChange() {
    master->ResetState();
    master->SetDirty();
    master->waveFunctionCollapse->IteratePropagationCount();
    master->voxelBounceEffect->Begin();
}

// Makes room for a new group: drops what was undone, and the oldest group of a full history.
void Maker::TrimActionList() {
    actions.erase(actions.begin() + actionIndex, actions.end());
    for (; actionCount >= maxActionCount; --actionCount) {
        const int oldest = actions.front().actionId;
        // Groups lie side by side, so the first entry with another id marks the end of the oldest.
        const auto kept = std::ranges::find_if(
            actions, [oldest](const Action& action) { return action.actionId != oldest; });
        actions.erase(actions.begin(), kept);
    }
    actionIndex = static_cast<int>(actions.size());
}

void Maker::ActionQueueChanged() const {
    // With 3 groups done out of 5, listeners get 3 and 2.
    onQueueChange(actionCount, actionRedoMax - actionCount);
}

}  // namespace Vellmark

// Saving the town, and loading one by its difference from the town that is shown.
#include <span>
#include <unordered_set>

#include "core/extra_math.h"
#include "core/hex/hex_math.h"
#include "engine/base/log.h"
#include "graph/graph.h"
#include "modules/module_builder.h"
#include "modules/wave_function_collapse.h"
#include "world/maker.h"
#include "world/save_data.h"
#include "world/world_master.h"

namespace Vellmark::Graphs {

using namespace Qz::Hex;
using namespace Qz::Utils;

namespace {

// Writes the town as columns of blocks, and loads one by working out what differs from the blocks
// now shown. IterateLoad is a state machine, stepped until it returns false. It uses the maker's
// history as its work list: a removal is listed for each shown block, the list is edited against
// the saved blocks, and what remains is applied. The history's cursor is shared by the states that
// work through squares and actions, so it is reset between them.
int3 CubePosition(const SaveData::C& corner) {
    return HexMath::GetHex3(int2(corner.x, corner.y));
}

// As much as one town can span, about the middle of the saved corners. There must be some.
int3x2 LoadableRegion(const std::vector<SaveData::C>& corners) {
    int3x2 box{CubePosition(corners.front()), CubePosition(corners.front())};
    for (const SaveData::C& corner : corners) {
        box = ExtraMath::Encapsulate(box, CubePosition(corner));
    }
    const int3 center = ExtraMath::Center(box);
    return {center - Graph::borderExtent, center + Graph::borderExtent};
}

// Turns a history that removes every shown block into one that leads to the saved town.
class Difference {
public:
    explicit Difference(Maker& maker) : maker_(maker) {
        for (size_t i = 0; i < maker.actions.size(); ++i) {
            // Stored as an index, which still holds when AddAction grows the history.
            removals_.emplace(int3(maker.actions[i].hexPos, maker.actions[i].height), i);
        }
    }

    // False for a second block at one place. The first stands, whatever is shown before.
    bool Want(int2 hexPos, SaveData::V voxel) {
        const int3 place(hexPos, voxel.h);
        if (!wanted_.insert(place).second) return false;
        const VoxelType type = voxel.h == 0 ? VoxelType::Ground : static_cast<VoxelType>(voxel.t);
        const auto shown = removals_.find(place);
        if (shown == removals_.end()) {
            maker_.AddAction(hexPos, voxel.h, VoxelType::Empty, type);
            return true;
        }
        // The listed removal is rewritten. A shown block of type 3 that is saved as type 5 turns
        // from a removal into a repaint; saved as 3, it changes nothing and is dropped by Finish.
        // One that is not saved stays a removal.
        Action& action = maker_.actions[shown->second];
        action.outType = type;
        if (ChangesNothing(action)) removals_.erase(shown);
        return true;
    }

    // Left to the end, because erasing earlier would shift the places that removals_ holds.
    void Finish() { std::erase_if(maker_.actions, ChangesNothing); }

private:
    static bool ChangesNothing(const Action& action) { return action.inType == action.outType; }

    Maker& maker_;
    // Places in the history, by hex position and height.
    std::unordered_map<int3, size_t> removals_;
    std::unordered_set<int3> wanted_;
};

}  // namespace

void Graph::Save(SaveData& saveData) const {
    saveData.Clear();
    if (!anyVoxels()) {
        // An empty town keeps its place.
        const int3 center = ExtraMath::Center(bounds);
        // A corner with a count of 0 marks the place; ListDifferences reads it back through
        // SetEmptyBoundsCenter.
        saveData.corners.push_back({center.x, center.y, 0});
        return;
    }
    for (const Corner& corner : allCorners()) {
        if (corner.voxels().empty()) continue;
        // Blocks carry no hex position of their own: the count and the shared order of both lists
        // tie them to their corner.
        saveData.corners.push_back({corner.hexPos.x, corner.hexPos.y, corner.voxels().size()});
        for (const Voxel& voxel : corner.voxels()) {
            saveData.voxels.push_back({static_cast<uint8_t>(voxel.type), voxel.height});
        }
    }
}

void Graph::BeginLoad(const SaveData& /*saveData*/) {
    // Only sets the state; the town stays as it is until IterateLoad is called.
    loadState = LoadState::Begin;
}

bool Graph::IterateLoad(const SaveData& saveData) {
    switch (loadState) {
        case LoadState::Begin:
            // Refused data ends the load before the history or any block is touched.
            if (!saveData.IsAcceptable()) {
                loadState = LoadState::Finished;
                break;
            }
            master->maker->ClearUndoQueue();
            EnterLoadState(LoadState::RemoveExistingVoxels);
            break;
        case LoadState::RemoveExistingVoxels:
            ListRemovals();
            EnterLoadState(LoadState::ClearQubes);
            break;
        case LoadState::ClearQubes:
            if (!IterateClearQubes()) EnterLoadState(LoadState::LoadNewVoxels);
            break;
        case LoadState::LoadNewVoxels:
            ListDifferences(saveData);
            EnterLoadState(LoadState::ApplyActions);
            break;
        case LoadState::ApplyActions:
            if (IterateApplyActions()) break;
            // Emptied again, so that the steps of the load do not stay behind as edits to undo.
            master->maker->ClearUndoQueue();
            EnterLoadState(LoadState::Finished);
            break;
        case LoadState::Finished: return false;
    }
    return true;
}

// The history's cursor serves each state as its own.
void Graph::EnterLoadState(LoadState state) {
    loadState = state;
    master->maker->actionIndex = 0;
}

void Graph::ListRemovals() {
    for (int i = allCorners().size() - 1; i >= 0; --i) {
        const Corner& corner = allCorners()[i];
        // From the top down: heights 0, 1 and 2 are listed as 2, 1, 0.
        for (int j = corner.voxels().size() - 1; j >= 0; --j) {
            const Voxel& voxel = corner.voxels()[j];
            master->maker->AddAction(corner.hexPos, voxel.height, voxel.cornerValue(),
                                     VoxelType::Empty);
        }
    }
}

// Takes down all that is shown, and has it solved again.
bool Graph::IterateClearQubes() {
    int& cursor = master->maker->actionIndex;
    // The call that finishes the last square still returns true; the next one finds the cursor at
    // the end and returns false. Squares must not come or go in between, as the cursor is an
    // index.
    if (cursor >= allSquares().size()) return false;
    while (cursor < allSquares().size() && master->KeepGoing()) {
        const auto qubes = allSquares()[cursor++].qubes();
        for (int level = qubes.size() - 1; level >= 0; --level) {
            master->moduleBuilder->MarkContainersForDeconstruction(qubes[level]);
            QubeUpdated(qubes[level]);
        }
    }
    return true;
}

void Graph::ListDifferences(const SaveData& saveData) {
    if (saveData.corners.empty()) {
        // The listed removals stay in the history, so a save without corners empties the town.
        SetEmptyBoundsCenter(int2(0));
        return;
    }
    const SaveData::C& first = saveData.corners.front();
    if (saveData.corners.size() == 1 && first.count == 0) SetEmptyBoundsCenter({first.x, first.y});

    const int3x2 region = LoadableRegion(saveData.corners);
    Difference difference(*master->maker);
    bool anyDropped = false;
    std::span unread(saveData.voxels);
    for (const SaveData::C& corner : saveData.corners) {
        const auto column = unread.first(corner.count);
        // Advanced before the region test, so a dropped corner takes its blocks with it. Counts of
        // 2, 0 and 3 read entries 0 to 1, none, and 2 to 4.
        unread = unread.subspan(corner.count);
        if (!ExtraMath::Contains(region, CubePosition(corner))) {
            anyDropped = true;
            continue;
        }
        for (const SaveData::V voxel : column) {
            const int2 hexPos(corner.x, corner.y);
            if (!difference.Want(hexPos, voxel))
                Log::Error("Voxel already exists at {} {}", Describe(hexPos), voxel.h);
        }
    }
    difference.Finish();
    if (anyDropped) Log::Info("Some voxels fell outside the border and was not loaded");
}

bool Graph::IterateApplyActions() {
    master->waveFunctionCollapse->IteratePropagationCount();
    const std::vector<Action>& actions = master->maker->actions;
    int& cursor = master->maker->actionIndex;
    if (cursor >= std::ssize(actions)) return false;
    while (cursor < std::ssize(actions) && master->KeepGoing()) {
        // Without effects, new columns join the integration queue instead of being integrated on
        // the spot.
        ApplyAction(actions[cursor++], false);
    }
    return true;
}

}  // namespace Vellmark::Graphs

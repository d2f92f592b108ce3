#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "graph/action.h"
#include "graph/voxel_type.h"

namespace Vellmark {

class HoverData;
class Voxel;
class WorldMaster;

// Every edit of the player passes through here, and is kept for undo and redo. A command that
// refuses, by returning null or false, has changed nothing. All refuse while a load is under way,
// since the load borrows the history.
class Maker final : public UniqueComponent {
public:
    static constexpr int maxActionCount = 999;

    WorldMaster* master = nullptr;

    // Neighbours with the same action id form a group, which is one undo step.
    std::vector<Graphs::Action> actions;
    int actionIndex = 0;    // entries before it are done, the others undone
    int actionCount = 0;    // groups done
    int actionRedoMax = 0;  // groups done and undone
    int actionId = 0;       // of the newest group; never reused
    // With the number of steps that can be undone, and redone.
    Signal<int, int> onQueueChange;

    // A block at height 0 is ground, whatever the colour.
    Voxel* AddClick(const HoverData& target, VoxelType color);
    // The removed block's type and height stay readable until the next edit.
    Voxel* RemoveClick(const HoverData& target);
    bool Undo();
    bool Redo();
    // Removes every block, in one undo step.
    bool Clear();

    // For buttons to bind.
    void UndoCommand() { Undo(); }
    void RedoCommand() { Redo(); }
    void ClearCommand() { Clear(); }

    bool CanUndo() const { return actionCount > 0; }
    bool CanRedo() const { return actionIndex != std::ssize(actions); }
    bool CanClear() const;

    // Appends a change to the newest group, without applying it.
    Graphs::Action AddAction(int2 hexPos, uint8_t height, VoxelType before, VoxelType after);
    void ClearUndoQueue();

private:
    void BeginNewAction();
    void BeginReplay();
    void BeginChange();
    void TrimActionList();
    void ActionQueueChanged() const;
};

}  // namespace Vellmark

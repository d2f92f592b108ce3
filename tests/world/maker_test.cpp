/*
 * Edits a town through the maker and checks the undo history against saved copies of the town.
 * Add, Remove, Clear, Undo and Redo change the blocks, the economy's building count and the
 * history together, and the tests compare all three. The fixture keeps the last pair of undo and
 * redo counts that the maker announced. Settle runs before a town is compared with its copy after
 * an undo or redo.
 */
#include "world/maker.h"

#include <gmock/gmock.h>

#include "content/default_town.h"
#include "economy/game_manager.h"
#include "engine/gfx/material.h"
#include "graph/graph.h"
#include "input/hover_data.h"
#include "support/test_world.h"

namespace {

using namespace Vellmark;
using testing::Pair;

// Both are places where a block can stand. Not every coordinate is one: {1, 0} is refused below
// for having no vertex.
constexpr int2 kHere{0, 0}, kNextDoor{9, 0};

class MakerTest : public testing::Test, public TestWorld {
protected:
    MakerTest() {
        // The pair changes only when the maker announces it, so a test that reads it also checks
        // that the announcement came.
        maker.onQueueChange.Subscribe([this](int undos, int redos) { steps = {undos, redos}; });
    }

    Maker& maker = *world().maker;
    GameManager& economy = *GameManager::Instance();
    std::pair<int, int> steps;
};

TEST_F(MakerTest, UndoAndRedoWalkThroughEveryTownAndMarkItChanged) {
    std::vector<std::string> towns{world().GetSaveString()};
    const auto note = [&](bool done) {
        EXPECT_TRUE(done);
        towns.push_back(world().GetSaveString());
    };
    note(Add(kHere, 0, VoxelType::Blue));
    // The block asked for in blue at height 0 is stored as ground.
    EXPECT_EQ(graph().FindVoxel(kHere, 0)->type, VoxelType::Ground);
    note(Add(kHere, 1, VoxelType::Blue));
    note(Add(kNextDoor, 3, VoxelType::Green));
    note(Remove(kHere, 0));

    // The index is also the number of steps that can be undone: after four edits, town 1 has one
    // undo and three redos. The change flag is cleared as it is read, so the next step must set it
    // again. The pulse time is compared before Settle, while the clock still shows the time of the
    // edit.
    const auto expectTown = [&](int index) {
        EXPECT_TRUE(std::exchange(world().anyChange, false));
        EXPECT_EQ(Shader::globals().Get<float>("_VoxelBounceTime"), Time::time()) << "it pulses";
        Settle();
        EXPECT_EQ(world().GetSaveString(), towns[index]);
        EXPECT_THAT(steps, Pair(index, 4 - index));
        EXPECT_EQ(economy.Current_Building_Quantity, blockCount());
    };
    expectTown(4);
    EXPECT_FALSE(maker.Redo());
    for (int i = 3; i >= 0; --i) {
        ASSERT_TRUE(maker.Undo());
        expectTown(i);
    }
    EXPECT_FALSE(maker.Undo());
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(maker.Redo());
        expectTown(i);
    }

    // Two steps are done and two undone here. A new edit drops the undone ones, so the counts go
    // from 2 and 2 to 3 and 0.
    ASSERT_TRUE(Add(kHere, 2));
    EXPECT_THAT(steps, Pair(3, 0));
    EXPECT_FALSE(maker.CanRedo());
}

TEST_F(MakerTest, ARefusedEditChangesNothing) {
    Load(DefaultTown());
    const SaveData before = Town();
    EXPECT_FALSE(Add(kHere, 0)) << "taken";
    EXPECT_FALSE(Add({1, 0}, 0)) << "no vertex";
    EXPECT_FALSE(Add({144, -72}, 0)) << "outside the building area";
    // Nothing stands at this height, so there is nothing to remove.
    EXPECT_FALSE(Remove(kHere, 7));

    EXPECT_EQ(Town(), before);
    EXPECT_EQ(world().state, WorldMaster::State::Done);
    EXPECT_FALSE(world().anyChange);
    EXPECT_FALSE(maker.CanUndo());
}

TEST_F(MakerTest, ATargetWhoseBlockIsGoneRemovesNothing) {
    Load(DefaultTown());
    HoverData target;
    // The target keeps pointing at the same voxel after its block is gone, so the second call must
    // notice that itself, and it adds no step.
    target.voxel = graph().FindVoxel(kHere, 0);
    EXPECT_TRUE(maker.RemoveClick(target));
    EXPECT_FALSE(maker.RemoveClick(target));
    EXPECT_THAT(steps, Pair(1, 0));
}

TEST_F(MakerTest, ClearingIsOneStep) {
    // With no blocks there is nothing to clear, and the call reports that.
    EXPECT_FALSE(maker.Clear());
    Load(DefaultTown());
    const SaveData before = Town();

    ASSERT_TRUE(maker.Clear());
    Settle();
    EXPECT_EQ(blockCount(), 0);
    EXPECT_EQ(economy.Current_Building_Quantity, 0);

    ASSERT_TRUE(maker.Undo());
    Settle();
    EXPECT_EQ(Town(), before);
    EXPECT_EQ(economy.Current_Building_Quantity, std::ssize(before.voxels));
    EXPECT_THAT(steps, Pair(0, 1));
}

TEST_F(MakerTest, AFullHistoryDropsItsOldestStepWhole) {
    Load(DefaultTown());
    // The clear is the oldest step and covers every block of the town. The edits after it fill the
    // history until it is dropped. Had any part of it stayed, undoing everything would bring
    // blocks back, but the count ends at 0.
    ASSERT_TRUE(maker.Clear());
    for (int i = 0; i < Maker::maxActionCount; ++i) {
        ASSERT_TRUE(i % 2 == 0 ? Add(kHere, 0) : Remove(kHere, 0));
    }
    EXPECT_THAT(steps, Pair(999, 0));
    while (maker.Undo()) {
    }
    EXPECT_THAT(steps, Pair(0, 999));
    EXPECT_EQ(maker.actionIndex, 0);
    EXPECT_EQ(blockCount(), 0);
}

TEST_F(MakerTest, OnASampleTownOnlyThePlayersOwnBlocksGo) {
    Load(DefaultTown());
    const int count = blockCount();
    // Set after the load, so the town's blocks are the sample's and the one added below is the
    // player's.
    economy.TemmporaryBool = true;

    EXPECT_FALSE(Remove(kHere, 0));
    ASSERT_TRUE(Add(kHere, 1));
    EXPECT_TRUE(Remove(kHere, 1));
    // Undoing the removal brings the block back as the player's own, so it can be removed again.
    // The building count goes up, down, up and down, and ends where it began.
    ASSERT_TRUE(maker.Undo());
    EXPECT_TRUE(Remove(kHere, 1)) << "it is the player's still";
    EXPECT_EQ(economy.Current_Building_Quantity, count);
}

// A load leaves nothing to undo or redo and tells the buttons so, but no group id comes back.
TEST_F(MakerTest, ALoadEmptiesTheHistoryButNoGroupIdIsUsedAgain) {
    ASSERT_TRUE(Add(kHere, 0) && Add(kHere, 1) && Add(kHere, 2));
    // Leaves steps on both sides, so the load has undo and redo entries to discard.
    ASSERT_TRUE(maker.Undo());
    ASSERT_THAT(steps, Pair(2, 1));
    const int lastId = maker.actionId;

    Load({});
    EXPECT_THAT(steps, Pair(0, 0));
    EXPECT_TRUE(maker.actions.empty());
    EXPECT_EQ(maker.actionIndex, 0);
    EXPECT_EQ(maker.actionCount, 0);
    EXPECT_EQ(maker.actionRedoMax, 0);
    EXPECT_FALSE(maker.CanUndo() || maker.CanRedo());
    // The load resets the list and its counters but not the id, so the next edit gets the last id
    // plus one.
    EXPECT_EQ(maker.actionId, lastId);

    ASSERT_TRUE(Add(kNextDoor, 0));
    EXPECT_EQ(maker.actions.back().actionId, lastId + 1);
    EXPECT_THAT(steps, Pair(1, 0));
}

}  // namespace

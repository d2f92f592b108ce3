/*
 * Drives the world's loading and rebuilding pipeline and checks what comes out and what may
 * interrupt it. A load enters at StartLoad and an edit at NormalStart; from there calls to Iterate
 * move the state in enum order to Done. The budget in milliseconds limits the work of a frame, so
 * tests lower it to halt the pipeline. A load is spread over frames, which is why Settle comes
 * between the call and the checks of its result.
 */
#include "world/world_master.h"

#include <set>

#include <gtest/gtest.h>

#include "content/default_town.h"
#include "input/focus.h"
#include "support/captured_log.h"
#include "support/test_game.h"
#include "ui/dim.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using State = WorldMaster::State;

class WorldMasterTest : public testing::Test, public TestWorld {
protected:
    // One step at a time, with budget enough for each.
    void StepTo(State stage) {
        // The stages compare in pipeline order, so the loop ends once the state reaches or passes
        // the one asked for. That stage must lie on the way from the current state, since nothing
        // else ends the loop. The budget is 8 afterwards, whatever it was before.
        world().milliseconds = 1e9;
        while (world().state < stage) world().Iterate();
        world().milliseconds = 8;
    }
};

TEST_F(WorldMasterTest, TheDefaultTownLoadsWhole) {
    const SaveData town = DefaultTown();
    EXPECT_LT(town.voxels.size(), 20u);
    ASSERT_TRUE(Add({0, 0}, 5));

    world().Load(town);
    Settle();
    EXPECT_EQ(Town().corners, town.corners);
    EXPECT_EQ(Town().voxels, town.voxels);
    EXPECT_FLOAT_EQ(world().focus->rotationY, town.cam.y / 255.0f);
    EXPECT_FALSE(world().anyChange);
    EXPECT_FALSE(world().maker->CanUndo());
}

TEST_F(WorldMasterTest, WorkStopsAtTheBudgetAndGoesOnNextFrame) {
    world().Load(DefaultTown());
    // With no budget not even the first step is taken. With 1 millisecond the load begins but
    // needs more than one frame, so the state lies strictly between its two ends.
    world().milliseconds = 0;
    RunFrames(3);
    EXPECT_EQ(world().state, State::StartLoad);

    world().milliseconds = 1;
    RunFrames();
    EXPECT_GT(world().state, State::StartLoad);
    EXPECT_LT(world().state, State::Done);
    Settle();
}

TEST_F(WorldMasterTest, NoStageOutsideTheTableMovesOnByItself) {
    ASSERT_TRUE(Add({0, 0}, 0));
    // The state must stay at these numbers until ResetState sends the world through a rebuild,
    // which keeps the block.
    for (const int stage : {0, 29, 255}) {
        world().state = static_cast<State>(stage);
        RunFrames(2);
        EXPECT_EQ(static_cast<int>(world().state), stage);
    }
    world().ResetState();
    Settle();
    EXPECT_EQ(blockCount(), 1);
}

TEST_F(WorldMasterTest, NothingCutsALoadShort) {
    const SaveData town = DefaultTown();
    // Halts the load at three points from its start on. Edits, undo, redo and a second load are
    // refused there, while ResetState and GetSaveString may be called but must not change the
    // outcome.
    for (const State stage : {State::StartLoad, State::LoadGraph, State::LoadOthers}) {
        Load({});
        ASSERT_TRUE(Add({0, 0}, 4));
        world().Load(town);
        StepTo(stage);

        EXPECT_FALSE(Add({0, 0}, 6));
        EXPECT_FALSE(world().maker->Undo());
        EXPECT_FALSE(world().maker->Redo());
        EXPECT_FALSE(world().maker->Clear());
        world().ResetState();
        world().GetSaveString();
        {
            const CapturedLog log;
            EXPECT_FALSE(world().Load("not a code"));
        }
        Settle();
        EXPECT_EQ(Town().voxels, town.voxels) << "at stage " << static_cast<int>(stage);
    }
}

// The town is swapped only while nobody can see it.
TEST(WorldMasterInGameTest, ALoadWaitsUntilTheDimmerCoversTheScreen) {
    TestGame game;
    WorldMaster& world = game.world();
    Ui::Dim& dim = *world.uiMaster->dim;
    const SaveData shown = game.Town();
    const SaveData quay{.corners = {{0, 0, 1}}, .voxels = {{15, 0}}};
    world.Load(quay);
    ASSERT_TRUE(game.RunUntil([&] { return world.state == State::AwaitDim; }));
    for (int i = 0; i < 30; ++i) {
        // Set again before each frame so that the dimmer cannot move on. A cover of exactly 0.95
        // is not enough: the swap waits until both values checked below exceed it.
        dim.alphaState.SnapTo(0.95f);
        game.RunFrames();
    }
    EXPECT_EQ(world.state, State::AwaitDim);
    EXPECT_EQ(game.Town(), shown);

    dim.alphaState.SetTarget(1);
    ASSERT_TRUE(game.RunUntil([&] { return world.state > State::AwaitDim; }));
    EXPECT_GT(dim.alphaState.current(), 0.95f);
    EXPECT_GT(dim.dimOrDark.current(), 0.95f);
    game.Settle();
    EXPECT_EQ(game.Town().voxels, quay.voxels);
}

TEST_F(WorldMasterTest, CodesAndNewTownsKeepTheView) {
    Load(DefaultTown());
    const SaveData town = Town();
    const std::string code = world().GetSaveString();
    const float heading = world().focus->rotationY;

    world().New();
    Settle();
    EXPECT_EQ(blockCount(), 0);

    ASSERT_TRUE(world().Load(code));
    Settle();
    EXPECT_EQ(Town(), town);
    EXPECT_EQ(world().focus->rotationY, heading);
}

// An empty town and a town from a code keep all three parts of the pose last loaded.
TEST_F(WorldMasterTest, NewTownsAndCodesKeepPitchHeadingAndZoom) {
    SaveData town = DefaultTown();
    // Three different bytes, so that swapped parts would show. They stand for 0.2, 0.4 and 0.8 of
    // the range, as in 51 / 255 = 0.2.
    town.cam = {51, 102, 204};
    Load(town);
    const std::string code = world().GetSaveString();
    Focus& focus = *world().focus;
    for (const bool fromCode : {false, true}) {
        SCOPED_TRACE(fromCode ? "from a code" : "a new town");
        // Moves the view away first, so the pose checked below must come from the last load and
        // not from a view left untouched.
        focus.RotateCamera({40, 20});
        focus.zoomTarget = 0.1f;
        RunFrames();
        if (fromCode) {
            ASSERT_TRUE(world().Load(code));
        } else {
            world().New();
        }
        Settle();
        EXPECT_FLOAT_EQ(focus.rotationX, 51 / 255.0f);
        EXPECT_FLOAT_EQ(focus.rotationY, 102 / 255.0f);
        EXPECT_FLOAT_EQ(focus.zoomTarget, 204 / 255.0f);
    }
}

// A load, and then an edit, pass every stage of the table in its order. The stages that move on
// at once take a single step each, the camera is restored in its own stage, and only Done reports
// that the pipeline rests.
TEST_F(WorldMasterTest, LoadsAndEditsPassEveryStageInTheOrderOfTheTable) {
    const std::set<State> atOnce{State::StartLoad,
                                 State::PreLoad,
                                 State::ResetPropAnimator,
                                 State::BeginLoadGraph,
                                 State::LoadOthers,
                                 State::NormalStart,
                                 State::WaveFunctionCollapseReset,
                                 State::ResetPropPlacer,
                                 State::SaveToUrl};
    Focus& focus = *world().focus;
    world().milliseconds = 1e9;
    const auto pass = [&](State first) {
        std::vector<std::pair<State, int>> stages;  // with the number of steps each took
        // The limit makes a stage that never moves on fail the test instead of hanging it.
        for (int i = 0; i < 100'000 && world().state != State::Done; ++i) {
            const State stage = world().state;
            const float heading = focus.rotationY;
            EXPECT_TRUE(world().Iterate());
            // Any other stage must leave the heading alone, which ties the return of the camera to
            // LoadOthers.
            if (stage != State::LoadOthers) {
                EXPECT_EQ(focus.rotationY, heading);
            }
            if (stages.empty() || stages.back().first != stage) stages.emplace_back(stage, 0);
            ++stages.back().second;
        }
        EXPECT_FALSE(world().Iterate());
        EXPECT_EQ(world().state, State::Done);
        // Steps in a row at one stage share an entry, so the list must be as long as the distance
        // from the first stage to Done. A skipped stage makes it shorter, and a return to an
        // earlier one longer.
        ASSERT_EQ(std::ssize(stages), static_cast<int>(State::Done) - static_cast<int>(first));
        for (int k = 0; k < std::ssize(stages); ++k) {
            const State expected = static_cast<State>(static_cast<int>(first) + k);
            EXPECT_EQ(stages[k].first, expected) << k;
            if (atOnce.contains(expected)) {
                EXPECT_EQ(stages[k].second, 1) << k;
            }
        }
    };

    SaveData town = DefaultTown();
    town.cam.y = 200;
    world().Load(town);
    pass(State::StartLoad);
    EXPECT_EQ(focus.rotationY, 200 / 255.0f);
    EXPECT_EQ(Town().voxels, town.voxels);

    // An edit enters behind the load stages, so it rebuilds the town without restoring the camera.
    ASSERT_TRUE(Add({0, 0}, 12));
    EXPECT_EQ(world().state, State::NormalStart);
    pass(State::NormalStart);
}

}  // namespace

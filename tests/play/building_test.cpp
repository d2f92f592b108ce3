// Where the world meets the screen and the economy.
#include <gmock/gmock.h>

#include "economy/btn_manager.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "input/ground_clicker.h"
#include "support/test_game.h"
#include "ui/dim.h"
#include "ui/game_view_rect.h"

namespace {

using namespace Vellmark;

// Starts on a blue house, with nothing left to sign in for.
class BuildingTest : public testing::Test, public TestGame {
protected:
    // Launch::Later holds the start back until Boot, so the Reward preference is already stored
    // when the game comes up.
    BuildingTest() : TestGame(Launch::Later) {
        Preferences::SetInt("Reward", 7);
        Boot();
        // The corner's 2 counts the two voxels listed after it: kind 15 at height 0 and kind 2 on
        // top of it at height 1.
        Load({.corners = {{0, 0, 2}}, .voxels = {{15, 0}, {2, 1}}});
        RunSeconds(1);
    }

    float2 Roof() { return ScreenPosToAdd({0, 0}, 2); }

    // Compares whole strings, and is false when no dialog is open, since nothing is collected
    // then.
    bool DialogSays(Message message) {
        HintManager& dialogs = Find<HintManager>();
        std::vector<Text*> texts;
        if (dialogs.go) dialogs.go->CollectInChildren(texts);
        return std::ranges::any_of(
            texts, [&](const Text* text) { return text->text() == dialogs.TextOf(message); });
    }
};

TEST_F(BuildingTest, TheTownChangesOnlyBehindTheDarkScreen) {
    world().New();
    // Stops as soon as the blocks are gone, so the checks below see the moment of the change and
    // not the settled world.
    ASSERT_TRUE(RunUntil([this] { return blockCount() == 0; }));
    EXPECT_GT(Find<Ui::Dim>().alphaState.current(), 0.95f);
    EXPECT_FALSE(world().notLoading());
    Settle();
}

TEST_F(BuildingTest, AnAltClickPicksTheColourAndBuildsNothing) {
    // No release follows, so alt stays held through both clicks.
    Input::Push(KeyChanged{"left alt", true});
    Click(Roof());
    Click(ScreenPos(BlockCenter({0, 0}, 0)), MouseButton::Right);  // the quay has no colour
    EXPECT_EQ(world().groundClicker->currentVoxelType, VoxelType::Blue);
    EXPECT_EQ(blockCount(), 2);
}

TEST_F(BuildingTest, TheLabelFollowsARightClick) {
    Click(Roof(), MouseButton::Right);
    EXPECT_THAT(Find<BtnManager>().Building_Text->text(), testing::EndsWith("\n1/30"));
}

TEST_F(BuildingTest, ATapAtALimitSaysWhichItIs) {
    Preferences::SetInt("HeightLimit", 2);
    Click(Roof());
    EXPECT_TRUE(DialogSays(Message::HeightLimitReached));

    // HeightLimit stays at 2, so the second tap meets both limits, and the block limit must be the
    // one named.
    Find<HintManager>().Des_Obj(*Find<HintManager>().go);
    Preferences::SetInt("ArchitectureLimit", 2);
    Click(Roof());
    EXPECT_TRUE(DialogSays(Message::BlockLimitReached));
    EXPECT_EQ(blockCount(), 2);
}

TEST_F(BuildingTest, TheTownMovesIntoWhatTheControlsLeaveFree) {
    // Kept from before the resize so that one world point is measured twice; it must move about 90
    // pixels to the left.
    const float3 middle = world().focus->centerTarget;
    EXPECT_NEAR(ScreenPos(middle).x, 640, 1);
    Find<Ui::GameViewRect>().SetRight(320);
    RunFrames(2);
    EXPECT_NEAR(ScreenPos(middle).x, 550, 3);
}

}  // namespace

/*
 * Checks how clicks, taps, drags, pinches and the wheel turn into added or removed blocks or into
 * camera moves. Input events are queued and take effect as frames run, so the tests run frames
 * between them and then count blocks or read the focus. The colour, the build mode, the limits and
 * the pan switch decide what one and the same gesture does. A press that becomes a drag or a pinch
 * must not build, and the next plain click must build again.
 */
#include "input/ground_clicker.h"

#include <gtest/gtest.h>

#include "economy/game_manager.h"
#include "engine/input/input.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "support/test_world.h"

namespace {

using namespace Vellmark;

constexpr int2 kHere{0, 0};
// The drag is 180 pixels long, so at four pixels a degree it ends at 45 / 360 = 0.125 of a turn,
// the number the tests look for.
constexpr float2 kLeft{400, 200}, kRight{580, 200};  // 45 degrees of a drag apart

// Starts with one quay.
class GroundClickerTest : public testing::Test, public TestWorld {
protected:
    GroundClickerTest() { Load({.corners = {{0, 0, 1}}, .voxels = {{15, 0}}}); }

    // The top of the column, once the camera has caught up with it.
    float2 Top() {
        // Both waits are needed: the place on the screen depends on the camera, which still glides
        // after the town has changed.
        Settle();
        RunSeconds(1);
        return ScreenPosToAdd(kHere, graph().boundsHeight);
    }

    void Finger(int64_t finger, FingerChanged::Change change, float2 position) {
        Input::Push(FingerChanged{finger, change, position});
    }

    GameManager& economy = *GameManager::Instance();
    Focus& focus = *world().focus;
};

TEST_F(GroundClickerTest, LeftAddsRightRemovesAndMiddleDoesNothing) {
    world().groundClicker->currentVoxelType = VoxelType::Blue;
    Click(Top());
    ASSERT_TRUE(graph().FindVoxel(kHere, 1));
    EXPECT_EQ(graph().FindVoxel(kHere, 1)->type, VoxelType::Blue);
    EXPECT_EQ(economy.Current_Building_Quantity, 2);

    Click(Top(), MouseButton::Middle);
    EXPECT_EQ(blockCount(), 2);

    Click(Top(), MouseButton::Right);
    EXPECT_FALSE(graph().FindVoxel(kHere, 1));
    EXPECT_EQ(economy.Current_Building_Quantity, 1);
}

TEST_F(GroundClickerTest, ATouchAddsOrRemovesByColourAndMode) {
    Tap(ScreenPosToAdd({18, -18}, 0));
    EXPECT_TRUE(graph().FindVoxel({18, -18}, 0));
    Tap(Top());
    Tap(Top());
    EXPECT_TRUE(graph().FindVoxel(kHere, 2));

    economy.IsBuild = 1;
    Tap(Top());
    EXPECT_FALSE(graph().FindVoxel(kHere, 2));

    economy.IsBuild = 0;
    // Empty as the colour makes a tap remove even in build mode.
    world().groundClicker->currentVoxelType = VoxelType::Empty;
    Tap(Top());
    EXPECT_FALSE(graph().FindVoxel(kHere, 1));
}

TEST_F(GroundClickerTest, TheEconomyLimitsAddsButNotRemovals) {
    // The setter adds to the limit, so passing the difference makes it exactly 2: the quay and one
    // block fit, and the second click is refused.
    economy.Set_HeightLimit(2 - economy.HeightLimit());
    Click(Top());
    Click(Top());
    EXPECT_EQ(blockCount(), 2);

    economy.Set_HeightLimit(10);
    economy.Set_ArchitectureLimit(3 - economy.ArchitectureLimit());
    Click(Top());
    Click(Top());
    EXPECT_EQ(blockCount(), 3);

    // In preview a removal still works and takes the count from 3 to 2, while the add after it is
    // refused.
    economy.Preview = true;
    Click(Top(), MouseButton::Right);
    Click(Top());
    EXPECT_EQ(blockCount(), 2);
}

TEST_F(GroundClickerTest, ADragOrbitsAndFlingsWithoutBuilding) {
    Drag(kLeft, kRight);
    EXPECT_NEAR(focus.rotationY, 0.125f, 0.02f);
    RunSeconds(3);
    const float rest = focus.rotationY;
    EXPECT_GT(rest, 0.25f);
    RunSeconds(1);
    EXPECT_NEAR(focus.rotationY, rest, 1e-4f);
    EXPECT_EQ(blockCount(), 1);
}

TEST_F(GroundClickerTest, ATouchThatRestsBeforeItLiftsDoesNotFling) {
    Finger(7, FingerChanged::Down, kLeft);
    for (int i = 1; i <= 6; ++i) {
        RunFrames(2);
        Finger(7, FingerChanged::Moved, Lerp(kLeft, kRight, static_cast<float>(i) / 6));
    }
    // The pause before the lift lets the drag's speed run out, so the turn stays at 0.125 with no
    // fling on top.
    RunSeconds(0.3f);
    Finger(7, FingerChanged::Up, kRight);
    RunSeconds(1);
    EXPECT_NEAR(focus.rotationY, 0.125f, 1e-3f);
    EXPECT_EQ(blockCount(), 1);
}

TEST_F(GroundClickerTest, InPanModeADragOnlyPans) {
    economy.Set_Move(1);
    ASSERT_TRUE(Add({18, 0}, 0));
    const float before = Top().x;
    Drag(kLeft, kRight);
    EXPECT_EQ(focus.rotationY, 0);
    EXPECT_GT(Top().x, before + 20);
}

TEST_F(GroundClickerTest, SpreadingTwoFingersZoomsInAndBuildsNothing) {
    const float before = focus.zoomTarget;
    const float2 middle = Top();
    float2 offset(20, 0);
    Finger(1, FingerChanged::Down, middle - offset);
    Finger(2, FingerChanged::Down, middle + offset);
    RunFrames(3);
    for (int i = 0; i < 12; ++i) {
        offset.x += 10;
        Finger(1, FingerChanged::Moved, middle - offset);
        Finger(2, FingerChanged::Moved, middle + offset);
        RunFrames();
    }
    Finger(1, FingerChanged::Up, middle - offset);
    RunFrames(2);
    // The finger left from the pinch moves on by 14 pixels, rests and lifts, which must not count
    // as a tap.
    Finger(2, FingerChanged::Moved, middle + offset * 1.1f);
    RunSeconds(0.3f);
    Finger(2, FingerChanged::Up, middle + offset * 1.1f);
    RunFrames(2);
    EXPECT_NEAR(focus.zoomTarget, before - 0.2f, 0.045f);
    EXPECT_EQ(blockCount(), 1);

    Tap(Top());
    EXPECT_EQ(blockCount(), 2);
}

TEST_F(GroundClickerTest, TheClickAfterAWheelTurnOrARightDragStillBuilds) {
    const float before = focus.zoomTarget;
    MoveMouse(Top());
    Input::Push(WheelTurned{-2});
    RunFrames(3);
    EXPECT_GT(focus.zoomTarget, before);
    Click(Top());
    EXPECT_EQ(blockCount(), 2);

    Drag(kLeft, kRight, MouseButton::Right);
    Click(Top());
    EXPECT_EQ(blockCount(), 3);
}

// Whatever starts a drag, the stored switch decides: every drag turns the camera in rotate mode
// and pans it in pan mode, and none of them builds.
TEST_F(GroundClickerTest, TheSwitchDecidesWhatEachPointersDragDoes) {
    ASSERT_TRUE(Add({18, 0}, 0));
    const auto touchDrag = [this] {
        Finger(3, FingerChanged::Down, kLeft);
        for (int i = 1; i <= 8; ++i) {
            // A frame runs between the moves, so that they arrive as a motion and not all at once.
            RunFrames();
            Finger(3, FingerChanged::Moved, Lerp(kLeft, kRight, static_cast<float>(i) / 8));
        }
        RunFrames();
        Finger(3, FingerChanged::Up, kRight);
        RunFrames();
    };
    const std::pair<const char*, std::function<void()>> drags[] = {
        {"left", [this] { Drag(kLeft, kRight, MouseButton::Left); }},
        {"right", [this] { Drag(kLeft, kRight, MouseButton::Right); }},
        {"middle", [this] { Drag(kLeft, kRight, MouseButton::Middle); }},
        {"touch", touchDrag},
    };
    for (const int mode : {0, 1}) {
        // Adding the difference sets the switch to this mode whatever it was before.
        economy.Set_Move(mode - economy.Move());
        for (const auto& [name, drag] : drags) {
            SCOPED_TRACE(fmt::format("{} in mode {}", name, mode));
            // Stops the fling of the last drag, which would otherwise turn the camera on past 0
            // before this one starts.
            focus.StopRotation();
            focus.rotationY = 0;
            focus.panHexX = focus.panHexY = 0.5f;
            const float before = Top().x;
            drag();
            if (mode == 0) {
                EXPECT_NEAR(focus.rotationY, 0.125f, 0.02f);
            } else {
                EXPECT_EQ(focus.rotationY, 0);
                EXPECT_GT(Top().x, before + 20);
            }
            EXPECT_EQ(blockCount(), 2);
        }
    }
}

}  // namespace

/*
 * Checks how the camera's pose follows from a loaded town and from turning, panning and zooming,
 * and how it goes back into a save. The tests change the focus and then let frames run, since the
 * camera's node takes up the new pose in a frame. They compare the node, or the place of a world
 * point on the screen, with what is expected. The view eases after a town that grows but jumps on
 * a load.
 */
#include "input/focus.h"

#include <gtest/gtest.h>

#include "content/default_town.h"
#include "economy/game_manager.h"
#include "engine/gfx/camera.h"
#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "support/test_world.h"

namespace {

using namespace Vellmark;

constexpr float2 kScreenMiddle{640, 360};

class FocusTest : public testing::Test, public TestWorld {
protected:
    float pitch() const { return glm::degrees(std::asin(-eye.forward().y)); }
    // Averages the corners of the bounds before the change to plane coordinates, in floats so that
    // an odd sum keeps its half.
    float3 TownMiddle() {
        const int3x2& bounds = graph().bounds;
        const float2 plane = GridGenerator::HexToPlane(float2(bounds.c0 + bounds.c1) / 2.0f);
        return {plane.x, static_cast<float>(graph().boundsHeight) / 2, plane.y};
    }

    Focus& focus = *world().focus;
    // Declared after focus, which it reads when it is set up.
    Node& eye = focus.cam->node();
};

TEST_F(FocusTest, TheZoomSetsFieldOfViewAndDistance) {
    struct Case {
        uint8_t zoom;
        float fieldOfView, distance;
    };
    // An empty sea: 2 / tan 50 * 3.5 * 9 / 16 * 0.8, and 2 / tan 16 * 3.5 * 1.7 * 1.4.
    for (const Case& c : {Case{0, 50, 2.643f}, Case{255, 16, 58.1f}}) {
        Load({.cam = {127, 0, c.zoom}});
        EXPECT_FLOAT_EQ(focus.cam->fieldOfView, c.fieldOfView);
        EXPECT_NEAR(glm::length(eye.position()), c.distance, 0.01f);
    }
}

TEST_F(FocusTest, ItTurnsDegreeForDegreeBetweenTheSeaAndTheZenith) {
    SaveData town = DefaultTown();
    town.cam = {};
    Load(town);
    const float before = pitch();
    focus.RotateCamera({-9, 10});
    RunFrames();
    EXPECT_NEAR(pitch(), before + 10, 0.01f);
    // Nine degrees back from 0 is -9 / 360 = -0.025 of a turn, which wraps to 0.975.
    EXPECT_NEAR(focus.rotationY, 0.975f, 1e-5f);
    EXPECT_LT(glm::distance(ScreenPos(TownMiddle()), kScreenMiddle), 0.1f);

    focus.RotateCamera({0, 500});
    RunFrames();
    EXPECT_NEAR(pitch(), 88, 0.01f);
    focus.RotateCamera({0, -500});
    RunFrames();
    EXPECT_NEAR(eye.position().y, 0, 1e-3f);
}

TEST_F(FocusTest, ItGlidesAfterAGrowingTown) {
    Load(DefaultTown());
    ASSERT_TRUE(Add({0, 0}, 20));
    const float3 before = eye.position();
    RunFrames(2);
    const float early = glm::distance(eye.position(), before);
    RunSeconds(2);
    EXPECT_GT(early, 0);
    // Two frames must cover less than half of the way, or the camera would have jumped.
    EXPECT_LT(early, glm::distance(eye.position(), before) / 2);
    EXPECT_LT(glm::distance(ScreenPos(TownMiddle()), kScreenMiddle), 0.1f);
}

TEST_F(FocusTest, ThePoseSurvivesSaving) {
    SaveData town{.cam = {255, 100, 3}};
    Load(town);
    focus.rotationY = 0.9999f;
    focus.Save(town);
    // 0.9999 * 255 = 254.97 is cut to 254, so a turn just short of full stays short of it.
    EXPECT_EQ(town.cam, (SaveData::Cam{255, 254, 3}));
}

TEST_F(FocusTest, APanStaysByTheTown) {
    Load(DefaultTown());
    const float3 middle = TownMiddle();
    focus.PanCamera(kScreenMiddle, {30, 20});
    RunFrames();
    EXPECT_NEAR(ScreenPos(middle).x, kScreenMiddle.x + 30, 3);
    EXPECT_GT(ScreenPos(middle).y, kScreenMiddle.y + 10);

    for (int i = 0; i < 50; ++i) {
        focus.PanCamera(kScreenMiddle, {200, -100});
        RunFrames();
    }
    // The point that the camera turns about lies its distance ahead of it, and it must stay near
    // the town.
    const float3 pivot = eye.position() + eye.forward() * focus.GetCameraOrientation().distance;
    EXPECT_LT(glm::distance(pivot, middle), focus.radiusTarget.y + 1);
}

TEST_F(FocusTest, OnAnEmptySeaAPanTakesTheBuildingAreaAlong) {
    for (int i = 0; i < 10; ++i) {
        focus.PanCamera(kScreenMiddle, {-400, 0});
        RunFrames();
    }
    Settle();
    EXPECT_FALSE(graph().IsCoordinateAllowed({0, 0}));
    Click(kScreenMiddle);
    EXPECT_EQ(blockCount(), 1);
}

TEST_F(FocusTest, APanLeadsNowhereThatASavedTownCouldNotBe) {
    constexpr int kLast = SaveData::kMaxCoordinate;
    Load({.corners = {{kLast - 10, 0, 0}}});
    RunFrames();
    for (int i = 0; i < 10; ++i) {
        focus.PanCamera(kScreenMiddle, {-400, 0});
        RunFrames();
    }
    Settle();
    // The saved corner starts 10 short of the last coordinate and moves with the pans, but must
    // stop at that coordinate.
    EXPECT_EQ(Town().corners.front().x, kLast);
    EXPECT_EQ(graph().viewBounds.c1.x, kLast);
}

TEST_F(FocusTest, ASampleTownsHeightBecomesItsAllowance) {
    GameManager::Instance()->TemmporaryBool = true;
    Load(DefaultTown());
    EXPECT_EQ(GameManager::Instance()->TemporaryHeight, graph().boundsHeight);
}

// A load sets back each part of the pose that it names, and its first frame shows the loaded view
// without easing, although the town's bounds have just changed.
TEST_F(FocusTest, ALoadSetsThePoseItNamesAndJumpsToIt) {
    Load(DefaultTown());
    focus.PanCamera(kScreenMiddle, {30, 20});
    focus.RotateCamera({40, 20});
    focus.zoomTarget = 0.1f;
    RunFrames(2);
    // Each part must have left its resting value, or the checks after the load would pass without
    // a reset.
    ASSERT_NE(focus.panHexX, 0.5f);
    ASSERT_NE(focus.panHexY, 0.5f);
    ASSERT_NE(focus.panHeight, 0.5f);

    world().Load(SaveData{.cam = {51, 102, 204}});
    // Stops at the first frame past LoadOthers, so that easing would still show; after 100 frames
    // it gives up.
    for (int i = 0; i < 100 && world().state <= WorldMaster::State::LoadOthers; ++i) RunFrames();
    ASSERT_GT(world().state, WorldMaster::State::LoadOthers);
    EXPECT_FLOAT_EQ(focus.rotationX, 51 / 255.0f);
    EXPECT_FLOAT_EQ(focus.rotationY, 102 / 255.0f);
    EXPECT_FLOAT_EQ(focus.zoomTarget, 204 / 255.0f);
    EXPECT_FLOAT_EQ(focus.zoomCurrent, 204 / 255.0f);
    EXPECT_EQ(focus.panHexX, 0.5f);
    EXPECT_EQ(focus.panHexY, 0.5f);
    EXPECT_EQ(focus.panHeight, 0.5f);

    // The pose of that first frame must already be the one that two more seconds lead to.
    const float3 first = eye.position();
    Settle();
    RunSeconds(2);
    EXPECT_LT(glm::distance(eye.position(), first), 1e-3f);
}

}  // namespace

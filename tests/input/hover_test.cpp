#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "graph/graph.h"
#include "graph/voxel.h"
#include "grid/grid_generator.h"
#include "input/focus.h"
#include "input/hover_data.h"
#include "support/test_world.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;

constexpr int2 kHere{0, 0};

class HoverTest : public testing::Test, public TestWorld {
protected:
    // Turns the camera to stand in that direction from the town.
    void LookFrom(float3 direction, float pitch) {
        Focus& focus = *world().focus;
        focus.rotationY = glm::fract(std::atan2(-direction.x, -direction.z) / (2 * kPi));
        focus.rotationX = pitch;
        Settle();
        RunSeconds(1);
    }
    void PointAt(float3 worldPos) { MoveMouse(ScreenPos(worldPos)); }
    MeshCollider& ColliderAt(int height) {
        return graph().FindVoxel(kHere, height)->node().Get<MeshCollider>();
    }

    const HoverData& hover = *world().hoverData;
};

TEST_F(HoverTest, TheSeaOffersItsNearestVertexWithinTheBuildingArea) {
    PointAt(BlockCenter({9, 0}, 0) + float3(0.1f, -0.5f, 0.1f));
    EXPECT_EQ(hover.dstVert.hexPos, int2(9, 0));
    EXPECT_EQ(hover.dstHeight, 0);
    EXPECT_TRUE(hover.validAdd);
    EXPECT_FALSE(hover.validRemove);

    PointAt({0, 0, 13});
    EXPECT_FALSE(hover.validAdd);
}

TEST_F(HoverTest, EachSideOfABlockLeadsToTheVertexBeyondIt) {
    ASSERT_TRUE(Add(kHere, 0) && Add(kHere, 1));
    Settle();
    const float3 center = BlockCenter(kHere, 1);
    for (const int2& neighbour : {int2(0, -9), int2(-9, 9), int2(9, 0)}) {
        const float3 way = BlockCenter(neighbour, 1) - center;
        LookFrom(way, 0.3f);
        PointAt(center + way * 0.4f);
        EXPECT_EQ(hover.voxel, graph().FindVoxel(kHere, 1));
        EXPECT_EQ(hover.dstVert.hexPos, neighbour);
        EXPECT_EQ(hover.dstHeight, 1);
        EXPECT_TRUE(hover.validAdd && hover.validRemove);
        // The two quads that the highlight draws are those along that edge.
        EXPECT_TRUE(hover.srcVert.GetQuad(hover.side).ContainsVert(neighbour));
        EXPECT_TRUE(hover.srcVert.GetQuad((hover.side + 1) % 3).ContainsVert(neighbour));
    }
}

// The sea nearest to a quay but outside its collider counts as the quay's side. With the collider
// switched off, all of that sea is such.
TEST_F(HoverTest, TheSeaBesideAQuayLeadsBeyondItUnlessThatPlaceIsTaken) {
    constexpr int2 kNextDoor{9, 0};
    ASSERT_TRUE(Add(kHere, 0));
    LookFrom(kForward, 1);
    const float3 sea = Lerp(BlockCenter(kHere, 0), BlockCenter(kNextDoor, 0), 0.15f) - 0.5f * kUp;
    for (const bool taken : {false, true}) {
        if (taken) {
            ASSERT_TRUE(Add(kNextDoor, 0));
        }
        Settle();
        Voxel& quay = *graph().FindVoxel(kHere, 0);
        quay.node().Get<MeshCollider>().SetEnabled(false);
        PointAt(sea);
        EXPECT_EQ(hover.voxel, &quay);
        EXPECT_EQ(hover.dstVert.hexPos, kNextDoor);
        EXPECT_TRUE(hover.validRemove);
        EXPECT_EQ(hover.occupied, taken);
        EXPECT_EQ(hover.validAdd, !taken);
        quay.node().Get<MeshCollider>().SetEnabled(true);
    }
}

TEST_F(HoverTest, TopAndBottomLeadUpAndDownWithinTheHeightsThereAre) {
    for (const int height : {6, 255}) {
        Load({});
        ASSERT_TRUE(Add(kHere, height));
        world().focus->panHeight = 1;
        LookFrom(kForward, 1);
        PointAt(BlockCenter(kHere, height));
        EXPECT_EQ(hover.dstHeight, height + 1);
        EXPECT_EQ(hover.validAdd, height < 255);

        LookFrom(kForward, 0);
        PointAt(BlockCenter(kHere, height) - kUp * 0.5f);
        if (height < 255) {
            EXPECT_EQ(hover.dstHeight, height - 1);
        }
    }
}

TEST_F(HoverTest, SomethingOnTheLastClickLayerShieldsWhatIsBehindIt) {
    Node& shield = root().AddChild();
    shield.SetLayer(LayerNamed("LastClick"));
    shield.Add<BoxCollider>();
    world().hoverData->SetHover(ScreenPos(float3(0)));
    EXPECT_FALSE(hover.validAdd || hover.validRemove);
}

// Each pointing leaves every field with something to let go of: a side with its wedge and a height
// above the sea, or the sea beside a quay whose next place is taken. An undo then leaves nothing to
// add or remove, and pointing at what holds no block sets every field back as a pointing begins.
TEST_F(HoverTest, AnUndoAndAPointingAnewLetGoOfAllThatWasPointedAt) {
    constexpr int2 kNextDoor{9, 0};
    ASSERT_TRUE(Add(kHere, 0) && Add(kHere, 1) && Add(kNextDoor, 0));
    Settle();
    const float3 center = BlockCenter(kHere, 1);
    Node& shield = root().AddChild();
    shield.SetLayer(LayerNamed("LastClick"));
    auto& shieldCollider = shield.Add<BoxCollider>();
    shieldCollider.SetBox(center, float3(3));
    const auto pointAtSide = [&](int2 neighbour) {
        const float3 way = BlockCenter(neighbour, 1) - center;
        LookFrom(way, 0.3f);
        PointAt(center + way * 0.4f);
        ASSERT_EQ(hover.dstHeight, 1);
    };
    const auto pointAtSea = [&] {
        LookFrom(kForward, 1);
        for (const int height : {0, 1}) ColliderAt(height).SetEnabled(false);
        PointAt(Lerp(BlockCenter(kHere, 0), BlockCenter(kNextDoor, 0), 0.15f) - 0.5f * kUp);
        for (const int height : {0, 1}) ColliderAt(height).SetEnabled(true);
        ASSERT_TRUE(hover.occupied);
    };
    const std::function<void()> pointings[] = {[&] {
                                                   pointAtSide({0, -9});
                                               },
                                               [&] {
                                                   pointAtSide({-9, 9});
                                               },
                                               [&] { pointAtSide(kNextDoor); }, pointAtSea};
    const auto expectNoVert = [](const Quads::Vert& vert) {
        EXPECT_EQ(vert.hexPos, int2(0));
        EXPECT_EQ(vert.planePos, float2(0));
        EXPECT_EQ(vert.quadCount, -1);
        EXPECT_EQ(vert.angle, 0);
    };
    int sides = 0;
    for (size_t i = 0; i < std::size(pointings); ++i) {
        SCOPED_TRACE(testing::Message() << "pointing " << i);
        const auto point = [&] {
            shieldCollider.SetEnabled(false);
            pointings[i]();
            ASSERT_TRUE(hover.validRemove && hover.voxel);
            ASSERT_NE(hover.dstVert.hexPos, hover.srcVert.hexPos);
            ASSERT_TRUE(hover.srcVert.validPosition() && hover.dstVert.validPosition());
        };
        point();
        sides += hover.side;
        world().maker->Undo();
        EXPECT_EQ(hover.voxel, nullptr);
        EXPECT_EQ(hover.srcVert.quadCount, -1);
        EXPECT_EQ(hover.dstVert.quadCount, -1);
        EXPECT_FALSE(hover.validAdd || hover.validRemove);
        world().maker->Redo();
        Settle();

        point();
        shieldCollider.SetEnabled(true);
        world().hoverData->SetHover(ScreenPos(center));
        EXPECT_EQ(hover.voxel, nullptr);
        expectNoVert(hover.srcVert);
        expectNoVert(hover.dstVert);
        EXPECT_EQ(hover.dstHeight, 0);
        EXPECT_EQ(hover.side, 0);
        EXPECT_FALSE(hover.occupied);
        EXPECT_FALSE(hover.validAdd || hover.validRemove);
    }
    EXPECT_GT(sides, 0) << "some wedge to set back";
}

class HighlightTest : public testing::Test, public TestWorld {
protected:
    HighlightTest() : TestWorld(Output::Offscreen, {320, 240}) {}
};

TEST_F(HighlightTest, ItShowsWhereTheBlockWouldGoAndNowhereElse) {
    Load({.cam = {150, 0, 30}, .corners = {{0, 0, 1}}, .voxels = {{15, 0}}});
    clock().frameSeconds = 0;  // holds the sea still
    const float2 onSea = ScreenPosToAdd({18, -9}, 0), onQuay = ScreenPosToAdd(kHere, 1);
    const auto pictureAt = [this](float2 pixel) {
        MoveMouse(pixel);
        return engine().ReadScreen();
    };
    RunFrames();
    const Picture plain = engine().ReadScreen();
    const auto lit = [&](const Picture& picture, int2 pixel) {
        return picture.at(pixel.x, pixel.y) != plain.at(pixel.x, pixel.y);
    };

    const Picture overSea = pictureAt(onSea);
    EXPECT_TRUE(lit(overSea, onSea));
    EXPECT_FALSE(lit(overSea, onQuay));
    const Picture overQuay = pictureAt(onQuay);
    EXPECT_TRUE(lit(overQuay, onQuay));
    EXPECT_FALSE(lit(overQuay, onSea));
}

}  // namespace

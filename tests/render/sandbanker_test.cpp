#include "render/sandbanker.h"

#include <gtest/gtest.h>

#include "engine/gfx/mesh_renderer.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

constexpr std::array<int2, 4> kIsland{{{0, 0}, {9, 0}, {0, 9}, {18, 0}}};

class SandbankerTest : public testing::Test {
protected:
    SandbankerTest() {
        for (const int2& vertex : kIsland) test.Add(vertex, 0);
        test.Settle();
    }

    void RunUpTo(Sandbanker::State state) {
        shore.Reset();
        while (shore.state != state) ASSERT_TRUE(shore.Iterate());
    }

    float DistanceToLand(float3 point) {
        float least = 1000;
        for (const int2& vertex : kIsland) {
            least = std::min(least, glm::distance(point, test.BlockCenter(vertex, 0)));
        }
        return least;
    }

    int sandVertices() const { return shore.sandMf->mesh()->data().vertexCount(); }
    int surfVertices() const { return shore.waterMf->mesh()->data().vertexCount(); }

    TestWorld test;
    Sandbanker& shore = *test.world().sandbanker;
};

TEST_F(SandbankerTest, GathersAClosedChainWithTheWaterOnItsLeft) {
    RunUpTo(Sandbanker::State::Smooth);
    const ShoreStrip& strip = shore.strip;
    ASSERT_GT(strip.quadCount(), 0);
    std::vector<int2> startsAndEnds(strip.pairCount());
    for (int quad = 0; quad < strip.quadCount(); ++quad) {
        const int2 edge = strip.edge(quad);
        ++startsAndEnds[edge.x / 2].x;
        ++startsAndEnds[edge.y / 2].y;
        const float3 start = strip.verts[edge.x], end = strip.verts[edge.y];
        const float3 middle = (start + end) * 0.5f;
        const float3 left = 0.05f * Normalized(glm::cross(end - start, kUp));
        EXPECT_GT(DistanceToLand(middle + left), DistanceToLand(middle - left));
        EXPECT_EQ(start.y, 0);
    }
    for (const int2& count : startsAndEnds) EXPECT_EQ(count, int2(1));
    for (const float coverage : strip.coverage) EXPECT_GT(coverage, 0);
}

TEST_F(SandbankerTest, TheFormerShoreShowsUntilTheNextIsReady) {
    const int sand = sandVertices(), surf = surfVertices();
    ASSERT_GT(sand, 0);
    RunUpTo(Sandbanker::State::ApplyWater);
    EXPECT_EQ(sandVertices(), sand);
    EXPECT_EQ(surfVertices(), surf);

    shore.Clear();
    EXPECT_EQ(sandVertices() + surfVertices(), 0);
    RunUpTo(Sandbanker::State::Done);
    EXPECT_FALSE(shore.Iterate());
    EXPECT_EQ(sandVertices(), sand);
    EXPECT_EQ(surfVertices(), surf);
}

TEST_F(SandbankerTest, GoesWithTheLastGroundBlock) {
    for (const int2& vertex : kIsland) test.Remove(vertex, 0);
    test.Settle();
    EXPECT_EQ(sandVertices() + surfVertices(), 0);
}

// Between gathers the shore keeps its list of the lowest cells; after each edit it must draw what a
// list made afresh gives.
TEST_F(SandbankerTest, FollowsTheGroundAsSquaresComeAndGo) {
    struct Edit {
        int2 vertex;
        bool add;
    };
    for (const auto& [vertex, add] :
         {Edit{{27, 0}, true}, Edit{{9, 9}, true}, Edit{{18, 0}, false}, Edit{{27, 0}, false},
          Edit{{-9, 0}, true}, Edit{{0, 9}, false}}) {
        SCOPED_TRACE(testing::Message()
                     << vertex.x << " " << vertex.y << (add ? " added" : " removed"));
        if (add) {
            test.Add(vertex, 0);
        } else {
            test.Remove(vertex, 0);
        }
        test.Settle();
        const ShoreStrip kept = shore.strip;
        ASSERT_GT(kept.pairCount(), 0);

        shore.Clear();
        RunUpTo(Sandbanker::State::Done);
        EXPECT_EQ(shore.strip.verts, kept.verts);
        EXPECT_EQ(shore.strip.tris, kept.tris);
        EXPECT_EQ(shore.strip.coverage, kept.coverage);
    }
}

}  // namespace
}  // namespace Vellmark

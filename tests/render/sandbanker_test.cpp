#include "render/sandbanker.h"

#include <gtest/gtest.h>

#include "engine/gfx/mesh_renderer.h"
#include "graph/corner.h"
#include "graph/graph.h"
#include "graph/qube.h"
#include "modules/module_library.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

using Graphs::Square;
using Qz::Utils::SbyteFloat3;
using testing::UnorderedElementsAre;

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

// A block on the ground and one above the open sea. Each test shows a piece of its own in one of
// the lowest cells, and nothing in the others.
class SandbankerGatherTest : public testing::Test {
protected:
    static constexpr int2 kGround{0, 0}, kAloft{36, 0};

    SandbankerGatherTest() {
        test.Add(kGround, 0);
        test.Add(kAloft, 1);
        test.Settle();
        shown_ = test.world().moduleLibrary;
        test.world().moduleLibrary = &library_;
        library_.modules.emplace_back();
    }
    ~SandbankerGatherTest() override { test.world().moduleLibrary = shown_; }

    // A square that has the vertex as its corner `corner`.
    Square& SquareAt(int2 hexPos, int corner) {
        for (Square& square : test.graph().allSquares()) {
            if (square.GetCorner(corner).hexPos == hexPos) return square;
        }
        throw std::logic_error("no such square");
    }

    // Gathers from one triangle, in packed cell coordinates, shown in the square's lowest qube.
    const ShoreStrip& GatherFrom(const Square& square, std::array<SbyteFloat3, 3> triangle) {
        library_.moduleMeshes = {{.verts = {triangle.begin(), triangle.end()},
                                  .normals = {3, {0, 127, 0}},
                                  .uvs = {3, {0.5f, 0.5f}},
                                  .tris = {0, 1, 2}}};
        library_.modules.resize(1);
        library_.modules.emplace_back().orientedModuleMeshes = {Modules::OrientedModule::Of(0)};
        for (const Square& other : test.graph().allSquares()) {
            other.QubeAt(0)->possibleModules.clear();
        }
        square.QubeAt(0)->possibleModules = {{.orientedModule = Modules::OrientedModule::Of(1)}};
        shore.Reset();
        while (shore.state != Sandbanker::State::Smooth) shore.Iterate();
        return shore.strip;
    }

    TestWorld test;
    Sandbanker& shore = *test.world().sandbanker;

private:
    Modules::ModuleLibrary library_;
    const Modules::ModuleLibrary* shown_ = nullptr;
};

// The water line lies a tenth above the cell's middle, where packed heights sum to 50.8.
TEST_F(SandbankerGatherTest, TakesEdgesWithinAHundredthOfTheWaterLine) {
    struct Case {
        int startHeight, endHeight;
        bool taken;
    };
    for (const auto& [startHeight, endHeight, taken] : {
             Case{23, 23, true},     // 46
             Case{22, 23, false},    // 45
             Case{27, 28, true},     // 55
             Case{28, 28, false},    // 56
             Case{0, 51, true},      // the middle of the edge counts, not its ends
             Case{-25, -26, false},  // as far below the cell's middle
         }) {
        SCOPED_TRACE(testing::Message() << startHeight << " " << endHeight);
        // The other two edges climb to the cell's top.
        const ShoreStrip& strip =
            GatherFrom(SquareAt(kGround, 0),
                       {{{-127, startHeight, -127}, {127, endHeight, -127}, {0, 127, 127}}});
        EXPECT_EQ(strip.quadCount(), taken ? 1 : 0);
        EXPECT_EQ(strip.pairCount(), taken ? 2 : 0);
    }
}

// A cell without ground at its top corners stands for broad land, whatever its corners hold.
TEST_F(SandbankerGatherTest, TakesCoverageFromTheCornersOnlyWhereTheCellTouchesTheGround) {
    const auto cornerShare = [](const Square& square, int corner) {
        const Graphs::Corner& at = square.GetCorner(corner);
        return at.angle * at.groundCoverage / 2880;
    };
    // Along the cell's edge from its corner 0 to its corner 1, where each end has that corner's
    // share alone.
    const std::array<SbyteFloat3, 3> edge{{{-127, 25, -127}, {127, 25, -127}, {0, 127, 127}}};

    const Square& ground = SquareAt(kGround, 0);
    ASSERT_GT(cornerShare(ground, 0), cornerShare(ground, 1));
    EXPECT_THAT(GatherFrom(ground, edge).coverage,
                UnorderedElementsAre(testing::FloatEq(cornerShare(ground, 0)),
                                     testing::FloatEq(cornerShare(ground, 1))));

    const Square& aloft = SquareAt(kAloft, 0);
    ASSERT_EQ(cornerShare(aloft, 0), 0);
    EXPECT_THAT(GatherFrom(aloft, edge).coverage, testing::Each(0.8f));
}

}  // namespace
}  // namespace Vellmark

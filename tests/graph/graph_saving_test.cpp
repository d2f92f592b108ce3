/*
 * Loads saved towns and compares what comes back with what went in. Record builds them in the
 * graph's own saving order, so the two can be compared directly. Most tests use the fixture's
 * Load, while those that look inside a load step the graph with LoadUpTo and stop at a chosen
 * state. Others try records that must be refused whole, records that load in part, and positions
 * that are no vertex and must not stall the load.
 */
#include <random>

#include "graph/graph_fixture.h"
#include "grid/grid_generator.h"
#include "support/captured_log.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Graphs;
using enum VoxelType;
using testing::ElementsAre;

class GraphSaving : public GraphFixture {
protected:
    // Every patch's centre is a vertex.
    static constexpr int2 kA{0, 0}, kB{72, 72}, kC{144, -72};

    // The graph's share of a load alone.
    void LoadUpTo(Graph::LoadState state, const SaveData& town) {
        // The clock stands still and the allowance is huge, so time does not cut a step short. The
        // state asked for must be one that the load is in between two calls, or the loop below
        // would not end.
        clock().secondsPerReading = 0;
        world().milliseconds = 1e9;
        graph().BeginLoad(town);
        while (graph().loadState != state) graph().IterateLoad(town);
    }
};

TEST_F(GraphSaving, ALoadChangesOnlyWhatDiffers) {
    Load(Record({{kA, 0}, {kA, 1, Red}, {kA, 2, Red}, {kA, 3, Red}, {kB, 0}}));
    const Voxel* kept = graph().FindVoxel(kA, 1);
    const SaveData town = Record({{kA, 0}, {kA, 1, Red}, {kA, 2, Blue}, {kC, 0}, {kC, 7, Green}});

    LoadUpTo(Graph::LoadState::ApplyActions, town);
    // Removals come first, then repainting, then new blocks. The red block at height 1 is in both
    // towns and causes no action.
    EXPECT_THAT(world().maker->actions,
                ElementsAre(Action{kB, 0, Ground, Empty}, Action{kA, 3, Red, Empty},
                            Action{kA, 2, Red, Blue}, Action{kC, 0, Empty, Ground},
                            Action{kC, 7, Empty, Green}));
    while (graph().IterateLoad(town)) {
    }
    EXPECT_EQ(Town(), town);
    // The same address shows that the unchanged voxel was kept and not made anew.
    EXPECT_EQ(graph().FindVoxel(kA, 1), kept);
    EXPECT_TRUE(world().maker->actions.empty());
}

TEST_F(GraphSaving, ATownComesBackWhereverItStands) {
    for (const int2& place :
         {int2(0), int2(-20'000, 7'000), int2(999'900, -999'900), int2(-999'900, -999'900)}) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        GoTo(place);
        EXPECT_THAT(Town().corners, ElementsAre(SaveData::C{place.x, place.y, 0}));
        for (const int2& site : VerticesAround(GridGenerator::HexToPlane(place), 1.5f)) {
            // The mask works for negative positions too: -1 & 3 is 3, so the second height runs
            // from 1 to 4 for either sign.
            EXPECT_TRUE(Add(site, 0) && Add(site, 1 + (site.x & 3), Color14));
        }
        const SaveData town = Town();
        Load({});
        EXPECT_THAT(Town().corners, ElementsAre(SaveData::C{0, 0, 0}));
        Load(town);
        EXPECT_EQ(Town(), town);
        EXPECT_TRUE(IsSound(graph()));
    }
}

TEST_F(GraphSaving, TheWidestAndHighestTownComesBack) {
    std::vector<Block> blocks{{{-288, 135}, 0}, {{224, 8}, 0}};
    for (int height = 0; height < 256; ++height) {
        blocks.push_back({kA, height, height == 0 ? Ground : Blue});
    }

    Load(Record(blocks));
    EXPECT_EQ(Town(), Record(blocks));
    // Corners are sorted by x as -288, 0 and 224, so the tower is the second. The outer two give
    // the width of 512 below.
    EXPECT_EQ(Town().corners[1].count, 256);
    EXPECT_EQ(graph().boundsHeight, 256);
    EXPECT_EQ(graph().viewBounds.c1.x - graph().viewBounds.c0.x, 512);
}

TEST_F(GraphSaving, AnUnsoundRecordChangesNothing) {
    const SaveData shown = Record({{kA, 0}, {kA, 1, Green}});
    Load(shown);
    // In turn: a negative count, more voxels asked for than listed, counts whose sum of 4294967297
    // would wrap to 1 in 32 bits and match the one voxel, ground above height 0, and two positions
    // out of range.
    const std::vector<SaveData> unsound{
        {.corners = {{0, 0, -1}}},
        {.corners = {{0, 0, 1}, {72, 72, 1}}, .voxels = {{15, 0}}},
        {.corners = {{0, 0, INT_MAX}, {0, 0, INT_MAX}, {0, 0, 3}}, .voxels = {{15, 0}}},
        {.corners = {{0, 0, 1}}, .voxels = {{15, 1}}},
        {.corners = {{0, INT_MIN, 0}}},
        {.corners = {{1'000'001, 0, 0}}}};
    for (const SaveData& town : unsound) {
        CapturedLog log;
        LoadUpTo(Graph::LoadState::Finished, town);
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(Town(), shown);
        EXPECT_TRUE(graph().qubeUpdateQueue.empty());
    }
}

TEST_F(GraphSaving, AnOddRecordLoadsAsFarAsItCan) {
    CapturedLog log;
    // Corners take their voxels in turn from one list: three go to (72, 72), one each to (-5000,
    // 0), (1, 1) and (0, 0), and the seventh to (72, 72) again. The eighth belongs to no corner.
    Load({.corners = {{72, 72, 3}, {-5000, 0, 1}, {1, 1, 1}, {0, 0, 1}, {5000, 0, 0}, {72, 72, 1}},
          .voxels = {{2, 5}, {200, 0}, {1, 5}, {0, 1}, {0, 9}, {3, 1}, {0, 2}, {4, 99}}});
    EXPECT_EQ(Town(), Record({{kA, 1, Yellow}, {kB, 0}, {kB, 2, Red}, {kB, 5, Blue}}));
    // Height 5 is the highest block that stands; the 9 at the dropped corner and the spare 99 do
    // not count.
    EXPECT_EQ(graph().boundsHeight, 6);
    EXPECT_THAT(log.errors, ElementsAre("Voxel already exists at int2(72, 72) 5"));
    EXPECT_THAT(log.infos, ElementsAre("Some voxels fell outside the border and was not loaded",
                                       "Removing invalid corner at int2(1, 1)"));
}

TEST_F(GraphSaving, ABlockListedTwiceLoadsAlikeOverAnyTown) {
    const SaveData twice{.corners = {{0, 0, 3}}, .voxels = {{15, 0}, {4, 3}, {2, 3}}};
    for (const SaveData& shown :
         {SaveData{}, Record({{kA, 0}, {kA, 3, Blue}}), Record({{kA, 0}, {kA, 3, Color4}})}) {
        Load(shown);
        CapturedLog log;
        Load(twice);
        // The first of the two listings wins, whether the place was empty before or held either
        // kind.
        EXPECT_EQ(Town(), Record({{kA, 0}, {kA, 3, Color4}}));
        EXPECT_THAT(log.errors, ElementsAre("Voxel already exists at int2(0, 0) 3"));
    }
}

// Rounding the position of a corner that is no grid vertex to the patches round it may name one
// two patches away, beyond every grid the town wants. Waiting for that grid would stall the load
// for good.
TEST_F(GraphSaving, ACornerWhosePatchesRoundFarAwayStillLoads) {
    const int2 corner(-1981, -1979);
    const int3 cube = Qz::Hex::HexMath::GetHex3(corner);
    const int3 apart = glm::abs(GridGenerator::HexToPatchHexes(cube).patchPositions[1] - cube);
    ASSERT_EQ(std::max({apart.x, apart.y, apart.z}), 216);

    // Uses the world's own Load and a wait with a limit, so a stall ends in a failed check and not
    // in a hanging test.
    world().Load({.corners = {{corner.x, corner.y, 1}}, .voxels = {{0, 1}}});
    const auto rests = [&] {
        return world().state == WorldMaster::State::Done && world().notLoading();
    };
    EXPECT_TRUE(RunUntil(rests, 2'000));
    // No vertex, and so no place for a block.
    const Quads::Vert vert = world().grid->GetVertOrIterate(corner);
    EXPECT_TRUE(vert.validPosition());
    EXPECT_FALSE(vert.full());
    EXPECT_EQ(blockCount(), 0);
}

// A corner that waited for grid which nobody had planned would stall the pipeline for good.
TEST_F(GraphSaving, ScatteredPositionsNeverStallALoad) {
    CapturedLog log;
    std::mt19937 random(7);
    // For 270 the remainder runs from 0 to 539 and the result from -270 to 269.
    const auto within = [&](int reach) { return static_cast<int>(random() % (2 * reach)) - reach; };
    for (const int count : {1, 2, 3, 3000}) {
        const int2 center(within(900'000), within(900'000));
        SaveData town;
        for (int i = 0; i < count; ++i) {
            town.corners.push_back({center.x + within(270), center.y + within(270), 1});
            town.voxels.push_back({0, static_cast<uint8_t>(i % 3)});
        }
        Load(town);
        EXPECT_TRUE(IsSound(graph()));
    }
    // Few random positions are vertices, but among 3000 some must be, so the last town cannot be
    // empty.
    EXPECT_GT(blockCount(), 0);

    GoTo(kA);
    for (int x = -96; x <= 96; ++x) {
        for (int y = -96; y <= 96; ++y) {
            if (!graph().IsCoordinateAllowed({x, y})) continue;
            ASSERT_TRUE(world().grid->GetVertOrIterate({x, y}).validPosition()) << x << ", " << y;
        }
    }
}

}  // namespace

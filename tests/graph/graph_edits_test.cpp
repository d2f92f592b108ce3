/*
 * Changes a town block by block and by whole loads, and checks that the graph, its pools, meshes,
 * colliders and regions follow. Edits leave work that later frames do in portions, so tests call
 * Settle, or iterate the focus to its end, before they compare a finished state. The random test
 * keeps its own list of expected blocks next to the graph and asks for soundness even while work
 * is pending. The other tests pin down single rules with exact numbers.
 */
#include <random>

#include "economy/game_manager.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/physics.h"
#include "graph/graph_fixture.h"
#include "grid/grid_generator.h"
#include "modules/wave_function_collapse.h"
#include "support/captured_log.h"
#include "world/layer_master.h"
#include "world/maker.h"

namespace {

using namespace Vellmark;
using namespace Vellmark::Graphs;
using testing::ElementsAre;

class GraphEdits : public GraphFixture {};

// Plays seeded edits and loads against a plain list of the blocks that should stand.
class GraphUnderRandomWork : public GraphFixture, public testing::WithParamInterface<uint32_t> {
protected:
    // Far from the origin, so that blocks on both sides stretch the bounds and their removal
    // shrinks them again.
    static constexpr int2 kIsland{360, -144};
    // Loaded and added like the rest, but dropped once the grid is there.
    static constexpr int2 kNoVertex{1, 1};

    GraphUnderRandomWork() {
        sites_ = VerticesAround(float2(0), 1.5f);
        GoTo(kIsland);
        for (const int2& site : VerticesAround(GridGenerator::HexToPlane(kIsland), 0.5f)) {
            sites_.push_back(site);
        }
        sites_.push_back(kNoVertex);
    }

    // Gives 0 to limit - 1, and limit must not be 0. The plain remainder of mt19937 is the same
    // with every standard library, which a standard distribution doesn't promise, so a seed
    // replays the same steps.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }

    Block AnyBlock() {
        const int height = Below(4);
        const auto color = static_cast<VoxelType>(Below(3));
        // Level 0 takes Ground whatever color was drawn. Braces evaluate from left to right, and
        // the color is drawn even if unused, so each block uses up three random numbers.
        return {sites_[Below(sites_.size())], height, height == 0 ? VoxelType::Ground : color};
    }

    // Keyed by place and level, so a later block replaces an earlier one and a load made from this
    // list holds no duplicates.
    void Expect(const Block& block) { expected_[int3(block.hexPos, block.height)] = block; }

    void EditAtRandom() {
        world().ResetState();
        world().waveFunctionCollapse->IteratePropagationCount();
        const Block block = AnyBlock();
        Voxel* standing = graph().FindVoxel(block.hexPos, block.height);
        // Entered before the cases part: it is right for adding and for painting, and removal
        // takes it out again.
        Expect(block);
        if (!standing) {
            graph().AddVoxel(block.hexPos, block.height, block.type, Below(2) == 0, false);
        } else if (Below(4) == 0) {
            graph().PaintVoxel(*standing, block.type);
        } else {
            graph().RemoveVoxel(*standing, false);
            expected_.erase(int3(block.hexPos, block.height));
        }
    }

    void StartRandomLoad() {
        expected_.clear();
        // Draws 0, 20 or 40 blocks, of which fewer may remain where places repeat. With 0 the town
        // is loaded empty.
        for (int blocks = Below(3) * 20; blocks > 0; --blocks) Expect(AnyBlock());
        world().Load(ExpectedTown());
    }

    SaveData ExpectedTown() const {
        std::vector<Block> blocks;
        for (const auto& [place, block] : expected_) blocks.push_back(block);
        return Record(blocks);
    }

    // From one step of work in a frame to thousands.
    void RunCutFrame() {
        // A reading of the clock costs between 3 ms and 3 ms / 1024, about 3 microseconds, so the
        // time budget runs out after very different amounts of work. The usual cost comes back
        // afterwards, as Settle and other frames depend on it.
        const double usual = std::exchange(clock().secondsPerReading, 3e-3 / (1 << Below(11)));
        RunFrames();
        clock().secondsPerReading = usual;
    }

    void ExpectTownAtRest() {
        Settle();
        // Once settled, the graph has dropped the blocks that found no vertex, so the list has to
        // forget them too.
        std::erase_if(expected_,
                      [](const auto& entry) { return entry.second.hexPos == kNoVertex; });
        EXPECT_EQ(Town().voxels, ExpectedTown().voxels);
        // An empty town has no blocks to derive corners or bounds from.
        if (expected_.empty()) return;
        EXPECT_EQ(Town().corners, ExpectedTown().corners);

        // The box starts inside out, so the first block sets both of its ends.
        int3x2 box{int3(INT_MAX), int3(INT_MIN)};
        int height = 0;
        for (const auto& [place, block] : expected_) {
            const int3 cube = Qz::Hex::HexMath::GetHex3(block.hexPos);
            box = {glm::min(box.c0, cube), glm::max(box.c1, cube)};
            // The height is one more than the highest level: a top block at level 3 gives 4.
            height = std::max(height, block.height + 1);
        }
        EXPECT_EQ(graph().bounds, box);
        EXPECT_EQ(graph().boundsHeight, height);
    }

private:
    // The seed is the test's parameter, so a failing step can be repeated.
    std::mt19937 random_{GetParam()};
    std::vector<int2> sites_;
    std::unordered_map<int3, Block> expected_;
};

TEST_P(GraphUnderRandomWork, StaysSoundWhereverTheBudgetCuts) {
    CapturedLog log;
    engine().SetDrawing(false);
    for (int step = 1; step <= 800; ++step) {
        // A new load may begin while another is still under way. Edits wait until no load is, and
        // then take two of three steps, so several can pile up before a frame works on them.
        if (Below(30) == 0) {
            StartRandomLoad();
        } else if (world().loadUnderWay() || Below(3) == 0) {
            RunCutFrame();
        } else {
            EditAtRandom();
        }
        // Checked after every step, also in the middle of unfinished work, and fatal because later
        // steps would build on a broken graph.
        ASSERT_TRUE(IsSound(graph())) << "at step " << step;
        if (step % 100 == 0) ExpectTownAtRest();
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GraphUnderRandomWork, testing::Values(1, 2, 3, 4));

TEST_F(GraphEdits, RemovingEverythingFillsThePoolsAndRebuildingMakesNothingNew) {
    for (const int2& site : VerticesAround(float2(0), 1.5f)) {
        for (const int height : {0, 1, 4}) Add(site, height);
    }
    Settle();
    const int corners = graph().corners->childCount();
    const int squares = graph().squares->childCount();
    // The shadow mesh has four vertices for each qube.
    const int qubes = graph().shadowMesh->data().vertexCount() / 4;
    const int blocks = blockCount();
    const auto pooled = [&] {
        return std::array{graph().cornerPool->childCount(), graph().squarePool->childCount(),
                          graph().qubePool->childCount(), graph().voxelPool->childCount()};
    };

    world().maker->Clear();
    Settle();
    // As many lie in the pools as were in use before, so nothing was destroyed or left behind.
    EXPECT_THAT(pooled(), ElementsAre(corners, squares, qubes, blocks));
    EXPECT_FALSE(graph().anyVoxels());
    EXPECT_EQ(graph().boundsHeight, 0);
    EXPECT_TRUE(IsSound(graph()));

    world().maker->Undo();
    Settle();
    // Empty pools show that the rebuilding took back every piece; a newly made one would have left
    // a spare.
    EXPECT_THAT(pooled(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(GameManager::Instance()->Current_Building_Quantity, blocks);

    graph().SetEnabled(false);
    graph().SetEnabled(true);
}

// A square keeps its lowest levels in itself and the rest apart. Both must follow a column that
// shrinks and grows again, while the qubes it gave up serve elsewhere.
TEST_F(GraphEdits, TallColumnsShrinkAndGrowSoundly) {
    const std::vector<int2> sites = VerticesAround(float2(0), 3);
    const int2 here = sites.front(), there = sites.back();
    Add(here, 0);
    Add(here, 9);
    Settle();
    EXPECT_TRUE(Remove(here, 9));
    // No Settle comes between the two changes, so the column given up here and the one rising
    // there are handled together.
    EXPECT_TRUE(Add(there, 9));
    Settle();
    Add(here, 9);
    Settle();
    EXPECT_TRUE(IsSound(graph()));
}

TEST_F(GraphEdits, ImpossibleChangesAreLoggedAndSkipped) {
    Add({0, 0}, 1);
    const SaveData before = Town();
    CapturedLog log;
    graph().ApplyAction({{0, 0}, 1, VoxelType::Empty, VoxelType::Blue}, true);
    graph().ApplyAction({{0, 0}, 200, VoxelType::Red, VoxelType::Empty}, true);
    graph().ApplyAction({{5, 5}, 1, VoxelType::Red, VoxelType::Blue}, true);
    // There is no vertex at this place. That is reported as information and not as an error, hence
    // the separate check of log.infos.
    EXPECT_EQ(graph().AddVoxel({1, 1}, 0, VoxelType::Ground, true, false), nullptr);
    EXPECT_EQ(Town(), before);
    EXPECT_EQ(GameManager::Instance()->Current_Building_Quantity, 1);

    Voxel& voxel = *graph().FindVoxel({0, 0}, 1);
    graph().RemoveVoxel(voxel, false);
    // The same reference is used again on purpose: the removed voxel still exists in its pool but
    // no longer has a corner.
    graph().RemoveVoxel(voxel, false);
    EXPECT_THAT(log.errors, ElementsAre("Voxel already exists at int2(0, 0) 1",
                                        "No voxel to change at int2(0, 0) 200",
                                        "No voxel to change at int2(5, 5) 1",
                                        "Trying to remove voxel without a corner"));
    EXPECT_THAT(log.infos, ElementsAre("Removing invalid corner at int2(1, 1)"));
}

TEST_F(GraphEdits, ATapSparesASampleTownsOwnBlocks) {
    Voxel& own = *graph().AddVoxel({0, 0}, 0, VoxelType::Ground, true, false);
    Voxel& players = *graph().AddVoxel({0, 0}, 1, VoxelType::Red, true, true);
    GameManager::Instance()->TemmporaryBool = true;
    // With TemmporaryBool set, a removal passing true spares the block that was added with false
    // as its last argument and takes the one added with true. A removal passing false takes
    // either.
    graph().RemoveVoxel(own, true);
    graph().RemoveVoxel(players, true);
    EXPECT_EQ(Town(), Record({{{0, 0}, 0}}));
    graph().RemoveVoxel(own, false);
    EXPECT_EQ(blockCount(), 0);
}

TEST_F(GraphEdits, ABlockGetsItsColliderFramesAndShadow) {
    const int2 site = VertexNear({3, 2});
    Add(site, 2, VoxelType::Yellow);
    Settle();

    const Ray down{BlockCenter(site, 9), -kUp};
    const auto hit = Physics::Raycast(down, 100, MaskOfLayer(LayerMaster::voxelLayer()));
    ASSERT_TRUE(hit);
    // The ray comes from above, so this is the upper side of a block at level 2.
    EXPECT_NEAR(hit->point.y, 2.8f, 1e-4);

    for (const Square& square : graph().allSquares()) {
        const auto corners = square.cornerPlanePositions();
        const float4x4 toWorld = square.qubes()[2].node().localToWorld();
        // Each frame, stepped along its own axes, reaches the two corners next to its own.
        const std::array<float3, 4> cell{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
        for (int k = 0; k < 4; ++k) {
            // For k = 0 the steps lead to corners 0, 1 and 3. For k = 2 they lead to 2, 3 and 1,
            // with negative steps along the axes.
            for (const int to : {k, (k + 1) % 4, (k + 3) % 4}) {
                const float3 reached = TransformPoint(toWorld * square.m[k], cell[to] - cell[k]);
                EXPECT_LT(glm::distance(reached, float3(corners[to].x, 1.4f, corners[to].y)), 1e-4);
            }
        }

        // Three uncovered corners, and yellow where the block stands.
        const int k = square.IndexOf(*graph().FindCorner(site));
        // The entry is a number of four digits in base 17, one for each corner: 16 for uncovered,
        // 3 for yellow. All uncovered gives 83,520. With k = 1 it is 83,520 - 13 * 17 = 83,299, in
        // column 355 of row 162, so its 2 x 2 texels begin at (710, 324).
        const int entry = 83'520 - (16 - 3) * std::array{1, 17, 289, 4913}[k];
        const float2 texel(2 * (entry % 512), 2 * (entry / 512));
        const auto uv = graph().shadowMesh->data().uv0.begin() + 4 * square.qubes()[3].index;
        // Opposite vertices hit the centres of the first and last texel, so filtering draws
        // nothing from the neighbouring entries.
        EXPECT_EQ(uv[0] * float2(1024, 512), texel + 0.5f);
        EXPECT_EQ(uv[2] * float2(1024, 512), texel + 1.5f);
    }
    EXPECT_EQ(graph().shadowMesh->bounds(), graph().shadowMeshBounds);
}

TEST_F(GraphEdits, QubesFindTheirNeighboursBothWays) {
    Add({0, 0}, 0);
    const Square& square = *graph().FindCorner({0, 0})->squares[0];
    // The block goes to the corner diagonally opposite and higher up, which gives neighbouring
    // squares columns of different heights.
    Add(square.c[(square.IndexOf(*graph().FindCorner({0, 0})) + 2) % 4]->hexPos, 3);

    int lowerNeighbours = 0;
    for (const Square& each : graph().allSquares()) {
        for (Qube& qube : each.qubes()) {
            const Qube::Relation6 relations = Graph::GetQubeRelation6(qube, 0xFF);
            for (int8_t side = 0; side < 6; ++side) {
                if (const auto [other, back] = relations[side]; other) {
                    // The relation also names the side by which the other qube sees this one, and
                    // following it must lead back here.
                    EXPECT_EQ(Graph::GetQubeRelation(*other, back), Qube::Relation(&qube, side));
                    // Side 5 leads one level up, side 4 one level down, and sides 0 to 3 stay
                    // level.
                    EXPECT_EQ(other->level() - qube.level(), (side == 5) - (side == 4));
                } else if (side < 4 && each.q[side].square) {
                    // A missing neighbour beside an existing square is right only if that column
                    // is too short: one of 3 qubes has none at level 3.
                    EXPECT_LE(each.q[side].square->qubes().size(), qube.level());
                    ++lowerNeighbours;
                }
            }
        }
    }
    // Makes sure that the case above occurred at all.
    EXPECT_GT(lowerNeighbours, 0);

    const Qube::Relation none, above{&square.qubes()[2], 4};
    // The mask asks for side 5 alone, so the other five stay empty.
    EXPECT_THAT(Graph::GetQubeRelation6(square.qubes()[1], 1 << 5).r,
                ElementsAre(none, none, none, none, none, above));
    EXPECT_THROW(Graph::GetQubeRelation(square.qubes()[1], 6), std::out_of_range);
}

TEST_F(GraphEdits, RegionsFollowTheBounds) {
    graph().SetEmptyBoundsCenter({3, -1});
    while (graph().IterateFocus()) {
    }
    // The centre is (3, -1, -2) in cube coordinates. The border lies 512 from it, as in 3 - 512 =
    // -509, and the generated region 96, as in 3 + 96 = 99. That limit itself is still allowed,
    // 100 is not.
    EXPECT_EQ(graph().border, int3x2({-509, -513, -514}, {515, 511, 510}));
    EXPECT_EQ(graph().genBounds, int3x2({-93, -97, -98}, {99, 95, 94}));
    EXPECT_TRUE(graph().IsCoordinateAllowed({99, -49}));
    EXPECT_FALSE(graph().IsCoordinateAllowed({100, -49}));

    graph().AddVoxel({-3, 0}, 0, VoxelType::Ground, false, false);
    graph().AddVoxel({497, -250}, 0, VoxelType::Ground, false, false);
    while (graph().IterateFocus()) {
    }
    EXPECT_EQ(int2(graph().genBounds.c0.x, graph().genBounds.c1.x), int2(-17, 511));
    // In x the blocks span -3 to 497. The view ends 512 from the farther block on either side, 497
    // - 512 = -15 and -3 + 512 = 509, and the generated region goes 2 further.
    EXPECT_EQ(int2(graph().viewBounds.c0.x, graph().viewBounds.c1.x), int2(-15, 509));

    world().maker->Clear();
    Settle();
    // An emptied town keeps the middle of its last bounds as its place: (-3 + 497) / 2 = 247, (0 -
    // 250) / 2 = -125 and (3 - 247) / 2 = -122.
    EXPECT_EQ(graph().bounds, int3x2({247, -125, -122}, {247, -125, -122}));
}

}  // namespace

#include "modules/wave_function_collapse.h"

#include <ranges>
#include <set>

#include "graph/graph.h"
#include "grid/grid_generator.h"
#include "modules/abstract_library.h"
#include "modules/candidates.h"
#include "modules/module_container.h"
#include "support/solved_town.h"
#include "support/test_world.h"

namespace Vellmark {
namespace {

using AbstractLibrary::Feature;
using Graphs::Qube;
using State = WorldMaster::State;

struct Solver : testing::Test, TestWorld {
    explicit Solver(const LibraryBuilder& buildLibrary = AbstractLibrary::Build)
        : TestWorld(buildLibrary) {}

    WaveFunctionCollapse& solver() { return *world().waveFunctionCollapse; }

    const int2 center = VertexNear({0, 0});
    // The corners of a quad at the centre, in order from it.
    const std::array<int2, 4> quad = QuadsAround(center).front();

    std::vector<std::array<int2, 4>> QuadsAround(int2 hexPos) {
        std::vector<std::array<int2, 4>> quads;
        const Quads::Vert vert = world().grid->GetVertOrIterate(hexPos);
        for (const Quads::Quad& each : vert.quads()) {
            std::array<int2, 4> corners;
            for (int i = 0; i < 4; ++i) corners[i] = each.GetVert(i);
            std::ranges::rotate(corners, std::ranges::find(corners, hexPos));
            quads.push_back(corners);
        }
        return quads;
    }

    // The vertices that share a quad with it.
    std::vector<int2> RingAround(int2 hexPos) {
        std::vector<int2> ring;
        for (const auto& corners : QuadsAround(hexPos))
            ring.insert(ring.end(), {corners[1], corners[2]});
        return ring;
    }

    void AddColumn(int2 hexPos, int top) {
        for (int height = 0; height <= top; ++height) ASSERT_TRUE(Add(hexPos, height));
    }

    void SettleSoundly() {
        Settle();
        EXPECT_TRUE(IsSolvedSoundly(world()));
    }

    // Single steps, none of them cut short.
    void RunTo(State stage) {
        const float budget = std::exchange(world().milliseconds, 1e9f);
        while (world().state != stage) ASSERT_TRUE(world().Iterate());
        world().milliseconds = budget;
    }

    std::vector<const Qube*> Qubes() {
        std::vector<const Qube*> qubes;
        for (const auto& square : graph().allSquares()) {
            for (const Qube& qube : square.qubes()) qubes.push_back(&qube);
        }
        return qubes;
    }

    // How many modules and decors show the feature on any side.
    int Count(Feature feature) {
        int count = 0;
        for (const Qube* qube : Qubes()) {
            count += std::ranges::count_if(qube->possibleModules, [&](const auto& piece) {
                for (int side = 0; side < Qube::kSideCount; ++side) {
                    if (AbstractLibrary::FeatureOf(piece.sides.Get0(side)) == feature) return true;
                }
                return false;
            });
        }
        return count;
    }

    std::vector<Modules::OrientedModule> ShownPieces() {
        std::vector<Modules::OrientedModule> pieces;
        for (const Qube* qube : Qubes()) {
            for (const Node& child : qube->node().children()) {
                pieces.push_back(child.Get<Graphs::ModuleContainer>().orientedModule);
            }
        }
        return pieces;
    }

    // A row of houses, one storey high, from the first corner of `quad` through the second.
    std::vector<int2> AddRow(int length) {
        std::vector<int2> row{quad[0], quad[1]};
        while (std::ssize(row) < length) row.push_back(StraightOn(row.end()[-2], row.back()));
        for (const int2& hexPos : row) AddColumn(hexPos, 1);
        return row;
    }

    int2 StraightOn(int2 from, int2 through) {
        const float3 wanted = 2.0f * BlockCenter(through, 0) - BlockCenter(from, 0);
        return std::ranges::min(QuadsAround(through), {}, [&](const auto& corners) {
            return glm::distance(BlockCenter(corners[1], 0), wanted);
        })[1];
    }

    // Makes the roof at the row's start too broad for thatch and gutters.
    void BroadenRoof() {
        AddColumn(quad[2], 1);
        AddColumn(quad[3], 1);
    }

    Qube& QubeOf(const std::array<int2, 4>& corners, int level) {
        for (const Graphs::Square& square : graph().allSquares()) {
            if (std::ranges::all_of(square.c, [&](const Graphs::Corner* corner) {
                    return std::ranges::find(corners, corner->hexPos) != corners.end();
                })) {
                return *square.QubeAt(level);
            }
        }
        ADD_FAILURE() << "no such square";
        return *Qubes().front()->square().QubeAt(0);
    }

    // The side on which `neighbor` lies.
    static int SideTowards(const Qube& qube, const Qube& neighbor) {
        const auto relations = Graphs::Graph::GetQubeRelation6(qube, kAllSides);
        return std::ranges::find(relations, &neighbor, &Qube::Relation::qube) - relations.begin();
    }

    // The cells on either side of the wall between the row's first two columns.
    std::array<Qube*, 2> WallCells(const std::vector<int2>& row, int level) {
        std::vector<Qube*> cells;
        for (const auto& corners : QuadsAround(row[1])) {
            if (std::ranges::find(corners, row[0]) != corners.end()) {
                cells.push_back(&QubeOf(corners, level));
            }
        }
        EXPECT_EQ(cells.size(), 2u);
        return {cells.front(), cells.back()};
    }

    int CountDecors(const Qube& qube, Feature feature) {
        return std::ranges::count_if(
            qube.possibleModules | std::views::drop(1), [&](const auto& piece) {
                for (int side = 0; side < Qube::kSideCount; ++side) {
                    if (AbstractLibrary::FeatureOf(piece.sides.Get0(side)) == feature) return true;
                }
                return false;
            });
    }
};

TEST_F(Solver, TakesTheCheaperModuleOnlyWhereAllNeighborsCanAgree) {
    AddColumn(center, 0);
    const std::vector<int2> ring = RingAround(center);
    for (const int2& hexPos : ring) AddColumn(hexPos, 1);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Lawn), std::ssize(QuadsAround(center)));

    Remove(ring[0], 1);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Lawn), 0);

    Add(ring[0], 1);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Lawn), std::ssize(QuadsAround(center)));
}

TEST_F(Solver, CarriesAChangeAlongAWholeRun) {
    AddRow(7);
    SettleSoundly();
    const int roofCells = Count(Feature::Thatch);
    EXPECT_GT(roofCells, 10);
    EXPECT_EQ(Count(Feature::Gutter), roofCells);

    BroadenRoof();
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Thatch), 0);
    EXPECT_EQ(Count(Feature::Gutter), 0);

    for (const int2& hexPos : {quad[2], quad[3]}) Remove(hexPos, 1);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Thatch), roofCells);
}

TEST_F(Solver, TakesPostsAwayWithTheBlockTheyCarried) {
    AddColumn(center, 0);
    Add(center, 4);
    SettleSoundly();
    // Foot, two shafts and the head, in each square.
    EXPECT_EQ(Count(Feature::Post), 4 * std::ssize(QuadsAround(center)));

    Remove(center, 4);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Post), 0);
}

TEST_F(Solver, KeepsTheCheaperOfTwoDecorsThatOverlap) {
    AddColumn(center, 0);
    SettleSoundly();
    const auto& pieces = graph().allSquares()[0].qubes()[1].possibleModules;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].orientedModule, Modules::OrientedModule::OfDecor(AbstractLibrary::kPot));
    EXPECT_EQ(pieces[2].orientedModule, Modules::OrientedModule::OfDecor(AbstractLibrary::kBench));
}

TEST_F(Solver, KeepsOnlyTheCheapestOfARun) {
    AddRow(7);
    Settle();
    std::set<ptrdiff_t> twinsChosen;
    for (const Qube* qube : Qubes()) {
        const auto& listed =
            world().moduleLibrary->cornerLookups[qube->possibleModuleListIndex].orientedModules;
        const auto& chosen = qube->possibleModules.front();
        const auto place = std::ranges::find(listed, chosen.orientedModule) - listed.begin();
        const float3 at = qube->node().position();
        const auto jitter = [&](ptrdiff_t j) {
            return std::fmod(std::abs((float(j) + at.x + at.z + at.y) * kPi * 17), 1.0f);
        };
        EXPECT_LE(jitter(place), jitter(place ^ 1));
        twinsChosen.insert(place % 2);
    }
    EXPECT_EQ(twinsChosen.size(), 2u);
}

TEST_F(Solver, TakesBothHalvesWhenACellLosesItsLastDecorAndBringsBothBack) {
    // A wall through the first quad and the one across its second edge.
    AddColumn(quad[0], 2);
    AddColumn(quad[1], 2);
    for (const auto& corners : QuadsAround(quad[1])) {
        if (corners[3] == quad[2]) AddColumn(corners[1], 2);
    }
    SettleSoundly();
    const int halves = Count(Feature::Garland);

    // A corner of the first quad only.
    Add(quad[3], 2);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Garland), halves - 2);

    Remove(quad[3], 2);
    SettleSoundly();
    EXPECT_EQ(Count(Feature::Garland), halves);
}

TEST_F(Solver, RecolorsABlockThatIsReplacedBeforeItIsSolved) {
    AddColumn(center, 2);
    SettleSoundly();
    const auto before = ShownPieces();
    for (const int height : {1, 2}) {
        Remove(center, height);
        Add(center, height, VoxelType::Blue);
    }
    SettleSoundly();
    EXPECT_EQ(ShownPieces(), before);
}

TEST_F(Solver, FinishesAPassThatAnEditInterruptsAtAnyStep) {
    const std::vector<int2> row = AddRow(4);
    Settle();
    const SaveData town = Town();
    int steps = 0;
    for (bool interrupted = true; interrupted; steps += 7) {
        Load(town);
        BroadenRoof();
        RunTo(State::WaveFunctionCollapse);
        for (int i = 0; i < steps; ++i) world().Iterate();
        interrupted = world().state < State::WaveFunctionCollapseReset;
        Add(row.back(), 2);
        Settle();
        ASSERT_TRUE(IsSolvedSoundly(world())) << "after " << steps << " steps";
    }
    EXPECT_GT(steps, 100);
}

TEST_F(Solver, ShowsAChangedCellBeforeItIsDecidedAndDisturbsNoOther) {
    const std::vector<int2> row = AddRow(5);
    Settle();
    const Qube& farRoof = graph().FindCorner(row.front())->squares.front()->qubes()[2];
    const Node& farContainer = farRoof.node().child(0);
    const auto farModule = farRoof.possibleModules.front().orientedModule;

    Add(row.back(), 2);
    const Qube& newRoof = graph().FindCorner(row.back())->squares.front()->qubes()[3];
    RunTo(State::WaveFunctionCollapse);
    while (newRoof.possibleModules.empty()) world().Iterate();
    EXPECT_EQ(newRoof.node().childCount(), 0);
    world().waveFunctionCollapse->LaterUpdate();
    EXPECT_GT(newRoof.possibleModules.size(), 1u);
    EXPECT_EQ(newRoof.node().childCount(), 1);

    SettleSoundly();
    EXPECT_EQ(farRoof.possibleModules.front().orientedModule, farModule);
    EXPECT_EQ(&farRoof.node().child(0), &farContainer);
}

TEST_F(Solver, KeepsShowingAModuleThatIsStillACandidateUntilTheCellIsDecided) {
    AddColumn(center, 0);
    const std::vector<int2> ring = RingAround(center);
    for (const int2& hexPos : ring) AddColumn(hexPos, 1);
    Remove(ring[0], 1);
    SettleSoundly();

    // Closing the ring makes room for a cheaper module in the cells round its centre. Blocks taken
    // away and put back have those cells shown again while they are solved.
    for (const int2& hexPos : ring | std::views::drop(1)) {
        Remove(hexPos, 1);
        Add(hexPos, 1);
    }
    Add(ring[0], 1);
    RunTo(State::WaveFunctionCollapse);
    const auto shows = [](const Qube& qube) {
        return qube.node().child(0).Get<Graphs::ModuleContainer>().orientedModule;
    };
    const auto outshone = [&](const Qube* qube) {
        const auto& candidates = qube->possibleModules;
        return qube->awaitingRebuilding && qube->lastPropagation % 4 == 1 &&
               candidates.size() > 1 && qube->node().childCount() > 0 &&
               candidates.front().orientedModule != shows(*qube) &&
               std::ranges::find(candidates, shows(*qube),
                                 &Graphs::OrientedModuleSides::orientedModule) != candidates.end();
    };
    const Qube* qube = nullptr;
    while (!qube && world().state == State::WaveFunctionCollapse) {
        world().Iterate();
        const auto qubes = Qubes();
        const auto found = std::ranges::find_if(qubes, outshone);
        if (found != qubes.end()) qube = *found;
    }
    ASSERT_TRUE(qube);
    const auto shown = shows(*qube);

    world().waveFunctionCollapse->LaterUpdate();
    EXPECT_EQ(shows(*qube), shown);
    SettleSoundly();
    EXPECT_EQ(shows(*qube), qube->possibleModules.front().orientedModule);
    EXPECT_EQ(Count(Feature::Lawn), std::ssize(QuadsAround(center)));
}

TEST_F(Solver, ShowsAnEditedTownJustAsItLoads) {
    AddRow(6);
    Settle();
    BroadenRoof();
    Settle();
    Add(center, 4, VoxelType::Green);
    Remove(quad[2], 1);
    Settle();
    const auto edited = ShownPieces();
    Load(Town());
    EXPECT_EQ(ShownPieces(), edited);
}

// A qube waiting to collapse, alike in all but what a case changes.
struct Waiting {
    uint16_t stamp = 5;
    float3 position{0.5f, 1, 1};
    std::vector<float> costs{1.25f, 3};
    uint8_t voxelCount = 0x0F;
    ByteQube cornerValues{15, 15, 15, 15, 3, 3, 18, 18};
};

TEST(CollapseOrder, GoesByStampHeightCostBlocksColorsAndScatterInTurn) {
    const ByteQube twoColors{15, 15, 15, 15, 3, 4, 18, 18};
    // sin(1.5) is near 1 and sin(3) near 0, though 3 is the larger sum.
    const float3 scattered{1.5f, 1, 1.5f};
    const struct {
        const char* decides;
        Waiting first, second;
    } cases[] = {
        {"stamp", {.stamp = 9}, {.stamp = 5}},
        {"height", {.position = {0.5f, 2, 1}}, {.position = {0.5f, 1, 1}}},
        // The first candidate's, though the list may be out of order.
        {"cost", {.costs = {1.25f, 3}}, {.costs = {2.5f, 0.5f}}},
        // A mask of corners, read as an unsigned number.
        {"blocks", {.voxelCount = 0xF0}, {.voxelCount = 0x0F}},
        {"colors", {.cornerValues = {15, 15, 15, 15, 3, 3, 18, 18}}, {.cornerValues = twoColors}},
        {"scatter", {.position = {0.5f, 1, 1}}, {.position = scattered}},

        {"stamp over height", {.stamp = 9}, {.stamp = 5, .position = {0.5f, 2, 1}}},
        {"height over cost", {.position = {0.5f, 2, 1}, .costs = {2.5f}}, {.costs = {1.25f}}},
        {"cost over blocks", {.costs = {1.25f}}, {.costs = {2.5f}, .voxelCount = 0xF0}},
        {"blocks over colors", {.voxelCount = 0xF0, .cornerValues = twoColors}, {}},
        {"colors over scatter", {.position = scattered}, {.cornerValues = twoColors}},
    };
    for (const auto& [decides, first, second] : cases) {
        const auto rank = [](const Waiting& waiting) {
            Node node;
            node.SetPosition(waiting.position);
            Qube& qube = node.Add<Qube>();
            for (const float cost : waiting.costs) qube.possibleModules.push_back({.cost = cost});
            qube.voxelCount = waiting.voxelCount;
            qube.cornerValues = waiting.cornerValues;
            return WaveFunctionCollapse::GetPrecedence(qube, waiting.stamp);
        };
        EXPECT_GT(rank(first), rank(second)) << decides;
    }
}

TEST_F(Solver, CollapsesTheHigherQubesFirst) {
    AddColumn(center, 2);
    RunTo(State::WaveFunctionCollapse);
    // All wait with one stamp, so their height comes first.
    std::vector<float> heights;
    std::set<const Qube*> collapsed;
    while (world().state == State::WaveFunctionCollapse) {
        world().Iterate();
        for (const Qube* qube : Qubes()) {
            if (qube->lastPropagation % 4 == 2 && collapsed.insert(qube).second) {
                heights.push_back(qube->node().position().y);
            }
        }
    }
    EXPECT_GT(std::set(heights.begin(), heights.end()).size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater()));
}

// Until it is decided, a refilled qube shows the candidate most like the module it shows: the one
// of least index distance less 100 for each side that it shows alike.
TEST_F(Solver, ShowsTheCandidateMostLikeTheShownModuleWhileACellIsUndecided) {
    AddRow(3);
    SettleSoundly();
    const Modules::ModuleLibrary& library = *world().moduleLibrary;

    // Candidates alike on the first `alike` sides of what is shown, and different on the rest.
    struct Like {
        int moduleOffset;
        int alike;
        bool turned = false;
    };
    const struct {
        const char* what;
        std::vector<Like> candidates;
        int shown;
    } cases[] = {
        {"the same module turned is a candidate like any other", {{0, 0, true}, {3, 1}}, 1},
        {"the same module turned scores by its sides", {{1, 6}, {0, 5, true}}, 0},
        {"six sides alike outweigh a nearer index", {{1, 5}, {50, 6}}, 1},
        {"of two that score alike the earlier", {{2, 3}, {-2, 3}}, 0},
        {"the shown module itself", {{1, 6}, {0, 0}}, 1},
    };

    std::vector<Qube*> cells;
    for (const Graphs::Square& square : graph().allSquares()) {
        for (int level = 0; Qube* each = square.QubeAt(level); ++level) {
            const auto shown = each->shownModule;
            if (shown != Modules::OrientedModule::empty && shown.moduleIndex > 2 &&
                shown.moduleIndex + 50 < std::ssize(library.modules) && !each->fullyCovered()) {
                cells.push_back(each);
            }
        }
    }
    ASSERT_GE(cells.size(), std::size(cases));
    cells.resize(std::size(cases));

    solver().IteratePropagationCount();
    for (Qube* cell : cells) solver().QubeUpdated(*cell);
    for (size_t step = 0; step <= cells.size(); ++step) solver().Iterate();

    std::vector<Modules::OrientedModule> expected;
    for (size_t i = 0; i < cells.size(); ++i) {
        Qube& cell = *cells[i];
        ASSERT_EQ(cell.lastPropagation % 4, 1);
        ASSERT_TRUE(cell.awaitingRebuilding);
        const Modules::OrientedModule shown = cell.shownModule;
        const SideProfile& shownSides =
            library.GetSides(library.modules[shown.moduleIndex], shown.orientation());
        cell.possibleModules.clear();
        for (const Like& like : cases[i].candidates) {
            SideProfile sides = shownSides;
            for (int side = like.alike; side < Qube::kSideCount; ++side) {
                const uint16_t other = shownSides.Get0(side) + 1;
                sides.Set(side, other, other);
            }
            const int orientation = (shown.orientation() + like.turned) % 8;
            cell.possibleModules.push_back(
                {sides,
                 Modules::OrientedModule::Of(shown.moduleIndex + like.moduleOffset, orientation)});
        }
        expected.push_back(cell.possibleModules[cases[i].shown].orientedModule);
    }
    solver().LaterUpdate();
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->shownModule, expected[i]) << cases[i].what;
        EXPECT_EQ(cells[i]->node().child(0).Get<Graphs::ModuleContainer>().orientedModule,
                  expected[i]);
    }
}

// A qube whose candidates varied across a side still spreads across it when refilled, even when
// they no longer vary there: the neighbour there was pruned against what it showed before.
TEST_F(Solver, SpreadsAChangeAcrossTheSidesOnWhichTheCandidatesVariedBefore) {
    const std::vector<int2> row = AddRow(3);
    SettleSoundly();
    auto [cell, across] = WallCells(row, 1);
    const int wall = SideTowards(*cell, *across);
    ASSERT_LT(wall, Qube::kSideCount);
    ASSERT_FALSE(across->fullyCovered());
    const uint16_t wallSide = cell->possibleModules.front().sides.Get0(wall);

    for (const bool variedThere : {false, true}) {
        solver().IteratePropagationCount();
        cell->sideVariationMask = variedThere ? 1 << wall : 0;
        solver().QubeUpdated(*cell);
        solver().Iterate();
        solver().Iterate();
        // The refilled list does not vary at the wall, nor has its first candidate changed there.
        ASSERT_FALSE(HasSide(cell->sideVariationMask, wall));
        ASSERT_EQ(cell->possibleModules.front().sides.Get0(wall), wallSide);
        solver().Iterate();
        EXPECT_EQ(across->lastPropagation == cell->lastPropagation, variedThere);

        while (solver().Iterate() || solver().IterateDecor()) {
        }
        solver().ResetPropagationCounter();
        solver().LaterUpdate();
    }
}

TEST_F(Solver, QueuesTheEdgeNeighborsOfARemovedGroundLevelQubeWhateverItsMask) {
    AddColumn(quad[0], 1);
    AddColumn(quad[2], 1);
    SettleSoundly();
    Qube& ground = QubeOf(quad, 0);
    Qube& above = QubeOf(quad, 1);
    const auto stamped = [&](const Qube& qube) {
        std::vector<const Qube*> neighbors;
        for (const auto& [neighbor, facing] : Graphs::Graph::GetQubeRelation6(qube, kAllSides)) {
            if (neighbor && neighbor->lastPropagation != 0) neighbors.push_back(neighbor);
        }
        return neighbors;
    };

    // As the graph tells it just before it pools a qube. Above ground level only the mask counts.
    solver().IteratePropagationCount();
    solver().QubeRemoved(above, 0);
    EXPECT_THAT(stamped(above), testing::IsEmpty());

    std::vector<const Qube*> edgeNeighbors;
    for (int side = 0; side < 4; ++side) {
        const Qube* neighbor = Graphs::Graph::GetQubeRelation(ground, side).qube;
        ASSERT_TRUE(neighbor && !neighbor->fullyCovered());
        edgeNeighbors.push_back(neighbor);
    }
    // On the lowest level the edge neighbours come to face the open sea, whatever the mask.
    solver().QubeRemoved(ground, 0);
    EXPECT_THAT(stamped(ground), testing::UnorderedElementsAreArray(edgeNeighbors));

    // Each is refilled in a step of its own, once the pass has started.
    for (int step = 0; step < 5; ++step) solver().Iterate();
    for (const Qube* neighbor : edgeNeighbors) EXPECT_EQ(neighbor->lastPropagation % 4, 1);
}

// The cells round one on the lowest level were settled against the open sea wherever it had no
// candidates, as when it has just come from the pool. Its change therefore spreads across all four
// upright sides then, and otherwise only across those on which its candidates vary.
TEST_F(Solver, SpreadsFromAGroundLevelCellThatHadNoCandidatesAcrossAllFourUprightSides) {
    AddColumn(quad[0], 1);
    AddColumn(quad[2], 1);
    SettleSoundly();
    Qube& cell = QubeOf(quad, 0);
    for (const bool hadNone : {true, false}) {
        SCOPED_TRACE(hadNone ? "without candidates before" : "with candidates before");
        solver().IteratePropagationCount();
        const SideProfile former = cell.possibleModules.front().sides;
        if (hadNone) cell.possibleModules.clear();
        cell.sideVariationMask = 0;
        solver().QubeUpdated(cell);
        solver().Iterate();
        solver().Iterate();
        const uint8_t varying = cell.sideVariationMask;
        ASSERT_EQ(cell.possibleModules.front().sides, former);
        solver().Iterate();

        int unvarying = 0;
        for (int side = 0; side < 4; ++side) {
            const Qube* neighbor = Graphs::Graph::GetQubeRelation(cell, side).qube;
            ASSERT_TRUE(neighbor && !neighbor->fullyCovered());
            unvarying += !HasSide(varying, side);
            EXPECT_EQ(neighbor->lastPropagation == cell.lastPropagation,
                      hadNone || HasSide(varying, side))
                << "side " << side;
        }
        EXPECT_GT(unvarying, 0);

        while (solver().Iterate() || solver().IterateDecor()) {
        }
        solver().ResetPropagationCounter();
        solver().LaterUpdate();
    }
}

// A qube collapses towards its first candidate one removal at a time, from the last. A step ends
// with the first removal after which no candidate shows a neighbour what the removed one showed, so
// that the neighbour is pruned before the next removal.
TEST_F(Solver, EndsACollapseStepAtTheFirstRemovalThatLeavesANeighborToPrune) {
    const std::vector<int2> row = AddRow(3);
    SettleSoundly();
    auto [cell, across] = WallCells(row, 1);
    const int wall = SideTowards(*cell, *across);
    ASSERT_LT(wall, Qube::kSideCount);
    ASSERT_FALSE(across->fullyCovered());

    solver().IteratePropagationCount();
    solver().QubeUpdated(*cell);
    solver().Iterate();
    solver().Iterate();
    const uint16_t stamp = cell->lastPropagation;
    ASSERT_EQ(stamp % 4, 1);
    ASSERT_FALSE(cell->possibleModules.empty());

    // Candidates alike but for what they show at the wall: the last shows what the one before it
    // shows, and each of the others something of its own.
    const Graphs::OrientedModuleSides first = cell->possibleModules.front();
    const uint16_t shownFirst = first.sides.Get0(wall);
    cell->possibleModules.clear();
    for (const uint16_t shown : {shownFirst, uint16_t{901}, uint16_t{902}, uint16_t{902}}) {
        Graphs::OrientedModuleSides candidate = first;
        candidate.sides.Set(wall, shown, first.sides.Get1(wall));
        cell->possibleModules.push_back(candidate);
    }
    // Only the wall varies, and the neighbour there is in the wave and varies towards the cell:
    // nothing spreads, and whatever the wall stops showing is pruned over there.
    cell->sideVariationMask = 1 << wall;
    for (const Qube::Relation& relation : Graphs::Graph::GetQubeRelation6(*cell, kAllSides)) {
        if (relation.qube) relation.qube->lastPropagation = stamp;
    }
    across->sideVariationMask |= 1 << SideTowards(*across, *cell);
    solver().Iterate();

    // Both 902s go in the first step, the pruning of the second comes next, then 901 goes and is
    // pruned in turn, and at last the first candidate is applied.
    std::vector<size_t> left;
    while (cell->lastPropagation == stamp) {
        solver().Iterate();
        left.push_back(cell->possibleModules.size());
    }
    EXPECT_THAT(left, testing::ElementsAre(2, 2, 1, 1, 1));
    EXPECT_EQ(cell->possibleModules.front().sides.Get0(wall), shownFirst);
}

// A cell that the decors spread to is filled with the stamp it had, so that its settled neighbours
// count as well: it takes no garland towards the end of the wall, not even for a while.
TEST_F(Solver, FitsTheDecorsOfACellThatDecorsSpreadToWithItsSettledNeighbors) {
    const std::vector<int2> row = AddRow(3);
    SettleSoundly();
    // Both ends of the wall are cells without garlands, so that each cell of it has one.
    const std::array<Qube*, 2> far = WallCells({row[2], row[1]}, 1);
    for (const Qube* cell : far) ASSERT_EQ(CountDecors(*cell, Feature::Garland), 1);

    // Only the cells at the first column change, and pass their garlands on.
    Remove(row[0], 1);
    Add(row[0], 1, VoxelType::Blue);
    RunTo(State::WaveFunctionCollapseDecor);
    for (const Qube* cell : far) ASSERT_EQ(cell->lastPropagation, 0);
    while (world().state == State::WaveFunctionCollapseDecor) {
        world().Iterate();
        for (const Qube* cell : far) {
            if (cell->lastPropagation != 0) {
                EXPECT_EQ(CountDecors(*cell, Feature::Garland), 1);
            }
        }
    }
    SettleSoundly();
}

// Cheaper twins of each module that are open, or show a connector, where it is solid.
Modules::ModuleLibrary WithTwinsUnsolid(const WorldMaterials& materials) {
    Modules::ModuleLibrary library = AbstractLibrary::Build(materials);
    for (Modules::CornerLookup& lookup : library.cornerLookups) {
        const Modules::OrientedModule plain = lookup.orientedModules.front();
        const SideProfile plainSides =
            library.GetSides(library.modules[plain.moduleIndex], plain.orientation());
        for (const auto& [id, cost] : {std::pair{SideProfile::kOpen, -10}, {uint16_t{100}, -5}}) {
            SideProfile sides = plainSides;
            for (int side = 0; side < 4; ++side) {
                if (sides.Get0(side) == SideProfile::kSolid) sides.Set(side, id, id);
            }
            if (sides == plainSides) continue;
            Module twin = library.modules[plain.moduleIndex];
            twin.cost = static_cast<int16_t>(cost);
            twin.profileIndexes[plain.orientation()] =
                static_cast<uint16_t>(library.sideLookups.size());
            library.sideLookups.push_back(sides);
            lookup.orientedModules.push_back(
                Modules::OrientedModule::Of(library.modules.size(), plain.orientation()));
            library.modules.push_back(std::move(twin));
        }
    }
    // The twins change which sides all of a key's modules show as solid.
    library.Setup();
    return library;
}

struct SolverWithTwins : Solver {
    SolverWithTwins() : Solver(WithTwinsUnsolid) {}
};

TEST_F(SolverWithTwins, ShowsOnlyASolidSideToAFullyCoveredNeighbor) {
    for (const int2& hexPos : quad) AddColumn(hexPos, 0);
    Settle();
    const Qube& covered = QubeOf(quad, 0);
    ASSERT_TRUE(covered.fullyCovered());
    // Each neighbour is offered the cheaper twins, which would win wherever they were let in.
    for (int side = 0; side < 4; ++side) {
        const auto [neighbor, facing] = Graphs::Graph::GetQubeRelation(covered, side);
        ASSERT_TRUE(neighbor);
        ASSERT_EQ(neighbor->possibleModules.size(), 1u);
        EXPECT_EQ(neighbor->possibleModules.front().sides.Get0(facing), SideProfile::kSolid);
    }
}

}  // namespace
}  // namespace Vellmark
